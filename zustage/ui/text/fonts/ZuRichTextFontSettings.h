#pragma once

#include "platform/text/fonts/FontAsset.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/text/fonts/LocalizationFontChanger.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// Which font serves each tag in each language, and the cache of font presets. A built-in resource: its first use
/// loads it and tells the font changer.
class ZuRichTextFontSettings final : public Platform::Asset {
public:
    static constexpr std::string_view SettingsAssetName = "ZuRichTextFontSetting";

    using MaterialFuture = ZuEngine::Future<std::shared_ptr<Platform::FontMaterial>>;
    using MaterialLoader = std::function<MaterialFuture(const std::string& name)>;

    struct FallbackFont {
        std::string fontPath;

        DESCRIBE_FIELDS(FallbackFont, (), fontPath)
    };

    /// A font that serves its tag in every language. Its fallbacks join it as they are loaded for other tags.
    struct PreloadFontPair {
        int fontTag = 0;
        std::shared_ptr<Platform::FontAsset> fontAsset;
        std::vector<FallbackFont> fallbacks;

        DESCRIBE_FIELDS(PreloadFontPair, (), fontTag, fontAsset, fallbacks)
    };

    static void setMaterialLoader(MaterialLoader loader);
    /// Asks the loader once for each name, also if that fails.
    static MaterialFuture loadMaterial(const std::string& name);

    /// Those that are not preloaded.
    static std::vector<std::string> getFontPathsOfLanguage(std::string_view language);

private:
    static ZuRichTextFontSettings& instance();

    void registerSettings();
    void awaitFallback(std::shared_ptr<Platform::FontAsset> font, std::string fallbackPath);

    std::vector<FontChangeSetting> settings;
    std::vector<std::shared_ptr<Platform::FontMaterial>> preloadMaterials;
    std::vector<PreloadFontPair> preloadFonts;

    std::map<std::string, MaterialFuture> loadedMaterial;
    MaterialLoader materialLoader;
    ZuEngine::RegistrationGroup regs;

    DESCRIBE_FIELDS(ZuRichTextFontSettings, (), settings, preloadMaterials, preloadFonts)
};

}  // namespace ZuStage
