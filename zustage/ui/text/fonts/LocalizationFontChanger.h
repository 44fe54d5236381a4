#pragma once

#include "platform/scene/Fields.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zustage/services/language/ZuLanguage.h"
#include "zustage/ui/text/fonts/ITextComponent.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace ZuStage {

struct FontPair {
    int fontTag = 0;
    std::string fontPath;

    DESCRIBE_FIELDS(FontPair, (), fontTag, fontPath)
};

/// The fonts of one language.
struct FontChangeSetting {
    std::string language;
    std::vector<FontPair> fontPairs;

    DESCRIBE_FIELDS(FontChangeSetting, (), language, fontPairs)
};

/// Loads the fonts of a language before it is applied, and then gives every live text the font of its tag. Fonts stay
/// loaded for the whole run.
class LocalizationFontChanger {
public:
    using Font = std::shared_ptr<Platform::Asset>;
    using Loader = std::function<ZuEngine::Future<Font>(const std::string& path)>;

    struct FontKey {
        const std::type_info* type;
        std::string language;
        int fontTag;

        auto operator<=>(const FontKey&) const = default;
        std::string toString() const;
    };

    static LocalizationFontChanger& instance();

    template <class FontType>
    static void setLoader(Loader loader) {
        instance().fontLoaders[typeid(FontType)] = std::move(loader);
    }

    /// The first path for a key wins; a second is logged.
    void registerSettings(const std::type_info& fontType, std::span<const FontChangeSetting> settings);
    /// For a font that needs no loading.
    void registerFont(const FontKey& key, Font font);

    /// The language manager's loader. It succeeds even if some fonts fail, and a failed font is not tried again.
    ZuEngine::Future<> loadLanguage(const ZuLanguage& language);
    /// With the path and the font.
    const ZuEngine::Event<std::string, Font>& onFontLoaded() const { return fontLoaded; }

    /// Applies the font of the current language at once.
    void registerTextComponent(ITextComponent& text);
    void unregisterText(ITextComponent& text);

private:
    LocalizationFontChanger();

    void setLanguage(const ZuLanguage& language);
    void changeFont(ITextComponent& text, const ZuLanguage& language);

    ZuEngine::SlotDictionary<ITextComponent*, Platform::Handle<ITextComponent>> textCollection;
    std::vector<std::pair<FontKey, std::string>> fontPaths;
    std::map<FontKey, ZuEngine::Future<Font>> loadedFont;
    std::map<std::type_index, Loader> fontLoaders;
    ZuEngine::SmartEvent<std::string, Font> fontLoaded;
};

}  // namespace ZuStage
