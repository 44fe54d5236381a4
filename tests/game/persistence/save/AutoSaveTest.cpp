/*
 * Follows a save from the request to the disk and the upload: by timer, soon after a purchase,
 * forced, on pause, and when the disk, the network or a change of profile gets in the way. Each
 * test adds invasion tokens as a marker, lets time pass with play() or frame(), and reads the
 * count back from the data file or from the list of uploads. Requests answer through futures: true
 * for a save that was made, false for one that was superseded or not allowed, and an exception for
 * a failure. The last test drives the upload queue alone, with promises that it settles by hand.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/CloudSaveQueue.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/costs/CostHandler.h"
#include "platform/device/BackgroundWork.h"
#include "platform/device/Files.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;

/// Each test tells its saves apart by the number of invasion tokens in them.
class AutoSaveTest : public GameFixture {
protected:
    // The uploader is replaced before init() starts the automatic saving, so uploads end in this
    // list. It notes the token count of each and succeeds at once.
    AutoSaveTest() {
        SaveLoadHandler::setUploader([this](const std::string& saveData) {
            uploads.push_back(tokensIn(saveData));
            return Validation<bool>::success(true);
        });
        autoSave.init();
    }

    static void addToken() { grant("Currency(InvasionToken,1)"); }

    // A save without an entry for the tokens counts as 0.
    static int tokensIn(const std::string& saveData) {
        for (const CurrencyPtr& currency : SaveLoadHandler::decodeSaveData(saveData).Currency) {
            if (currency->type == CurrencyType::InvasionToken)
                return static_cast<int>(currency->amount.toDouble());
        }
        return 0;
    }

    // A missing file also gives 0, so a test can ask before the first save has been written.
    int onDisk() const {
        const auto data = dataDirectory.path() / "data";
        return std::filesystem::exists(data) ? tokensIn(Files::read(data)) : 0;
    }

    // 77 is far more than a test grants, so this profile cannot be mistaken for the player's own
    // progress.
    static ProfileData cloudCopy() {
        ProfileData copy;
        copy.Currency = {std::make_shared<CurrencyItem>(CurrencyType::InvasionToken, 77)};
        return copy;
    }

    // Saves are written by way of "temp". On Linux a write to /dev/full fails for lack of space,
    // so the link stands for a full disk. It cannot be created while something else has that name.
    void fillDisk() const { std::filesystem::create_symlink("/dev/full", dataDirectory.path() / "temp"); }
    // A folder of that name cannot be opened as a file for writing, which gives a failure other
    // than a full disk.
    void breakDisk() const { std::filesystem::create_directory(dataDirectory.path() / "temp"); }
    // Removes the link itself and not its target, or the folder, which has to be empty.
    void mendDisk() const { std::filesystem::remove(dataDirectory.path() / "temp"); }

    AutoSaveController& autoSave = AutoSaveController::instance();
    std::vector<int> uploads;
};

TEST_F(AutoSaveTest, TheTimerSavesAndUploadsOnlyWhenAllowed) {
    addToken();
    // The timer's save is due after 89 seconds and within 96. It stays off the network until
    // cloudsavePref is set.
    play(89);
    EXPECT_EQ(onDisk(), 0);
    play(7);
    EXPECT_EQ(onDisk(), 1);
    EXPECT_THAT(uploads, ElementsAre());

    autoSave.cloudsavePref = true;
    addToken();
    play(90);
    EXPECT_THAT(uploads, ElementsAre(2));
}

TEST_F(AutoSaveTest, ABurstOfPurchasesIsSavedOnceWithinSecondsOfTheFirst) {
    addToken();
    autoSave.SaveSoon();
    play(1);
    addToken();
    autoSave.SaveSoon();
    // 1.8 seconds after the first request nothing is written, and at 2.2 both tokens are. Had the
    // second request, made at 1 second, begun the wait again, the disk would still be empty then.
    play(0.8);
    EXPECT_EQ(onDisk(), 0);
    play(0.4);
    EXPECT_EQ(onDisk(), 2);

    // The second purchase was in that save, and asks for no other.
    addToken();
    play(5);
    EXPECT_EQ(onDisk(), 2);
}

TEST_F(AutoSaveTest, WhateverIsPaidForIsSavedWithinSecondsAndAPriceThatIsRefusedAsksForNoSave) {
    addToken();
    addToken();
    // Two tokens cannot pay three, so the price is refused and no save follows.
    EXPECT_TRUE(CostHandler::consume(CostHandler::decodeCost("Currency(InvasionToken,3)")).hasException());
    play(5);
    EXPECT_EQ(onDisk(), 0);

    // No feature asks for the save: the price does, in whatever the feature buys with it.
    EXPECT_FALSE(CostHandler::consume(CostHandler::decodeCost("Currency(InvasionToken,1)")).hasException());
    addToken();
    play(1.8);
    EXPECT_EQ(onDisk(), 0);
    play(0.4);
    EXPECT_EQ(onDisk(), 2);
}

TEST_F(AutoSaveTest, WhateverIsUsedUpOfTheInventoryIsSavedWithinSecondsButNeitherAGrantNorALoadAsks) {
    auto& inventory = InventoryController::instance();
    // Hands back the new agent's ID, by which the uses below sell one agent and transform another.
    const auto hire = [&] {
        return inventory.addCharacterItem(AgentInfoManager::instance().get(1, 0).id, CharacterType::Agent)
            .value()
            ->itemID;
    };
    grant("Boost(2,1h,1)");
    grant("InstantCash(2h,1)");
    grant("Chest(Rare,1)");
    grant("Soul(Specific,1,2)");
    const ItemID sold = hire();
    const ItemID transformed = hire();
    hire();
    addToken();
    // The reload leaves one token on disk. The second token is granted after it, so a disk that
    // still holds 1 after five seconds shows that neither the load nor the grant asked for a save.
    reload();
    addToken();
    play(5);
    EXPECT_EQ(onDisk(), 1);

    // None of these pays a price: each takes from what the player holds.
    const std::vector<std::pair<const char*, std::function<bool()>>> uses = {
        {"a boost", [&] { return !inventory.useBoost(2, 3600).hasException(); }},
        {"a purse", [&] { return !inventory.useInstantCash(7200).hasException(); }},
        {"a chest", [&] { return !inventory.openChest(ChestTier::Rare).hasException(); }},
        {"souls", [&] { return !inventory.consumeAgentSouls(AgentSoulCost(1, 1)).hasException(); }},
        {"a sold agent", [&] { return !inventory.sellCharacter(sold, 1).hasException(); }},
        {"a transformed agent", [&] { return !inventory.transformAgents({transformed}).hasException(); }},
    };
    // Two tokens are held by now and one is on disk. Each use adds another before it runs, so the
    // first save must show 3, the next 4, and so on.
    int tokens = 2;
    for (const auto& [what, use] : uses) {
        SCOPED_TRACE(what);
        const int saved = onDisk();
        addToken();
        ++tokens;
        ASSERT_TRUE(use());
        // Each use starts its own wait: the disk is unchanged after 1.8 seconds and up to date
        // after 2.2. The save of one round is finished before the next begins.
        play(1.8);
        EXPECT_EQ(onDisk(), saved);
        play(0.4);
        EXPECT_EQ(onDisk(), tokens);
    }
}

TEST_F(AutoSaveTest, WhatAnAdEarnedIsSavedWithinSecondsAndAnAdClosedEarlyOrMissingAsksForNoSave) {
    const auto ads = ScriptedAds::install();
    addToken();
    // The two ways to earn nothing: an ad that ends with false, and one that fails because there
    // is none to show.
    ads->answer = Futures::sFalse();
    AdService::instance().ShowRewardedAd("TV");
    ads->answer = Futures::failure(LocalizedException("Message_ErrorNoAds"));
    AdService::instance().ShowRewardedAd("TV");
    play(5);
    EXPECT_EQ(onDisk(), 0);

    // The feature that asked for the ad grants its reward when the ad ends, and saves nothing itself.
    Promise<bool> watching;
    ads->answer = watching.future();
    // The reward is granted by a handler attached after the call returned. The wait counts from
    // the end of the ad, so the five seconds of watching save nothing, and the save that follows
    // includes the reward.
    AdService::instance().ShowRewardedAd("TV").onSuccessCheck(true, addToken);
    play(5);
    EXPECT_EQ(onDisk(), 0);
    watching.resolve(true);
    play(1.8);
    EXPECT_EQ(onDisk(), 0);
    play(0.4);
    EXPECT_EQ(onDisk(), 2);

    // An offer completed on the offerwall pays later, outside any ad.
    AdService::instance().SetOfferwallRewardAction([](const std::string&, int) { addToken(); });
    ads->offerwallReward("Survey", 1);
    play(2.2);
    EXPECT_EQ(onDisk(), 3);
}

TEST_F(AutoSaveTest, AForcedSaveIsUploadedAtOnceAndAnotherWithTheNextBatch) {
    autoSave.cloudsavePref = true;
    addToken();
    // A forced save is uploaded within a tenth of a second, without waiting for a batch.
    const Future<bool> forced = autoSave.Save(true);
    play(0.1);
    EXPECT_TRUE(forced.value());

    addToken();
    const Future<bool> batched = autoSave.Save();
    // The second save is still waiting after 4 seconds and is uploaded by 5.5, so its future
    // completes only with the batch.
    play(4);
    EXPECT_FALSE(batched.isCompleted());
    play(1.5);
    EXPECT_TRUE(batched.value());
    EXPECT_THAT(uploads, ElementsAre(1, 2));
}

TEST_F(AutoSaveTest, AnUploadThatFailsIsLoggedAndLeftToTheNextSaveEvenWhereNobodyWaitsForIt) {
    // Replaces the fixture's uploader by one that notes the save and then fails.
    SaveLoadHandler::setUploader([this](const std::string& saveData) -> Future<bool> {
        uploads.push_back(tokensIn(saveData));
        return Futures::failure(IOException("offline"));
    });
    autoSave.cloudsavePref = true;
    addToken();
    // Long enough for the timer's save and for its upload to be tried. Nobody holds that future,
    // so the failure has to be logged by the save itself and not as an unhandled promise.
    play(96);
    EXPECT_THAT(uploads, ElementsAre(1));
    EXPECT_THAT(log.warnings(), testing::Contains("Save To Cloud Failed: offline"));
    EXPECT_THAT(log.warnings(), testing::Not(testing::Contains(testing::HasSubstr("Unhandled Promise Failure"))));

    // One that waits for the upload still hears of its failure.
    const Future<bool> forced = autoSave.Save(true);
    play(0.1);
    EXPECT_EQ(messageOf(forced.exception()), "offline");
    EXPECT_EQ(onDisk(), 1);
}

TEST_F(AutoSaveTest, APauseWritesBeforeItReturnsButOnlyARunningWorld) {
    addToken();
    goTo(GameState::UI_IdleSummary);
    autoSave.pause(true);
    EXPECT_EQ(onDisk(), 0);

    // Queued but not yet written when the pause comes. The pause writes the newer state with 2
    // tokens, and this request then answers false, since its own data was never needed.
    const Future<bool> superseded = SaveLoadHandler::requestSaveGame(false);
    addToken();
    goTo(GameState::Battle);
    // No frame runs before the disk is read: the pause has to write before it returns, as the game
    // may get no further frame.
    autoSave.pause(true);
    EXPECT_EQ(onDisk(), 2);
    frame();
    EXPECT_FALSE(superseded.value());

    addToken();
    SaveLoadHandler::requestSaveGame(false);
    // Ending the game writes at once in the same way, even with a request still queued.
    autoSave.terminate();
    EXPECT_EQ(onDisk(), 3);
}

TEST_F(AutoSaveTest, ASaveThatTheDiskRefusesIsStillUploadedAndThePlayerHearsOfFailuresThatGoOn) {
    std::vector<std::string> told;
    const Registration watch = SaveLoadHandler::onSavesFailing().register_(
        [&](const std::exception_ptr& failure) { told.push_back(exceptionAs<Exception>(failure)->message()); });
    addToken();
    fillDisk();
    // The disk fails but the upload is still made, and the caller hears of the disk's failure. A
    // single failure is not yet told to the player.
    const Future<bool> full = autoSave.SaveLocalAndCloud(true);
    play(0.1);
    EXPECT_EQ(keyOf(full.exception()), "Exception_DiskFull");
    EXPECT_THAT(uploads, ElementsAre(1));
    EXPECT_THAT(told, ElementsAre());

    // Both faults use the name "temp", so one has to be cleared before the other is set.
    mendDisk();
    breakDisk();
    addToken();
    const Future<bool> failed = SaveLoadHandler::requestSaveGame(true);
    // This request stays open when the one before it fails, and is completed by the next save that
    // succeeds.
    const Future<bool> waiting = SaveLoadHandler::requestSaveGame(false);
    play(6);
    EXPECT_EQ(keyOf(failed.exception()), "Exception_FailedToSave");
    EXPECT_EQ(log.exceptions().size(), 1u);
    EXPECT_FALSE(waiting.isCompleted());
    EXPECT_THAT(uploads, ElementsAre(1, 2));
    // The second failure in a row: the player is told which file the disk refuses, and why.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], testing::HasSubstr("temp"));
    EXPECT_THAT(told[0], testing::HasSubstr("(a folder is in its place)"));

    mendDisk();
    autoSave.SaveLocal();
    frame();
    EXPECT_TRUE(waiting.value());
    EXPECT_EQ(onDisk(), 2);

    // Once for each run of failures: those after the first success are told of once more.
    breakDisk();
    // Three failures make one run and one message. The full disk that follows fails the timer's
    // save too, but with no success in between it belongs to the same run, so the total stays at
    // 2.
    for (int failure = 0; failure < 3; ++failure) {
        autoSave.SaveLocal();
        play(1);
    }
    mendDisk();
    fillDisk();
    play(100);
    EXPECT_EQ(told.size(), 2u);
    // Their futures were dropped, as the timer's are, but each failure was handled: logged, and told of.
    EXPECT_THAT(log.warnings(), testing::Not(testing::Contains(testing::HasSubstr("Unhandled Promise Failure"))));
}

TEST_F(AutoSaveTest, NothingIsSavedFromAResetUntilTheProfileIsWholeAgain) {
    addToken();
    autoSave.SaveLocal();
    frame();

    // From the reset on, a save answers false at once. Returning to battle is not enough while the
    // clock is not synchronised, and a pause writes nothing either: the disk keeps the 1 from
    // before.
    goTo(GameState::ResetUser);
    EXPECT_FALSE(autoSave.SaveLocal().value());
    SynchronizedTime::setInitialized(false);
    goTo(GameState::Battle);
    EXPECT_FALSE(autoSave.SaveLocal().value());
    autoSave.pause(true);
    EXPECT_EQ(onDisk(), 1);

    // A failed synchronisation ends the wait too, and a later attempt does not begin it again.
    SynchronizedTime::setInitialized(true);
    SynchronizedTime::setInitialized(false);
    const Future<bool> saved = autoSave.SaveLocal();
    frame();
    EXPECT_TRUE(saved.value());
}

TEST_F(AutoSaveTest, AnAdoptedProfileSurvivesAStoppedThreadAPauseAndTheFormerProgress) {
    autoSave.cloudsavePref = true;
    addToken();
    // The second save leaves the former progress on its way to disk and cloud. Stopping the thread
    // then makes sure that the adoption below has to work without one that is already running.
    autoSave.Save();
    frame();
    autoSave.Save();
    BackgroundWork::waitUntilFinished(std::chrono::seconds(60));
    SaveLoadHandler::stopSaveThread();

    const Future<bool> adopted = SaveLoadHandler::requestSaveGame(cloudCopy(), false);
    // Until the adopted profile is loaded, the game in memory is still the former one. Saving it
    // is refused, and the pause writes the adopted 77 instead of the 1 in play.
    EXPECT_FALSE(autoSave.Save(true).value());
    autoSave.pause(true);
    EXPECT_EQ(onDisk(), 77);

    // Past the timer's interval and the upload batch: neither may bring the former progress back
    // to the disk or the cloud.
    play(100);
    EXPECT_TRUE(adopted.value());
    EXPECT_EQ(onDisk(), 77);
    EXPECT_THAT(uploads, ElementsAre());

    // Loading puts the adopted profile into play, and from then on saves and uploads work again.
    SaveLoadHandler::LoadFromLocalData();
    autoSave.Save(true);
    play(0.1);
    EXPECT_THAT(uploads, ElementsAre(77));
}

TEST_F(AutoSaveTest, AfterAFailedAdoptionOnlyThePlayerOverwritesTheCloud) {
    autoSave.cloudsavePref = true;
    addToken();
    frame();
    breakDisk();
    const Future<bool> adopted = SaveLoadHandler::requestSaveGame(cloudCopy(), false);
    frame();
    EXPECT_TRUE(adopted.isFailure());

    mendDisk();
    // After the failed adoption the game goes on saving to disk, but uploads are held, even for a
    // forced save, so the cloud copy is not replaced unasked.
    autoSave.Save(true);
    play(100);
    EXPECT_EQ(onDisk(), 1);
    EXPECT_THAT(uploads, ElementsAre());

    // This call, unlike Save(true), releases the hold and uploads.
    autoSave.SaveLocalAndCloud(true);
    play(0.1);
    EXPECT_THAT(uploads, ElementsAre(1));
    EXPECT_FALSE(autoSave.uploadsHeld);
}

TEST(CloudSaveQueueTest, SendsTheFirstOfTheNewestOneAtATimeAndFailsABatchAsAWhole) {
    std::vector<std::string> sent;
    Promise<bool> upload;
    CloudSaveQueue queue([&](const std::string& saveData) {
        sent.push_back(saveData);
        // Each upload gets a fresh promise, so the test settles exactly the one sent last.
        upload = {};
        return upload.future();
    });
    const auto push = [&](std::string text, int minute) {
        const Promise<bool> promise;
        queue.push({std::move(text), DateTime(2030, 1, 1, 10, minute), promise});
        return promise.future();
    };

    // b and c share the newest time, 10:05, and b was pushed first, so b is sent. Its success
    // answers true for b alone; a and c were never sent and answer false.
    const Future<bool> a = push("a", 0), b = push("b", 5), c = push("c", 5);
    queue.uploadNewest();
    const Future<bool> d = push("d", 6), e = push("e", 7);
    // Sends nothing while b is under way; d and e wait for the next call.
    queue.uploadNewest();
    EXPECT_THAT(sent, ElementsAre("b"));
    upload.resolve(true);
    EXPECT_THAT((std::array{a.value(), b.value(), c.value()}), ElementsAre(false, true, false));

    queue.uploadNewest();
    upload.reject("offline");
    // The failed batch is gone from the queue, so this call has nothing to send. d fails along
    // with e, although only e was sent.
    queue.uploadNewest();
    EXPECT_THAT(sent, ElementsAre("b", "e"));
    EXPECT_TRUE(d.isFailure() && e.isFailure());
}

}  // namespace
}  // namespace Kestin::Orvale
