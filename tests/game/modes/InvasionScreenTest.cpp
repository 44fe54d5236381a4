#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionService.h"
#include "game/modes/invasion/screens/InvasionShopUI.h"
#include "game/modes/invasion/screens/InvasionUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Products.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/ui/core/UIRouter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Kestin::Orvale {
namespace {

class InvasionScreenTest : public GameFixture {
protected:
    InvasionScreenTest() {
        // The shop's rows for money ask the store for their prices once it is ready; this one never is.
        installStore(0.99);
        ConfirmationPopupUIPanel::instance().initialize("UI/Popup/confirmation_popup_panel");
        LoadingPopupUIPanel::instance().initialize(LoadingPopupUIPanel::templatePath);
        screen().initialize("UI/Invasion/invasion_panel");
        LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    }
    // A test may have the board asked of a service of its own, which dies with it.
    ~InvasionScreenTest() override { InvasionController::instance().useService(InvasionService::instance()); }

    static InvasionUIPanel& screen() { return InvasionUIPanel::instance(); }

    /// A directory where the save writes its next copy, so that the write fails.
    void blockTheSave() const {
        std::filesystem::create_directories(dataDirectory.path() / "temp");
        std::ofstream(dataDirectory.path() / "temp" / "keep") << "x";
    }
};

TEST_F(InvasionScreenTest, AnAcceptedNameOpensTheHelpPagesOnceSaved) {
    screen().onDisplayNameAccepted("Lanternjack");
    frame();
    frame();
    EXPECT_EQ(StatisticController::instance().getStatistic(StatisticController::USERNAME), "Lanternjack");
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_EQ(screen().currentView(), InvasionUIState::tutorial);
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance().enabled());
}

// The name is the backend's already: a save that fails must neither leave the busy popup up for good nor pass for a
// success.
TEST_F(InvasionScreenTest, AFailedSaveAfterAnAcceptedNameStillOpensTheHelpPagesAndTellsTheFailure) {
    blockTheSave();
    screen().onDisplayNameAccepted("Lanternjack");
    frame();
    // The failed write of the statistic parks the writer; the next automatic save wakes it for this one.
    (void)AutoSaveController::instance().Save();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_EQ(screen().currentView(), InvasionUIState::tutorial);
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance().enabled());
    EXPECT_THAT(log.warnings(), testing::Not(testing::Contains("saving worked")));
}

// Every visit of the board starts at its top, a moment after it opens, wherever the last visit left it: each one sends
// the list to its top once, when its rows have their height, whether or not a visit before did so.
TEST_F(InvasionScreenTest, TheLeaderboardOpensAtItsTop) {
    const RouteKey position{UIRouter::getRouteCode(UIRouter::getRouteCode(0, "leaderboard"), "scrollView"),
                            UIRouter::tokenize(BinderProperty::posY)};
    std::vector<float> sent;
    const Registration scrolls =
        screen().map()->monitorNewValue(position, [&](const Value& value) { sent.push_back(value.as<float>()); });
    sent.clear();  // where an earlier visit left it, if it was told at once
    for (std::size_t visit = 1; visit <= 2; ++visit) {
        screen().goToState(InvasionUIState::leaderboard);
        EXPECT_EQ(sent.size(), visit - 1) << "visit " << visit << " scrolled before its rows were laid out";
        play(0.2);
        EXPECT_EQ(sent, std::vector<float>(visit, 1.0f)) << "visit " << visit;
        EXPECT_EQ(screen().currentView(), InvasionUIState::leaderboard);
        screen().goToState(InvasionUIState::overview);
    }
}

// A board of three, and the player's own entry on it or not.
struct ScriptedBoard final : IInvasionService {
    Future<InvasionProtocol::GetInvasionResponse> GetInvasionData() override { return Futures::abort(); }
    Future<std::uint8_t> SubmitScore(std::uint8_t) override { return Futures::abort(); }
    Future<std::vector<InvasionProtocol::LeaderboardEntry>> GetLeaderboardPopulations(int) override {
        return Futures::success(
            std::vector<InvasionProtocol::LeaderboardEntry>{{"Maud", 0, 9}, {"Lanternjack", 1, 7}, {"Cobb", 2, 4}});
    }
    Future<std::optional<InvasionProtocol::LeaderboardEntry>> GetPlayerRanking() override {
        return Futures::success(own);
    }

    std::optional<InvasionProtocol::LeaderboardEntry> own;
};

// The player stands on the board once: marked in the list where it holds the player, or in a row of its own below it,
// which names no place while the player has none. The open places beneath a short board are no one's.
TEST_F(InvasionScreenTest, TheLeaderboardShowsThePlayerOnce) {
    struct Case {
        std::optional<InvasionProtocol::LeaderboardEntry> own;
        bool ownRowShown;
        int listPosition;
    };
    const Case cases[] = {
        {InvasionProtocol::LeaderboardEntry{"Lanternjack", 1, 7}, false, 1},
        {InvasionProtocol::LeaderboardEntry{"Lanternjack", 4, 2}, true, -1},
        {InvasionProtocol::LeaderboardEntry{"Lanternjack", 140, 2}, true, -1},
        {std::nullopt, true, -1},
    };
    ScriptedBoard board;
    InvasionController::instance().useService(board);
    for (const Case& c : cases) {
        board.own = c.own;
        InvasionController::instance().RefreshLeaderboard(true);
        screen().goToState(InvasionUIState::leaderboard);
        frame();
        const InvasionLeaderboardUI& view = screen().leaderboardView();
        EXPECT_EQ(view.ownRowShown(), c.ownRowShown) << "rank " << (c.own ? c.own->position + 1 : -1);
        EXPECT_EQ(view.ownListPosition(), c.listPosition) << "rank " << (c.own ? c.own->position + 1 : -1);
        EXPECT_EQ(view.rowCount(), 6) << "three entries and the places open down to the sixth";
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The badge shop

// The help and the shop speak of the badges by the name that the purse gives them, in every language. That name opens
// a sentence in the purse and may stand inside one elsewhere, so its first letter may differ in case.
TEST_F(InvasionScreenTest, TheHelpAndTheShopCallTheBadgesByTheirName) {
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), ZuEngine::toLowerAscii);
        return text;
    };
    const LocalizationInfoManager& texts = LocalizationInfoManager::instance();
    for (const LanguageColumn& language : LanguageColumn::all()) {
        std::string name = texts.at("Item_Currency_InvasionToken").*language.text;
        const auto firstLetter =
            std::ranges::find_if(name.begin() + 1, name.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
        name = lower(std::string(firstLetter, name.end()));
        for (const char* key : {"InvasionUI_HelpRewardText", "InvasionUI_ShopIntro"})
            EXPECT_THAT(lower(texts.at(key).*language.text), testing::HasSubstr(name))
                << language.languageKey << ": " << key;
    }
}

std::vector<const ProductInfo*> products(std::initializer_list<const char*> ids) {
    std::vector<const ProductInfo*> rows;
    for (const char* id : ids)
        rows.push_back(&ProductInfoManager::instance().at(id));
    return rows;
}

TEST_F(InvasionScreenTest, TheShopListsEachProductByItsFirstRewardAndHidesEmptyLists) {
    struct Case {
        const char* name;
        std::vector<const ProductInfo*> products;
        std::map<RewardType, int> rows;  // the kinds that are missing are hidden
    };
    const std::vector<Case> cases{
        {"the shipped shop",
         ProductInfoManager::instance().lookup(ProductCategory::Invasion),
         {{RewardType::Boost, 3},
          {RewardType::Chest, 2},
          {RewardType::Character, 3},
          {RewardType::NonConsumable, 1},
          {RewardType::Subscription, 1}}},
        {"agents and a brew, out of table order",
         products({"Invasion_Sol", "Invasion_Boost_x5", "Invasion_Brine"}),
         {{RewardType::Boost, 1}, {RewardType::Character, 2}}},
        // Gems are no invasion product, but a list for them does not exist: they must not land in another.
        {"a kind that has no list",
         products({"Gems_250", "Subscription_DoubleInvasionToken"}),
         {{RewardType::Subscription, 1}}},
        {"nothing", {}, {}},
    };
    for (const auto& [name, shown, rows] : cases) {
        const InvasionShopUI shop([] {}, shown);
        for (const RewardType kind : {RewardType::Boost, RewardType::Chest, RewardType::Character,
                                      RewardType::NonConsumable, RewardType::Subscription}) {
            const auto expected = rows.find(kind);
            EXPECT_EQ(shop.rowCount(kind), expected == rows.end() ? 0 : expected->second)
                << name << ", " << toText(kind);
            EXPECT_EQ(shop.listShown(kind), expected != rows.end()) << name << ", " << toText(kind);
        }
    }
    const auto groups = InvasionShopUI::group(products({"Invasion_Sol", "Invasion_Boost_x5", "Invasion_Brine"}));
    EXPECT_EQ(groups.at(RewardType::Character), products({"Invasion_Sol", "Invasion_Brine"}));
}

// A banner's price reads as every other cost button's: one of nothing is "Free", never a bare "0".
TEST_F(InvasionScreenTest, ABannerTellsItsPriceAndAPriceOfNothingIsFree) {
    for (const auto& [price, shown] : {std::pair{"Currency(InvasionToken,0)", "Free"},
                                       {"Currency(InvasionToken,250)", "<sprite name=currency_InvasionToken>250"}}) {
        const ProductInfo product = pricedAt(ProductInfoManager::instance().at("Invasion_Brine"), price);
        const InvasionShopBannerElement banner(product);
        EXPECT_EQ(banner.getProperty("cost").toString(), shown) << price;
    }
}

// A price in badges is on a grey button while the badges cannot pay it, and on a ready one as soon as they can; a price
// in money is the store's to tell.
TEST_F(InvasionScreenTest, TheShopsPricesAreGreyWhileTheBadgesCannotPay) {
    const InvasionShopUI shop([] {}, products({"Invasion_Boost_x5", "Invasion_Boost_x10", "Invasion_Chest_Rare",
                                               "Invasion_Brine", "Subscription_DoubleInvasionToken"}));
    using Paid = std::vector<bool>;
    EXPECT_EQ(shop.affordable(RewardType::Boost), (Paid{false, false}));
    EXPECT_EQ(shop.affordable(RewardType::Chest), Paid{false});
    EXPECT_EQ(shop.affordable(RewardType::Character), Paid{false});
    EXPECT_EQ(shop.affordable(RewardType::Subscription), Paid{});
    grant("Currency(InvasionToken,150)");
    EXPECT_EQ(shop.affordable(RewardType::Boost), (Paid{true, true}));
    EXPECT_EQ(shop.affordable(RewardType::Chest), Paid{true});
    EXPECT_EQ(shop.affordable(RewardType::Character), Paid{false});
}

class InvasionShopPurchaseTest : public InvasionScreenTest {
protected:
    InvasionShopPurchaseTest() {
        ConfirmPurchasePopupUIPanel::instance().initialize("UI/Shop/confirmation_purchase_panel");
        // Where the game's content is open, as an earlier test in the process may have left it, the hired agent is
        // shown in this popup.
        ConfirmReceiveInventoryPopupUIPanel::instance().initialize(
            "UI/Popup/confirmation_receive_inventory_popup_panel");
        LoadingPopupUIPanel::instance().hidePanel();
        frame();
    }

    /// Taps the agent's banner and confirms.
    static void buy(InvasionShopBannerElement& banner) {
        banner.onClicked();
        frame();
        ASSERT_TRUE(ConfirmPurchasePopupUIPanel::instance().enabled());
        ConfirmPurchasePopupUIPanel::instance().onConfirmClick();
        for (int frames = 0; frames < 3; ++frames)
            frame();
    }

    static int agents() { return InventoryController::instance().agentMap()->Count(); }
    static BigInteger badges() { return InventoryController::instance().getCurrency(CurrencyType::InvasionToken); }
};

// A price that the badges cannot pay is not asked about: the tap tells at once what is missing.
TEST_F(InvasionShopPurchaseTest, TooFewBadgesHideTheBusyPopupAndTellWhy) {
    grant("Currency(InvasionToken,100)");
    const int before = agents();
    InvasionShopBannerElement brine(ProductInfoManager::instance().at("Invasion_Brine"));  // 250 badges
    brine.onClicked();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_FALSE(ConfirmPurchasePopupUIPanel::instance().enabled());
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    ASSERT_TRUE(ConfirmationPopupUIPanel::instance().enabled());
    EXPECT_THAT(ConfirmationPopupUIPanel::instance().getProperty("message", std::string()),
                testing::HasSubstr("Watch Badges"));
    EXPECT_EQ(badges(), BigInteger(100));
    EXPECT_EQ(agents(), before);
    EXPECT_EQ(ShopController::instance().getProductPurchasedCount("Invasion_Brine"), 0);
}

TEST_F(InvasionShopPurchaseTest, EnoughBadgesHireTheAgent) {
    grant("Currency(InvasionToken,300)");
    const int before = agents();
    InvasionShopBannerElement brine(ProductInfoManager::instance().at("Invasion_Brine"));
    buy(brine);
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance().enabled())
        << ConfirmationPopupUIPanel::instance().getProperty("message", std::string());
    EXPECT_EQ(badges(), BigInteger(50));
    EXPECT_EQ(agents(), before + 1);
}

// Declining buys nothing and shows nothing: only a failure is told.
TEST_F(InvasionShopPurchaseTest, ADeclinedPurchaseTellsNothing) {
    grant("Currency(InvasionToken,300)");
    InvasionShopBannerElement brine(ProductInfoManager::instance().at("Invasion_Brine"));
    brine.onClicked();
    frame();
    ConfirmPurchasePopupUIPanel::instance().onBackClick();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_FALSE(LoadingPopupUIPanel::instance().enabled());
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance().enabled());
    EXPECT_EQ(badges(), BigInteger(300));
}

}  // namespace
}  // namespace Kestin::Orvale
