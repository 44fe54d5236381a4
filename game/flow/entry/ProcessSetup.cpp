/*
 * Prepares the process: where log entries go, what is drawn behind the scene, how the framework
 * loads assets, whether the machine counts as low on memory, and which language it starts in. Most
 * steps hand small callbacks to framework classes, so installing a loader loads nothing by itself.
 * The callbacks for fonts, materials, textures and sprites by path end in the AssetManager, whose
 * show and hide signals drive the loading popup.
 */
#include "game/flow/entry/ProcessSetup.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/persistence/options/OptionsController.h"
#include "platform/device/Application.h"
#include "platform/device/EngineLog.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/text/fonts/FontAsset.h"
#include "platform/text/fonts/FontMaterial.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/ResourceUnloader.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/services/util/GUIDebug.h"
#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"
#include "zustage/ui/binders/graphics/WidgetRawImageBinder.h"
#include "zustage/ui/text/fonts/LocalizationFontChanger.h"
#include "zustage/ui/text/fonts/ZuRichTextFontSettings.h"

namespace Kestin::Orvale::ProcessSetup {
namespace {

using enum AssetLoadOption;
using LogFunction = void (*)(const std::string& message, const std::string& context);

constexpr int lowSpecMegabytes = 4096;

// The log functions take a message and a context. An entry without context passes an empty one, so
// one function can serve both kinds of sink.
Logging::Sink plain(LogFunction log) {
    return [log](const std::string& message) { log(message, {}); };
}

Logging::ContextSink withContext(LogFunction log) {
    return [log](const std::string& message, const Value& context) { log(message, toText(context)); };
}

void logErrorOnScreen(const std::string& message, const std::string& context) {
    EngineLog::logError(message, context);
    GUIDebug::Log(message);
}

void logExceptionOnScreen(const std::exception_ptr& failure) {
    EngineLog::logException(failure);
    GUIDebug::Log(describe(failure));
}

template <class T>
Future<std::shared_ptr<T>> load(const std::string& path, AssetLoadOption option) {
    return AssetManager::instance().loadAssetAsync<T>(path, option);
}

Future<std::shared_ptr<Texture>> loadBundleImage(const std::string& path) {
    return load<Texture>(path, TrackAssetExist);
}

}  // namespace

void installLog(bool debug, bool errorsOnScreen) {
    EngineLog::setFilter(debug ? LogType::Log : LogType::Assert);
    if (errorsOnScreen) {
        // The four empty sinks stand where the call below puts plain and contextual log and
        // warning entries. Errors and exceptions still reach the engine log, since the on-screen
        // functions write there before they draw.
        Logging::setLoggers({}, {}, {}, {}, plain(logErrorOnScreen), withContext(logErrorOnScreen),
                            logExceptionOnScreen);
        return;
    }
    Logging::setLoggers(plain(EngineLog::log), withContext(EngineLog::log), plain(EngineLog::logWarning),
                        withContext(EngineLog::logWarning), plain(EngineLog::logError),
                        withContext(EngineLog::logError),
                        [](const std::exception_ptr& failure) { EngineLog::logException(failure); });
}

void createBackgroundCamera() {
    Camera& camera = SceneObject::create("DontHideThisCamera").addComponent<Camera>();
    // A mask of 0 leaves the camera no layer to draw, so it contributes only its opaque black
    // background. The depth of -100 puts it before cameras of higher depth, which then paint over
    // it.
    camera.setCullingMask(0);
    camera.setBackgroundColor({0, 0, 0, 1});
    camera.setDepth(-100);
}

void installLoaders() {
    LanguageManager::setLanguageLoader(
        [](const ZuLanguage& language) { return LocalizationFontChanger::instance().loadLanguage(language); });
    LocalizationFontChanger::setLoader<FontAsset>(
        [](const std::string& path) { return load<FontAsset>(path, TrackAssetExist | CacheBundle); });
    ZuRichTextFontSettings::setMaterialLoader(
        [](const std::string& name) { return load<FontMaterial>("Font/" + name, TrackAssetExist); });
    WidgetRawImageBinder::setLoader(loadBundleImage);
    BaseSpriteBinder::setSpriteLoader(
        [](const std::string& name) { return SpriteAtlasManager::instance().getSprite(name); });
    // Of the loaders set here, this one alone asks for ShowLoading.
    BaseSpriteBinder::setSpriteAsyncLoader(
        [](const std::string& path) { return load<Sprite>(path, ShowLoading | TrackAssetExist); });

    AssetManager::instance().showLoadingAction().addListener(
        [] { LoadingPopupUIPanel::instance().inquire("LoadingLabel_Loading", true); });
    AssetManager::instance().hideLoadingAction().addListener([] { LoadingPopupUIPanel::instance().hidePanel(); });
}

void decideLowSpec(bool forceLowSpec) {
    // The limit itself counts as low: 4096 MB gives true, while 6144 MB gives false unless the
    // flag forces it. The answer is worked out once and captured by value, so the unloader and the
    // panels get the same one.
    const bool lowSpec = forceLowSpec || Application::systemMemoryMegabytes() <= lowSpecMegabytes;
    ResourceUnloader::SetLowSpecCondition([lowSpec] { return lowSpec; });
    UIPanelElement::setIsLowSpec(lowSpec);
}

// An empty preference falls back to the device's language. If reading throws an Exception, the
// error is logged and the start goes on with the string still empty, which then passes through the
// support check like any other name.
void chooseLanguage() {
    std::string language;
    try {
        language = OptionsController::instance().getPreferenceStr(OPTION_LANGUAGE);
        if (language.empty())
            language = Application::systemLanguage();
    } catch (const Exception&) {
        Logging::logError(describe(std::current_exception()));
    }
    // Until the player picks one, the option holds the device's language, whose name is not always a language key
    // ("ChineseSimplified" is spoken as "SimplifiedChinese").
    if (!ZuLanguageSettings::isSupported(language))
        language = ZuLanguageSettings::convertToSupportedLanguage(language).key;
    LanguageManager::instance().setStartUpLanguage(language);
}

}  // namespace Kestin::Orvale::ProcessSetup
