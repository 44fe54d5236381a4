// The first five steps of the boot, which load what is the same for every player.

#include "game/config/core/ConfigDataLoader.h"
#include "game/flow/boot/BGMController.h"
#include "game/flow/boot/BootState.h"
#include "game/flow/entry/ClientMain.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/loading/LoadingUIPanel.h"
#include "game/flow/menu/MenuUIPanel.h"
#include "game/persistence/options/OptionsController.h"
#include "platform/assets/ShippedContent.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"
#include "zustage/services/assets/bundles/AssetManifestLoader.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/BankAudioSystem.h"
#include "zustage/services/audio/DummyAudioSystem.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/services/storage/WebStorage.h"
#include "zustage/services/storage/cache/NonCacheStorage.h"
#include "zustage/ui/core/panels/UIRoot.h"

namespace Kestin::Orvale {
namespace {

// The path is made absolute against the working directory at the time of the call. A `name` that
// is itself absolute would replace the shipped directory instead of being added to it.
std::string shippedFolder(std::string_view name) {
    return std::filesystem::absolute(ShippedContent::directory() / name).string();
}

// The loading screen is itself loaded here, which is why this step shows none. The root must be
// there first, as the panel is loaded only after `loadRoot` has succeeded.
class DevBootstrappingState final : public BootState<DevBootstrappingState, GameState::Bootstrapping> {
    void run() override {
        UIRoot& root = UIRoot::instance();
        // The panel object is attached under the same path that is loaded below. `attachPanels`
        // keeps this order too: attach first, load afterwards.
        root.attachUI(LoadingUIPanel::templatePath, LoadingUIPanel::instance());
        goToStateAfter(root.loadRoot("LocalUI/UIRoot").flatmap([] {
            return UIRoot::instance().loadLocalPanel(LoadingUIPanel::templatePath);
        }),
                       GameState::InfoLoad);
    }
};

class DevInfoLoadState final : public BootState<DevInfoLoadState, GameState::InfoLoad> {
    void run() override {
        LoadingUIPanel::instance().showPanel(false, "");
        WebStorage storage(shippedFolder(ConfigDataLoader::folder));
        goToStateAfter(ConfigDataLoader::instance().load(storage), GameState::AssetBundleLoad);
    }
};

class DevAssetBundleLoadState final : public BootState<DevAssetBundleLoadState, GameState::AssetBundleLoad> {
    void run() override {
        LoadingUIPanel::instance().showPanel(false, "Loading_InitCheck");
        goToStateAfter(initManifest(), GameState::UILoad);
    }

    static Future<> initManifest() {
        static constexpr int concurrentDownloads = 4;
        static constexpr int retries = 3;
        const std::string root = shippedFolder(ShippedContent::bundleFolder);
        const auto shipped = std::make_shared<WebStorage>(root);
        const auto manifests = std::make_shared<WebAssetManifestLoader>();
        // The callback holds both shared pointers, so the storage and the manifests outlive this
        // function, which returns before the callback needs them.
        return manifests->initialize(shipped, "Android", root).tryMap([shipped, manifests] {
            AssetBundleLoader& loader = AssetBundleLoader::instance();
            loader.initLocalAssetManifest(*manifests);
            // The bundles are looked up in the shipped folder: it is the local storage, and the
            // list of server roots is empty. The two constants above only shape the server
            // storage, which is passed along all the same.
            loader.initialize({.serverBundleStorage = std::make_shared<NonCacheStorage>(concurrentDownloads, retries),
                               .localBundleStorage = shipped,
                               .serverBundleRoots = {},
                               .alwaysCachedBundles = {"main", "common_fx"},
                               .isRawBundle = true});
        });
    }
};

class DevUILoadState final : public BootState<DevUILoadState, GameState::UILoad> {
    void run() override {
        LanguageManager& languages = LanguageManager::instance();
        const ZuLanguage& language = *languages.currentLanguage();
        // The current language is set to itself, since it is this call that begins the preload.
        // The future is asked for only afterwards.
        languages.setLanguage(language);
        Logging::log("Start preload language: " + language.key);
        // This goes on after a failure as well. `loadUIs` puts the language's future into its own
        // sequence, so the panels still depend on it.
        languages.future().onComplete([this] {
            Logging::log("preload finished, start load atlas");
            loadUIs({"Atlas/misc", "Atlas/charIcon", "Atlas/icons", "Atlas/stage"});
        });
    }

    void loadUIs(const std::vector<std::string>& atlases) {
        LoadingUIPanel::instance().showPanel(true, "Loading_SpriteAtlas");
        const Future<> art = SpriteAtlasManager::instance().loadAtlas(atlases);
        // Atlases and language must both be ready before a panel is attached. The wrapper turns an
        // exception thrown by `attachPanels` into a failed future, so that it reaches
        // `goToStateAfter` like other failures.
        const Future<> panels = Futures::sequence({art, LanguageManager::instance().future()}).flatmap([] {
            return Futures::exceptionToFailure(attachPanels);
        });
        LoadingUIPanel::instance().monitorProgress(panels, LoadingUIPanel::interfaceLoaded);
        goToStateAfter(ThreadUtil::currentThreadResolve(panels), GameState::AudioBankLoad);
    }

    /// Only the two that are needed at a moment's notice are loaded now.
    static Future<> attachPanels() {
        LoadingUIPanel::instance().showPanel(true, "Loading_LoadUI");
        UIRoot& root = UIRoot::instance();
        // Every registered panel is attached to its path here, but attaching is not loading. Of
        // these, only the menu and the loading popup are loaded below; the cloud check in the
        // Initialization step already uses that popup.
        for (const auto& [path, panel] : Registry::panels())
            root.attachUI(path, panel());
        // Capturing by reference is enough, because the lambda is called only before this function
        // returns.
        const auto load = [&](const UIPanelElement& panel) -> Future<> {
            return root.loadPanel(panel.panelPath(), false, AssetLoadOption::None);
        };
        return Futures::sequence({load(MenuUIPanel::instance()), load(LoadingPopupUIPanel::instance())});
    }
};

class DevAudioBankLoadState final : public BootState<DevAudioBankLoadState, GameState::AudioBankLoad> {
    void run() override {
        const OptionsController& options = OptionsController::instance();
        const float sound = options.getPreferenceFloat(OPTION_SOUND_VOLUME);
        // The player has two volumes for four channels. With sound at 0.5 and music at 0.8, SFX,
        // VO and UI get 0.5 and BGM gets 0.8.
        AudioController::initialize(createAudioSystem(),
                                    {{AudioChannels::SFX, sound},
                                     {AudioChannels::BGM, options.getPreferenceFloat(OPTION_MUSIC_VOLUME)},
                                     {AudioChannels::VO, sound},
                                     {AudioChannels::UI, sound}});
        // The background music is set up after the audio controller has its system and volumes.
        // Nothing here gives a future, so the state moves on directly.
        BGMController::initialize();
        goToState(GameState::Initialization);
    }

    static std::shared_ptr<IAudioSystem> createAudioSystem() {
        // Without the engine a dummy takes its place, so `AudioController` is given a system in
        // both cases.
        if (!ClientMain::useAudioEngine())
            return std::make_shared<DummyAudioSystem>();
        return std::make_shared<BankAudioSystem>(BankAudioSystemParam("Audio"), "bus:/");
    }
};

// The order of the boot does not come from these lines but from the state that each step names as
// its successor. A step put in between needs the target of the one before it changed.
REGISTER_GAME_STATE(DevBootstrappingState);
REGISTER_GAME_STATE(DevInfoLoadState);
REGISTER_GAME_STATE(DevAssetBundleLoadState);
REGISTER_GAME_STATE(DevUILoadState);
REGISTER_GAME_STATE(DevAudioBankLoadState);

}  // namespace
}  // namespace Kestin::Orvale
