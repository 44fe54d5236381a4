/*
 * Holds the table of fonts for the font changer and a cache of font materials by name. The public
 * functions all go through instance(), whose first call finds or creates the settings and
 * registers their paths and preloaded fonts with the changer. Fallback fonts are not loaded from
 * here: a listener adds each one to its preloaded font when the changer reports that path as
 * loaded.
 */
#include "zustage/ui/text/fonts/ZuRichTextFontSettings.h"

#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <algorithm>
#include <ranges>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_DATA_ASSET(ZuRichTextFontSettings);

ZuRichTextFontSettings& ZuRichTextFontSettings::instance() {
    // The initializer runs once, and the pointer it returns is never freed, so the settings and
    // their listeners last for the whole run. Since registerSettings() runs inside it, nothing
    // called from there may use instance(): entering the initialization again on the same thread
    // is undefined behaviour.
    static const auto& held = *[] {
        auto loaded = std::dynamic_pointer_cast<ZuRichTextFontSettings>(Assets::find(SettingsAssetName));
        // Null both when no asset is found and when it is of another type. The substitute has
        // empty tables, so it registers nothing.
        if (!loaded) {
            EngineLog::log("Creating RichText Font Setting");
            loaded = std::make_shared<ZuRichTextFontSettings>();
            loaded->setName("Zu Font Settings");
        }
        loaded->registerSettings();
        return new std::shared_ptr(std::move(loaded));
    }();
    return *held;
}

void ZuRichTextFontSettings::setMaterialLoader(MaterialLoader loader) {
    instance().materialLoader = std::move(loader);
}

ZuRichTextFontSettings::MaterialFuture ZuRichTextFontSettings::loadMaterial(const std::string& name) {
    ZuRichTextFontSettings& self = instance();
    // Finds preloaded materials, finished loads, loads still under way and failed ones alike.
    if (const auto cached = self.loadedMaterial.find(name); cached != self.loadedMaterial.end())
        return cached->second;
    // This failure is not cached, so the same name can still be loaded once a loader is set.
    if (!self.materialLoader)
        return Futures::failure("No material loader is set for " + name);

    LogUtil::log("Start Loading Material: " + name);
    const MaterialFuture loading = self.materialLoader(name);
    self.loadedMaterial.emplace(name, loading);
    loading.onFailure(LogUtil::logException);
    return loading;
}

std::vector<std::string> ZuRichTextFontSettings::getFontPathsOfLanguage(std::string_view language) {
    const ZuRichTextFontSettings& self = instance();
    std::vector<std::string> paths;
    // Only the first entry for the language is read, and an unknown language gives an empty list.
    const auto setting = std::ranges::find(self.settings, language, &FontChangeSetting::language);
    if (setting != self.settings.end())
        for (const auto& [fontTag, fontPath] : setting->fontPairs)
            if (std::ranges::count(self.preloadFonts, fontTag, &PreloadFontPair::fontTag) == 0)
                paths.push_back(fontPath);
    return paths;
}

void ZuRichTextFontSettings::registerSettings() {
    auto& changer = LocalizationFontChanger::instance();
    changer.registerSettings(typeid(FontAsset), settings);
    // Preloaded materials enter the cache as finished futures, so loadMaterial() serves them even
    // without a loader.
    for (const auto& material : preloadMaterials)
        loadedMaterial.emplace(material->name(), Futures::success(material));
    for (const PreloadFontPair& preloaded : preloadFonts) {
        // The font is entered under its tag for each language in the settings. This has to come
        // before loadLanguage(), as registerFont() does not replace a font that is already cached.
        for (const FontChangeSetting& setting : settings)
            changer.registerFont({&typeid(FontAsset), setting.language, preloaded.fontTag}, preloaded.fontAsset);
        for (const FallbackFont& fallback : preloaded.fallbacks | std::views::reverse)
            awaitFallback(preloaded.fontAsset, fallback.fontPath);
    }
}

void ZuRichTextFontSettings::awaitFallback(std::shared_ptr<FontAsset> font, std::string fallbackPath) {
    LocalizationFontChanger::instance().onFontLoaded().registerIntoGroup(
        regs, [font = std::move(font), fallbackPath = std::move(fallbackPath)](const std::string& path,
                                                                               const std::shared_ptr<Asset>& loaded) {
            const auto fallback = std::dynamic_pointer_cast<FontAsset>(loaded);
            auto fallbacks = font->fallbacks();
            // The event reports fonts of any path, so each listener picks out its own. A path
            // listed under two tags is loaded and reported once for each, hence the check for a
            // fallback that is already there.
            if (path != fallbackPath || !fallback || std::ranges::count(fallbacks, fallback) > 0)
                return;
            fallbacks.insert(fallbacks.begin(), fallback);
            font->setFallbacks(std::move(fallbacks));
        });
}

}  // namespace ZuStage
