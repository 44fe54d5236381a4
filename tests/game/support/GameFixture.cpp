#include "tests/game/support/GameFixture.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/Json.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "platform/assets/ShippedContent.h"
#include "platform/device/Application.h"
#include "platform/device/BackgroundWork.h"
#include "platform/scene/FrameLoop.h"
#include "tests/game/support/Products.h"
#include "tests/game/support/Tables.h"
#include "tests/zustage/support/Language.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"
#include "zustage/services/assets/bundles/AssetManifestLoader.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/services/storage/WebStorage.h"
#include "zustage/services/storage/cache/NonCacheStorage.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

#include <atomic>
#include <filesystem>

namespace Kestin::Orvale {
namespace {

using namespace std::chrono_literals;

constexpr double frameSeconds = 0.05;

std::atomic<DateTime> deviceTime;

class PlainState final : public GameStateMachine::FlowState {
public:
    explicit PlainState(GameState id) : id(id) {}

    GameState stateId() const override { return id; }

private:
    void onEnter() override {
        // As the game's own reset does, which also closes the popups that were open for the account before, and
        // drops the idle rates of floors that the next profile may not have.
        if (id == GameState::ResetUser) {
            IdleCashController::instance().terminate();
            PopupPanelElement::clearPopupStacks();
            SaveLoadHandler::ClearSaveQueue();
        }
    }

    void onExit(GameState) override {
        if (id == GameState::ResetUser)
            SaveLoadHandler::LoadFromLocalData();
    }

    GameState id;
};

void runFrame(double seconds) {
    if (!BackgroundWork::waitUntilFinished(60s))
        throw InvalidOperationException("The background work does not end.");
    FrameLoop::runFrame(seconds);
}

}  // namespace

GameFixture::GameFixture(Start start, const std::vector<std::shared_ptr<GameStateMachine::FlowState>>& states) {
    setNow(startTime);
    Clock::setSource([] { return deviceTime.load(); });
    setUtcOffset(TimeSpan::zero());
    Random::seed(1);
    BigIntegerExtension::useScientificNotation = false;  // as the option starts, whatever an earlier test chose
    Testing::provideGameLanguages();
    Testing::startInLanguage("English");
    Application::openDataDirectory(dataDirectory.path());
    MainThreadExecutor::create();
    Json::initialize();
    Testing::loadShippedTables();
    SaveLoadHandler::setWriteSpacing(0ms);
    SaveLoadHandler::setIgnoreIOVersioning(false);  // as a start leaves it, whatever an earlier test chose
    // As the program installs it before its first scene: a store that no earlier test has made ready. The screens that
    // sell, once made, ask it in every test after.
    installStore(0.99);

    for (const auto& state : states)
        GameStateMachine::instance().registerState(state, "test");
    for (int id = 1; id <= static_cast<int>(GameState::UI_Research); ++id)
        GameStateMachine::instance().registerState(std::make_shared<PlainState>(static_cast<GameState>(id)), "test");

    if (start == Start::NewPlayer) {
        // Through the reset that the next account of a device meets, so that nothing of the player of a test before
        // this one in the process reaches this one's. Leaving it loads.
        goTo(GameState::ResetUser);
        goTo(GameState::Battle);
        synchronize();
    }
}

GameFixture::~GameFixture() {
    // What a test put in place of the backend goes before the frames below could call it. The autosave, which runs on
    // in every frame once it has started, is left with its uploads off, as a start leaves it.
    SaveLoadHandler::setUploader(nullptr);
    AutoSaveController::instance().cloudsavePref = false;
    AutoSaveController::instance().uploadsHeld = false;
    // Rows that the test brought into the tables go while the reset has emptied the controllers, which still look
    // them up as they let go of the test's player, and before a new player is built from the tables as shipped.
    if (Testing::hasAddedRows()) {
        SaveLoadHandler::requestSaveGame(ProfileData(), false);
        frame();
        goTo(GameState::ResetUser);
        Testing::removeAddedRows();
        goTo(GameState::Battle);
    }
    SaveLoadHandler::stopSaveThread();
    BackgroundWork::waitUntilFinished(60s);  // before the directory goes
    // Then what the saves had left to tell, and the popups that the test left up, go; their hides play out on the
    // scene's time, as they would over the frames of the game's own reset, so that none is still on its way out for
    // the next test.
    FrameLoop::runFrame(0);
    PopupPanelElement::clearPopupStacks();
    for (int frames = 0; frames < 20; ++frames)
        FrameLoop::runFrame(frameSeconds);
    // A save that those frames asked for, such as one soon after a use, starts the thread again: it ends once more,
    // with nothing left waiting, before the directory goes, so that no write of this test reaches into the next.
    SaveLoadHandler::stopSaveThread();
    BackgroundWork::waitUntilFinished(60s);
    SaveLoadHandler::ClearSaveQueue();
    // The first state registered under an id stays: the next test brings its own.
    GameStateMachine::instance().unregisterGroup("test");
}

DateTime GameFixture::now() {
    return deviceTime;
}

void GameFixture::pass(TimeSpan time) {
    setNow(now() + time);
    frame();
}

void GameFixture::play(double seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        setNow(now().addSeconds(frameSeconds));
        runFrame(frameSeconds);
    }
}

void GameFixture::frame() {
    runFrame(0);
}

void GameFixture::setNow(DateTime moment) {
    deviceTime = moment;
}

void GameFixture::setUtcOffset(TimeSpan offset) {
    Clock::setTimeZone([offset](DateTime) { return offset; });
}

void GameFixture::synchronize() {
    SynchronizedTime::synchronize(now());
}

void GameFixture::grant(std::string_view reward) {
    const auto granted = RewardDispatcher::dispatch(RewardDispatcher::decodeReward(reward), false);
    if (granted.hasException())
        std::rethrow_exception(granted.exception());
}

ProfileData GameFixture::profile() {
    return SaveLoadHandler::assembleProfile();
}

void GameFixture::load(const ProfileData& profile) {
    const Future<bool> written = SaveLoadHandler::requestSaveGame(profile, false);
    frame();
    written.value();  // throws if it failed
    SaveLoadHandler::LoadFromLocalData();
}

void GameFixture::reload() {
    load(profile());
}

void GameFixture::resetUser() {
    goTo(GameState::ResetUser);
    goTo(GameState::Battle);
}

void GameFixture::restart() {
    const Future<bool> written = SaveLoadHandler::requestSaveGame(profile(), false);
    frame();
    written.value();
    resetUser();
}

void GameFixture::goTo(GameState state) {
    GameStateMachine::instance().goToState(state);
}

void GameFixture::openBundles() {
    Platform::ShippedContent::open(Testing::shippedDirectory());
    const std::string root =
        std::filesystem::absolute(Testing::shippedDirectory() / Platform::ShippedContent::bundleFolder);
    const auto shipped = std::make_shared<WebStorage>(root);
    const auto manifests = std::make_shared<WebAssetManifestLoader>();
    const Future<> ready = manifests->initialize(shipped, "Android", root).tryMap([shipped, manifests] {
        AssetBundleLoader& loader = AssetBundleLoader::instance();
        loader.initLocalAssetManifest(*manifests);
        loader.initialize({.serverBundleStorage = std::make_shared<NonCacheStorage>(1, 1),
                           .localBundleStorage = shipped,
                           .isRawBundle = true});
    });
    for (int frames = 0; frames < 100 && !ready.isCompleted(); ++frames)
        frame();
    ASSERT_TRUE(ready.isSuccess());
}

std::string GameFixture::keyOf(const std::exception_ptr& failure) {
    const auto* localized = exceptionAs<LocalizedException>(failure);
    return localized ? localized->key() : messageOf(failure);
}

}  // namespace Kestin::Orvale
