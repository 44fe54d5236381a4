/*
 * Keeps font paths by font type, language and tag, loads those of one language, and hands each
 * registered text the font under its key. Paths, loaders and ready-made fonts have to be
 * registered before loadLanguage() looks for them. setLanguage(), called by the language manager,
 * only reads the cache and starts no load. A text whose font is not there keeps what it has, and
 * the miss is logged.
 */
#include "zustage/ui/text/fonts/LocalizationFontChanger.h"

#include "platform/device/EngineLog.h"
#include "platform/text/layout/ShapedText.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/language/LanguageManager.h"

#include <algorithm>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

std::string LocalizationFontChanger::FontKey::toString() const {
    return formatText("{0}-{1}-{2}", typeName(*type), language, fontTag);
}

LocalizationFontChanger& LocalizationFontChanger::instance() {
    // Never deleted, so the callback that the constructor gives to the language manager keeps a
    // valid pointer to it.
    static auto& changer = *new LocalizationFontChanger;
    return changer;
}

LocalizationFontChanger::LocalizationFontChanger() {
    LanguageManager::instance().register_([this](const ZuLanguage& language) { setLanguage(language); });
}

void LocalizationFontChanger::registerSettings(const std::type_info& fontType,
                                               std::span<const FontChangeSetting> settings) {
    for (const FontChangeSetting& setting : settings)
        for (const auto& [fontTag, fontPath] : setting.fontPairs) {
            FontKey key{&fontType, setting.language, fontTag};
            if (std::ranges::any_of(fontPaths, [&](const auto& known) { return known.first == key; }))
                LogUtil::logError(
                    formatText("Duplicate Font Settings detected for Text Component: {0} - Language: {1} - Tag: {2}",
                               typeName(fontType), setting.language, fontTag));
            else
                fontPaths.emplace_back(std::move(key), fontPath);
        }
}

void LocalizationFontChanger::registerFont(const FontKey& key, Font font) {
    // An entry that is already there stays. Once entered, the key counts as loaded, so
    // loadLanguage() does not load a path registered for the same key.
    loadedFont.emplace(key, Futures::success(std::move(font)));
}

Future<> LocalizationFontChanger::loadLanguage(const ZuLanguage& language) {
    std::vector<Future<Font>> fonts;
    for (const auto& [key, path] : fontPaths) {
        if (key.language != language.key)
            continue;
        // The future is cached as soon as loading starts. A second call during the load shares it,
        // and a failed one stays in place as well.
        if (!loadedFont.contains(key)) {
            const auto loader = fontLoaders.find(*key.type);
            // A missing loader fails the whole language, unlike a font that fails to load. Loads
            // begun earlier in the loop go on and stay cached.
            if (loader == fontLoaders.end())
                return Futures::failure(formatText("Font Loader Not Found for Text Type: {0}", typeName(*key.type)));
            const Future<Font> loading = loader->second(path);
            // Fires only for fonts loaded from a path, not for those from registerFont(). The path
            // is copied because the load may end long after this loop.
            loading.onSuccess([this, path = path](const Font& font) { fontLoaded.fire(path, font); });
            loadedFont.emplace(key, loading);
        }
        fonts.push_back(loadedFont.at(key));
    }
    return Futures::batch(fonts);
}

void LocalizationFontChanger::registerTextComponent(ITextComponent& text) {
    // A component that is already registered is left as it is, without applying its font again.
    if (!textCollection.tryAdd(&text, text))
        return;
    if (const ZuLanguage* language = LanguageManager::instance().currentLanguage())
        changeFont(text, *language);
}

void LocalizationFontChanger::unregisterText(ITextComponent& text) {
    textCollection.take(&text);
}

void LocalizationFontChanger::setLanguage(const ZuLanguage& language) {
    // The suffix is the language's tag ("_ja", "_zh-Hant"), which picks the forms of the characters that several
    // languages write alike.
    const std::string_view suffix = language.suffix;
    ShapedText::setLanguage(suffix.substr(suffix.starts_with('_') ? 1 : 0));
    // Walks a copy, so a text that registers or unregisters while fonts are applied does not
    // disturb the loop. A handle may have gone empty in the meantime.
    for (const auto& [address, text] : SlotDictionary(textCollection))
        if (text)
            changeFont(*text, language);
}

void LocalizationFontChanger::changeFont(ITextComponent& text, const ZuLanguage& language) {
    const FontKey key{&text.fontType(), language.key, text.fontTag()};
    const auto font = loadedFont.find(key);
    const SceneObject& object = text.objectRef().sceneObject();
    // A font that is still loading counts as not loaded. Its arrival does not bring the text back
    // here; the next setLanguage() does.
    if (font == loadedFont.end() || !font->second.isSuccess())
        EngineLog::logWarning("Ignoring Font Change: asset not loaded for key: " + key.toString(), object.path());
    else if (!font->second.value())
        EngineLog::logError("Error in Font Change: loaded assets is NULL for key: " + key.toString(), object.path());
    else
        text.applyFont(font->second.value());
}

}  // namespace ZuStage
