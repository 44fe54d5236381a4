/*
 * Tests of account and save features through the calls their screens make: adopting a profile,
 * redeeming and making coupons, power saving, sign-in icons, world statistics and the rating
 * popup. Tests that need a running game derive from GameFixture and reach state through controller
 * singletons, while pure functions are checked with plain TEST tables. Calls that can fail return
 * a Validation or Future, so a test checks the outcome first and then reads the error's key with
 * keyOf. Many checks also make sure that a refused call left nothing behind.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/persistence/appstore/screens/RatingPopupUIPanel.h"
#include "game/persistence/coupons/admin/CouponSceneController.h"
#include "game/persistence/login/screens/PlatformButtonElement.h"
#include "game/persistence/options/screens/OptionUIPanel.h"
#include "game/persistence/options/screens/RedeemCouponPopupUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/save/screens/ProfileAdoption.h"
#include "game/persistence/statistics/screens/StatisticsPopupUIPanel.h"
#include "game/progression/tv/MiscDataController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/web/WebRequestClient.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;

// Hard currency is a token, kept as a stackable item under a generated key, so its balance comes
// from the stackables.
int gems() {
    return InventoryController::instance().getStackableAmount(TokenItem::genKey(TokenType::HardCurrency));
}

/// The game restarts into an adopted profile only once it is on this device's disk.
class ProfileAdoptionTest : public GameFixture {
protected:
    ProfileAdoptionTest() { AutoSaveController::instance().init(); }

    /// The outcome of writing a cloud copy as this device's save.
    Validation<bool> adopt(bool toCloud) {
        // The future is read only after play has moved past the upload interval. By then it has to
        // be settled, because whatever is not a success is turned into a failure from its
        // exception.
        const Future<bool> saved = SaveLoadHandler::requestSaveGame(ProfileData(), toCloud);
        play(AutoSaveController::uploadInterval + 1);
        return Validation<bool>(saved.isSuccess() ? Validation<bool>::success(saved.value())
                                                  : Validation<bool>::failure(saved.exception()));
    }

    void breakDisk(const char* with) const {
        // The string_view makes this a comparison of text; two const char pointers would compare
        // addresses. "full" turns temp into a link to /dev/full, where Linux refuses writes for
        // lack of space. Any other word puts a directory in the place of the file, which cannot be
        // opened for writing.
        if (std::string_view(with) == "full")
            std::filesystem::create_symlink("/dev/full", dataDirectory.path() / "temp");
        else
            std::filesystem::create_directory(dataDirectory.path() / "temp");
    }
};

TEST_F(ProfileAdoptionTest, AProfileThatCannotBeWrittenKeepsTheGameGoing) {
    breakDisk("full");
    const Validation<bool> full = adopt(false);
    // The key is asserted first, so that the restart question is only put to the failure this test
    // is about.
    ASSERT_EQ(keyOf(full.exception()), "Exception_DiskFull");
    EXPECT_FALSE(ProfileAdoption::restartsAfter(full));
    log.clear();
}

TEST_F(ProfileAdoptionTest, AFailedWriteKeepsTheGameGoing) {
    breakDisk("directory");
    const Validation<bool> failed = adopt(false);
    ASSERT_EQ(keyOf(failed.exception()), "Exception_FailedToSave");
    EXPECT_FALSE(ProfileAdoption::restartsAfter(failed));
    log.clear();
}

TEST_F(ProfileAdoptionTest, OnlyAFailedUploadStillRestarts) {
    // The local write is left intact and only the upload fails, which separates this case from the
    // two disk failures above.
    SaveLoadHandler::setUploader([](const std::string&) { return Futures::failure<bool>("The cloud is down"); });
    const Validation<bool> uploaded = adopt(true);
    ASSERT_EQ(keyOf(uploaded.exception()), "The cloud is down");
    EXPECT_TRUE(ProfileAdoption::restartsAfter(uploaded));
    // Without the cloud the restart is expected too, although the failing uploader is still
    // installed.
    EXPECT_TRUE(ProfileAdoption::restartsAfter(adopt(false)));
    log.clear();
}

class CouponTest : public GameFixture {
protected:
    // Declared before popup, so the vector exists before the callback can append to it and is
    // destroyed after the registration.
    std::vector<std::string> queued;
    Registration popup = RewardDispatcher::onEnqueued().register_(
        [this](const RewardPtr& reward, bool) { queued.push_back(reward->encode()); });
};

TEST_F(CouponTest, ARewardThatCannotBeReadGrantsNothingAtAll) {
    // The readable reward comes first on purpose: paying one by one would leave 100 gems before
    // the second is refused. A balance of 0 shows that the whole list is checked before anything
    // is paid.
    const auto refused = RedeemCouponPopupUIPanel::grant({"Token(HardCurrency,100)", "Currency(Soft9,100)"});
    EXPECT_TRUE(refused.hasException());
    EXPECT_EQ(gems(), 0);
    EXPECT_THAT(queued, ElementsAre());

    const auto granted = RedeemCouponPopupUIPanel::grant({"Token(HardCurrency,100)"});
    EXPECT_FALSE(granted.hasException());
    EXPECT_EQ(gems(), 100);
    // The vector gathers over both calls, so a single entry also shows that the refused list
    // queued nothing.
    EXPECT_THAT(queued, ElementsAre("Token(HardCurrency,100)"));
}

TEST(CouponAdminTest, ChecksEachLineForAKindOfRewardAndAWholeAmount) {
    const struct {
        const char* text;
        // No value means that every line is right. An empty string is a different answer: the
        // wrong line is itself blank.
        std::optional<std::string> wrong;
    } cases[] = {
        {"Currency(Soft0,100)", std::nullopt},
        {"  currency(Soft0,100)\nToken(HardCurrency,5)\n\n", std::nullopt},  // any case; the whole text is trimmed
        {"Currency(Soft0,2147483647)", std::nullopt},
        {"Currency(Soft0,2147483648)", "Currency(Soft0,2147483648)"},
        {"Currency(Soft0,100)\n\nToken(HardCurrency,5)", ""},  // a blank line in the middle
        {"Token(HardCurrency)", "Token(HardCurrency)"},
        {"Gift(HardCurrency,5)", "Gift(HardCurrency,5)"},
        {"Token(HardCurrency,five)", "Token(HardCurrency,five)"},
    };
    // The amount has to fit a signed 32-bit integer, so 2147483647 passes and 2147483648 is
    // returned as the wrong line. The text is streamed to tell which case failed.
    for (const auto& [text, wrong] : cases)
        EXPECT_EQ(CouponSceneController::firstWrongLine(CouponSceneController::splitRewards(text)), wrong) << text;
}

TEST(OptionScreenTest, PowerSavingGoesRoundItsCycleAndAnOddValueRejoinsIt) {
    // The pairs fit adding 5 and going back to 0 once the sum passes 10: 3 gives 8, while 7 would
    // give 12 and so gives 0.
    const std::pair<int, int> steps[] = {{0, 5}, {5, 10}, {10, 0}, {7, 0}, {3, 8}};
    for (const auto& [from, to] : steps)
        EXPECT_EQ(OptionUIPanel::nextPowerSave(from), to) << from;
}

TEST_F(CouponTest, WithoutAnOperatorTokenTheFormFailsAndDoesNotThrow) {
    ZuServerRequestClient::instance().setAuthorizationToken("");
    ServiceEndpoint::setDefaultAuthorizationToken("");
    const auto made =
        CouponSceneController::createPackage(ServiceEndpoint::ServiceMode::Development, "WELCOME1", false, {});
    // Nothing is played in between, so the refusal must already be in the returned future. Callers
    // handle it there and need no catch.
    ASSERT_TRUE(made.isFailure());
    EXPECT_EQ(keyOf(made.exception()), "NO_AUTHORIZATION_TOKEN");
}

TEST(PlatformButtonTest, OnlyTheFourSignInsWithPicturesHaveAnIcon) {
    EXPECT_EQ(PlatformButtonElement::_getOptionIcon(UserPlatform::FaceBook), "icon_platform_facebook");
    EXPECT_EQ(PlatformButtonElement::_getOptionIcon(UserPlatform::Apple), "icon_platform_apple");
    // A platform without a picture is an error for the caller, not an empty icon name.
    EXPECT_THROW(PlatformButtonElement::_getOptionIcon(UserPlatform::Android), ArgumentOutOfRangeException);
}

class StatisticsPopupTest : public GameFixture {};

TEST_F(StatisticsPopupTest, AWorldIsCountedOnlyOnceItIsOpenAndEveryFloorWithoutAnAgentIsIdle) {
    EXPECT_TRUE(StatisticsPopupUIPanel::worldStats().empty());  // before it has a record
    UserProfileController::instance().getWorldRecord("1");
    // World 2 gets a record as well but is not open, so the single entry below shows that a record
    // alone does not make a world count.
    UserProfileController::instance().getWorldRecord("2");
    const auto stats = StatisticsPopupUIPanel::worldStats();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].worldID, "1");
    EXPECT_EQ(stats[0].activeLevelCount, 0);
    // With no active floor the idle count must equal the total, whatever number of floors the
    // table gives the world.
    EXPECT_EQ(stats[0].idleLevelCount(), stats[0].totalLevelCount);
    EXPECT_EQ(stats[0].idleIncome.toString(), "0");
}

}  // namespace
}  // namespace Kestin::Orvale

namespace Kestin::Orvale {
namespace {

class RatingPopupTest : public GameFixture {
protected:
    // The thanks' boost goes to the popup of received items, which an earlier test in the process may have made.
    RatingPopupTest() {
        ConfirmReceiveInventoryPopupUIPanel::instance().initialize(
            "UI/Popup/confirmation_receive_inventory_popup_panel");
    }
};

TEST_F(RatingPopupTest, AnAnswerRecordsTheCalendarAndTheThanksGiveOneBoostOnce) {
    RatingPopupUIPanel& rating = RatingPopupUIPanel::instance();
    // The star is an index from zero, so 2 stands for the third star.
    rating.SetRatingStar(2);
    rating.OnSubmit(true);  // three stars: no review
    EXPECT_EQ(MiscDataController::instance().miscRecord.lastRatingIndex, 0);
    // Submitting the answer does not yet mark the rating as shown; that happens with the thanks,
    // after OnClickedOK.
    EXPECT_FALSE(MiscDataController::instance().miscRecord.shownRating);

    // The second click stands for a double tap. The amount of 1 below shows that it pays nothing
    // more.
    rating.OnClickedOK();
    rating.OnClickedOK();
    EXPECT_EQ(InventoryController::instance().getStackableAmount(BoostItem::genKey(2, 600)), 1);
    EXPECT_TRUE(MiscDataController::instance().miscRecord.shownRating);
    EXPECT_FALSE(MiscDataController::instance().canShowRatingPopup());
}

}  // namespace
}  // namespace Kestin::Orvale
