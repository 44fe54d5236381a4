/*
 * Runs the login, the cloud save, the server clock and the platform links against a LocalBackend
 * that each test creates in its own data directory. Most tests log in first, because the calls for
 * saves, time and links need an account, and then run frames until a future completes. failNext
 * arms a failure for a named backend operation, so a test can break one step and check both the
 * result and the state left behind. Saves are told apart by their amount of Soft0.
 */
#include "game/characters/items/CurrencyItem.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/backend/SynchronizationService.h"
#include "game/persistence/backend/ZuPlayFab.h"
#include "game/persistence/backend/ZuPlayFabException.h"
#include "game/persistence/login/PlatformController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/local/backend/LocalBackend.h"
#include "platform/local/backend/PlayerFiles.h"
#include "platform/local/social/LocalSocialLogin.h"
#include "platform/services/Service.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <gmock/gmock.h>

#include <numeric>

// The game's side of the backend against the one that runs on this machine: logging in, and the cloud copy of the
// save, with failures at every step.
namespace Kestin::Orvale {
namespace {

using testing::HasSubstr;
using testing::Not;

class BackendTest : public GameFixture {
protected:
    BackendTest() {
        // The backend is given its regions by a function, here the eleven numbers 0 to 10.
        backend = std::make_shared<LocalBackend>(dataDirectory.path() / "backend.sqlite", [] {
            std::vector<int> regions(11);
            std::iota(regions.begin(), regions.end(), 0);
            return regions;
        });
        Service<IBackend>::install(backend);
    }
    // The network switch is static and outlives the fixture. Without this, a test that ended while
    // offline would leave the tests after it without a network.
    ~BackendTest() override { Application::setNetworkReachable(true); }

    static PlayFabController& accounts() { return PlayFabController::instance(); }

    /// Runs frames until the future has completed.
    template <class T>
    static T await(const Future<T>& future) {
        // The limit of 100 frames keeps a future that never completes from hanging the run. This
        // is for futures that should yield a value; tests that expect a failure run the same loop
        // themselves and then look at isFailure or the exception.
        for (int frames = 0; !future.isCompleted() && frames < 100; ++frames)
            frame();
        return future.value();
    }

    // Starts from the complete current profile and replaces only the currencies, with a single
    // entry. soft0Of relies on that entry being the first.
    static std::string encodedSaveWith(int soft0) {
        ProfileData profile = SaveLoadHandler::assembleProfile();
        profile.Currency = {std::make_shared<CurrencyItem>(CurrencyType::Soft0, BigInteger(soft0))};
        return SaveLoadHandler::encodeSaveData(profile);
    }
    // The profile must not be null, which is what LoginAndDownloadData gives when there is no
    // other account.
    static BigInteger soft0Of(const PlayFabController::CloudProfile& profile) {
        return profile->Currency.at(0)->amount;
    }

    std::shared_ptr<LocalBackend> backend;
};

TEST_F(BackendTest, AFirstLoginThatFailsIsTriedAgainUntilItSucceeds) {
    // Two failures are armed: initLogin uses up the first and the first retry the second, so the
    // retry after that succeeds. The account id is stored in the preferences only then.
    backend->failNext("Login", 2);
    EXPECT_FALSE(await(accounts().initLogin()));
    EXPECT_FALSE(Preferences::hasKey(PlayFabController::PlayFab_ID_CUSTOM));

    // One more than the interval, so that the next retry is certain to be due.
    play(PlayFabController::LOGIN_PING_INTERVAL + 1);  // the second failure
    EXPECT_FALSE(Preferences::hasKey(PlayFabController::PlayFab_ID_CUSTOM));
    play(PlayFabController::LOGIN_PING_INTERVAL + 1);
    EXPECT_FALSE(accounts().accountID().empty());
    EXPECT_EQ(Preferences::getString(PlayFabController::PlayFab_ID_CUSTOM), accounts().accountID());
}

TEST_F(BackendTest, ALoginWhoseLinkFailsStillPlaysOnTheAccount) {
    backend->failNext("Link");
    // False here does not mean logged out: the login itself succeeded and only the link after it
    // failed. The account id is set, and uploads work.
    EXPECT_FALSE(await(accounts().initLogin()));
    EXPECT_FALSE(accounts().accountID().empty());
    EXPECT_TRUE(await(accounts().uploadData(encodedSaveWith(100))));
}

TEST_F(BackendTest, AGameStartedWithoutNetworkLogsInOnceItIsBack) {
    Application::setNetworkReachable(false);
    EXPECT_FALSE(await(accounts().initLogin()));
    // Three intervals pass offline and no account appears. Once the network is back, a single
    // interval is enough, without another call to initLogin.
    play(3 * PlayFabController::LOGIN_PING_INTERVAL);
    EXPECT_TRUE(accounts().accountID().empty());

    Application::setNetworkReachable(true);
    play(PlayFabController::LOGIN_PING_INTERVAL + 1);
    EXPECT_FALSE(accounts().accountID().empty());
}

// The parameter is the name of the backend operation that fails.
class UploadStep : public BackendTest, public testing::WithParamInterface<const char*> {};

TEST_P(UploadStep, AFailedUploadLeavesTheCloudCopyThatWasThereAndTheNextOneSucceeds) {
    ASSERT_TRUE(await(accounts().initLogin()));
    ASSERT_TRUE(await(accounts().uploadData(encodedSaveWith(100))));

    backend->failNext(GetParam());
    // The amounts 100, 200 and 300 show which upload the cloud holds. After the failure it must
    // still be 100, so a half-finished upload is never seen by a download, and 300 then shows that
    // the failed one does not block the next.
    const Future<bool> failed = accounts().uploadData(encodedSaveWith(200));
    for (int frames = 0; !failed.isCompleted() && frames < 100; ++frames)
        frame();
    EXPECT_TRUE(failed.isFailure());
    EXPECT_EQ(soft0Of(await(accounts().downloadCurrentCloudData())), 100);

    ASSERT_TRUE(await(accounts().uploadData(encodedSaveWith(300))));
    EXPECT_EQ(soft0Of(await(accounts().downloadCurrentCloudData())), 300);
}
// The three steps of an upload in their order: asking for the address, sending the data, and
// finalizing it. A failure in the last one comes when the data has already been sent.
INSTANTIATE_TEST_SUITE_P(EveryStep, UploadStep, testing::Values("InitiateFileUploads", "PUT", "FinalizeFileUploads"));

/// The network goes for the whole device, as the test tool switches it, or the backend alone goes out of reach, as a
/// desktop's own services can be told: true for the first.
class NetworkLoss : public BackendTest, public testing::WithParamInterface<bool> {
protected:
    void setReachable(bool reachable) {
        if (GetParam())
            Application::setNetworkReachable(reachable);
        else
            backend->setOffline(!reachable);
    }
};

TEST_P(NetworkLoss, AnUploadThatTheNetworkLeavesAtAnyStepFailsAsExpectedAndLogsNoErrorOfItsOwn) {
    ASSERT_TRUE(await(accounts().initLogin()));
    // The network goes after a few frames more each time, and so during each step of the upload in turn.
    for (int frames = 0; frames < 8; ++frames) {
        // With 0 frames the network goes before the upload has had a single frame, with 7 after
        // seven of them.
        const Future<bool> upload = accounts().uploadData(encodedSaveWith(100 + frames));
        for (int step = 0; step < frames; ++step)
            frame();
        setReachable(false);
        for (int more = 0; !upload.isCompleted() && more < 100; ++more)
            frame();
        // Only completion is required, because an upload may already have finished when the
        // network goes. One that never completed would leave its caller waiting.
        EXPECT_TRUE(upload.isCompleted());
        // Back on before the next round, so that each upload begins with a network.
        setReachable(true);
    }
    // The calls of the backend report their failures as they always do; the transfer adds nothing of its own.
    EXPECT_THAT(log.errors(),
                Not(testing::Contains(testing::AnyOf("Network is unreachable", "The backend cannot be reached."))));
}
INSTANTIATE_TEST_SUITE_P(DeviceOrBackend, NetworkLoss, testing::Bool());

class DownloadStep : public BackendTest, public testing::WithParamInterface<const char*> {};

TEST_P(DownloadStep, AFailedDownloadIsAFailureAndNotAnEmptyCloud) {
    ASSERT_TRUE(await(accounts().initLogin()));
    ASSERT_TRUE(await(accounts().uploadData(encodedSaveWith(100))));

    // The name is either the listing of the files or the transfer itself. In both cases the future
    // has to fail, since a caller could not tell an empty answer from an account without a save.
    backend->failNext(GetParam());
    const auto failed = accounts().downloadCurrentCloudData();
    for (int frames = 0; !failed.isCompleted() && frames < 100; ++frames)
        frame();
    EXPECT_TRUE(failed.isFailure());
    // The armed failure is used up, so the same call now finds the save that was there all along.
    EXPECT_EQ(soft0Of(await(accounts().downloadCurrentCloudData())), 100);
}
INSTANTIATE_TEST_SUITE_P(EveryStep, DownloadStep, testing::Values("GetFiles", "GET"));

TEST_F(BackendTest, ACloudCopyFromANewerGameIsRefused) {
    ASSERT_TRUE(await(accounts().initLogin()));
    ProfileData newer = SaveLoadHandler::assembleProfile();
    // Higher than the running game's version. The upload accepts such a save; it is the download
    // that refuses it, with a key that asks for an update.
    newer.Version = "99.0.0";
    ASSERT_TRUE(await(accounts().uploadData(SaveLoadHandler::encodeSaveData(newer))));

    const auto download = accounts().downloadCurrentCloudData();
    for (int frames = 0; !download.isCompleted() && frames < 100; ++frames)
        frame();
    EXPECT_EQ(keyOf(download.exception()), "Message_ErrorUpdateAppVersion");
}

// The server's clock is asked for at the first login, and after that only when the device's may have drifted from it:
// more than 15 minutes on, set back, or the last attempt failed. Until then every caller shares the last answer.
TEST_F(BackendTest, TheServerTimeIsAskedForAgainOnlyWhenItMayHaveDrifted) {
    SynchronizationService& sync = SynchronizationService::instance();
    EXPECT_TRUE(sync.requireSynchronization());
    ASSERT_TRUE(await(accounts().initLogin()));
    // The login may complete before the time has arrived, so the clock gets frames of its own.
    for (int frames = 0; !SynchronizedTime::initialized() && frames < 100; ++frames)
        frame();
    ASSERT_TRUE(SynchronizedTime::isSync());

    // The failure stays armed through the loop below. If either call there made a request, it
    // would use the failure up, and the later attempt that must fail would succeed.
    backend->failNext("GetTime");  // a request would fail: none is made while the answer is fresh
    const DateTime synchronizedAt = now();
    // Both ends of the fresh range: no time passed, and exactly 15 minutes. The shared future is
    // complete at once, without a frame.
    for (const TimeSpan later : {TimeSpan(), TimeSpan::fromMinutes(15)}) {
        setNow(synchronizedAt + later);
        EXPECT_FALSE(sync.requireSynchronization());
        const Future<DateTime> shared = sync.synchronizeServerTime();
        EXPECT_TRUE(shared.isCompleted() && !shared.isFailure());
    }

    // A single tick beyond the 15 minutes is enough to ask again.
    setNow(synchronizedAt + TimeSpan::fromMinutes(15) + TimeSpan::fromTicks(1));
    ASSERT_TRUE(sync.requireSynchronization());
    const Future<DateTime> failed = sync.synchronizeServerTime();
    // While the new request is under way the clock counts as uninitialized. Code that needs the
    // time has to wait, even though there was an answer before.
    EXPECT_FALSE(SynchronizedTime::initialized());
    for (int frames = 0; !failed.isCompleted() && frames < 100; ++frames)
        frame();
    EXPECT_TRUE(failed.isFailure());
    EXPECT_TRUE(SynchronizedTime::initialized());  // the game goes on, on the device's clock
    EXPECT_FALSE(SynchronizedTime::isSync());

    // The clock has not moved since the attempt, so it is the failure alone that calls for another
    // one.
    EXPECT_TRUE(sync.requireSynchronization());
    await(sync.synchronizeServerTime());
    EXPECT_TRUE(SynchronizedTime::isSync());
    EXPECT_FALSE(sync.requireSynchronization());

    // An hour back is a change in the other direction, and needs a new answer however recent the
    // last one is.
    setNow(now() - TimeSpan::fromHours(1));
    EXPECT_TRUE(sync.requireSynchronization());
}

TEST_F(BackendTest, NoLogHoldsTheDeviceIdTheSessionOrATransferAddress) {
    ASSERT_TRUE(await(accounts().initLogin()));
    ASSERT_TRUE(await(accounts().uploadData(encodedSaveWith(100))));
    await(accounts().downloadCurrentCloudData());
    // A failing transfer is included so that the lines logged on the error path are searched too.
    backend->failNext("PUT");
    const Future<bool> failed = accounts().uploadData(encodedSaveWith(200));
    for (int frames = 0; !failed.isCompleted() && frames < 100; ++frames)
        frame();

    const std::string session = accounts().activeClient().authenticationContext().sessionTicket;
    ASSERT_FALSE(session.empty());
    std::vector<std::string> lines;
    for (const auto* kind : {&log.messages(), &log.warnings(), &log.errors(), &log.exceptions()})
        lines.insert(lines.end(), kind->begin(), kind->end());
    // Shows that the transfers were logged with their address masked. Without this, the checks
    // below would also pass if nothing had been logged about them.
    ASSERT_THAT(lines, testing::Contains(HasSubstr("webRequest PUT ***")));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr(Application::deviceId())));
        EXPECT_THAT(line, Not(HasSubstr(session)));
        EXPECT_THAT(line, Not(HasSubstr(PlayerFiles::baseAddress)));
    }
}

TEST_F(BackendTest, ACallThatNeedsALoginFailsAtOnceOnAClientThatHasNone) {
    const BackendClient client;
    using Attempt = std::function<Future<>()>;
    // The calls return different futures; asAny brings those with a result to the one type the
    // table holds.
    const std::pair<const char*, Attempt> calls[]{
        {"getTime", [&] { return ZuPlayFab::getTime(client).asAny(); }},
        {"getUserReadOnlyData", [&] { return ZuPlayFab::getUserReadOnlyData(client, {"Referrals"}).asAny(); }},
        {"getTitleData", [&] { return ZuPlayFab::getTitleData(client, {"Production_WeeklyInvasionDetail"}).asAny(); }},
        {"getPlayerRanking", [&] { return ZuPlayFab::getPlayerRanking(client, "Production_Board").asAny(); }},
        {"updatePlayerDisplayName", [&] { return ZuPlayFab::updatePlayerDisplayName(client, "Wicks").asAny(); }},
        {"getDownloadDataURL", [&] { return ZuPlayFab::getDownloadDataURL(client, "GameData").asAny(); }},
        {"getUploadDataURL", [&] { return ZuPlayFab::getUploadDataURL(client, "GameData").asAny(); }},
        {"LinkAndroidDeviceID", [&] { return ZuPlayFab::LinkAndroidDeviceID(client, true); }},
        {"UnlinkWithFacebook", [&] { return ZuPlayFab::UnlinkWithFacebook(client); }},
        // The login is asked for before the revision.
        {"executeCloudScript",
         [&] {
             return ZuPlayFab::executeCloudScript(client, "redeemReferral", "{}", CloudScriptRevisionOption::Specific,
                                                  -1)
                 .asAny();
         }},
    };
    // No frame runs between the call and the check, so the refusal must come from the call itself
    // and not from the backend's answer. It is not logged as an error either.
    for (const auto& [name, call] : calls)
        EXPECT_EQ(keyOf(call().exception()), "Exception_PlayFab_NotAuthenticated") << name;
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    ASSERT_TRUE(await(accounts().initLogin()));
    // The same call as the last one in the table, now with a login. It gets as far as the
    // revision, and a specific revision of -1 gives CloudScriptNotFound instead.
    const Future<ExecutionResult> noRevision = ZuPlayFab::executeCloudScript(
        accounts().activeClient(), "redeemReferral", "{}", CloudScriptRevisionOption::Specific, -1);
    EXPECT_TRUE(ZuPlayFabException::hasCode(noRevision.exception(), BackendErrorCode::CloudScriptNotFound));
    // For this code the key ends in the plain number.
    EXPECT_EQ(ZuPlayFabException(static_cast<BackendErrorCode>(4321)).key(), "Exception_PlayFab_4321");
}

TEST_F(BackendTest, AnUploadThatWasLeftPendingIsAbortedAndTheNewOneGoesThrough) {
    ASSERT_TRUE(await(accounts().initLogin()));
    // Asks for an upload address and never uses it, which leaves an upload pending on the account.
    // uploadData has to abort that one, with a warning, and still finish its own within the same
    // call.
    ASSERT_FALSE(await(ZuPlayFab::getUploadDataURL(accounts().activeClient(), "GameData")).empty());

    ASSERT_TRUE(await(accounts().uploadData(encodedSaveWith(100))));
    EXPECT_EQ(soft0Of(await(accounts().downloadCurrentCloudData())), 100);
    EXPECT_THAT(log.warnings(), testing::Contains("Aborting Data Upload"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(BackendTest, ASignInThatLeadsToNoOtherAccountLeavesNothingToMoveToAndCanBeLinkedHere) {
    // Each dialog adds its callback here instead of being answered. The test chooses when to
    // answer and with which name, and the size tells how many dialogs were opened.
    std::vector<LocalSocialLogin::NameCallback> prompts;
    const auto social = std::make_shared<LocalSocialLogin>([&](auto answer) { prompts.push_back(std::move(answer)); });
    Service<ISocialLogin>::install(social);
    PlatformController& platforms = PlatformController::instance();
    ASSERT_TRUE(await(accounts().initLogin()));
    // The map has its one entry before anything is linked, so an entry means that the platform is
    // valid here and not that it is linked.
    EXPECT_EQ(platforms.validPlatformLinkedMap()->Count(), 1);
    EXPECT_EQ(keyOf(platforms.manualLogin(UserPlatform::GameCenter).exception()), "Exception_InvalidPlatform");

    // Two sign-ins are asked for before the dialog is answered. They share one prompt, and its
    // answer completes both.
    const auto signIn = accounts().LoginAndDownloadData(UserPlatform::FaceBook);
    const auto again = platforms.manualLogin(UserPlatform::FaceBook);  // the same dialog
    for (int frames = 0; prompts.empty() && frames < 10; ++frames)
        frame();
    ASSERT_EQ(prompts.size(), 1u);
    prompts.front()("Wren");
    EXPECT_EQ(await(signIn), nullptr) << "Wren has no account yet";
    EXPECT_THAT(log.errors(), testing::IsEmpty()) << "which the sign-in asks, and is no error";
    EXPECT_TRUE(again.isSuccess());
    // The sign-in found no other account, so there is nothing to take over and the call is refused
    // with an error in the log.
    EXPECT_EQ(keyOf(accounts().OverwriteAccount().exception()), "Exception_InvalidOperation");
    EXPECT_EQ(log.errors().back(), "Attempt To Overwrite Empty Client");

    // Links the sign-in to the account that is already playing. The next login through it leads
    // back to that same account, so it gives null again, this time with a warning.
    EXPECT_TRUE(await(accounts().WithdrawTempAccountAndForceLink(UserPlatform::FaceBook)));
    EXPECT_TRUE(platforms.isPlatformLinked(UserPlatform::FaceBook));
    EXPECT_EQ(await(accounts().LoginAndDownloadData(UserPlatform::FaceBook)), nullptr);
    EXPECT_EQ(log.warnings().back(), "PlayFab Login With Same Account");
    EXPECT_EQ(prompts.size(), 1u) << "still signed in";

    platforms.updatePlatformLinked(UserPlatform::Apple, true);
    EXPECT_EQ(log.warnings().back(), "updating platform status on invalid platform: Apple");
    // Replaces the links instead of adding one: FaceBook is no longer linked, while the map keeps
    // its single entry.
    platforms.overwriteLinkedPlatform(UserPlatform::GooglePlayGames);
    EXPECT_FALSE(platforms.isPlatformLinked(UserPlatform::FaceBook));
    EXPECT_EQ(platforms.validPlatformLinkedMap()->Count(), 1);
}

}  // namespace
}  // namespace Kestin::Orvale
