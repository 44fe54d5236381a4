/*
 * Fills a list of labelled commands once, in onStart, and from then on draws it in onGui as a grid
 * of buttons that run their command when clicked. The place of a command in the list is also its
 * cell in the grid, so the order of the add calls is the order on screen. Sizes are scaled from a
 * base screen of 257 by 456 pixels. Commands look up the controllers and tables they need when
 * they are clicked, not when they are added.
 */
#include "game/flow/debug/DebugButtonController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/progression/tv/TVDropController.h"
#include "game/shop/products/screens/FirstPurchaseGiftPopupPanel.h"
#include "game/shop/products/screens/NotEnoughCostPopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"

#include <cmath>
#include <filesystem>

namespace Kestin::Orvale {
namespace {

// Set by CreateInstance, which tests it so that a second call makes no second overlay.
Handle<DebugButtonController> overlay;

/// Granted with the received-items popup, which then shows them.
void grantShown(const std::vector<RewardPtr>& rewards) {
    (void)RewardDispatcher::dispatch(rewards, true);
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

// The false keeps these rewards out of the popup, so no showQueue follows. It serves the commands
// that grant a reward for many rows of a table at once.
void grantSilently(const std::vector<RewardPtr>& rewards) {
    (void)RewardDispatcher::dispatch(rewards, false);
}

// Hands the held stack itself to consumeStackable, so the amount asked for is the amount held. A
// token the player has none of is not in the map, and nothing happens.
void clearTokens(TokenType token) {
    InventoryController& inventory = InventoryController::instance();
    const auto held = inventory.getStackableMap(StackableType::Token)->TryGetValue(TokenItem::genKey(token));
    if (!held)
        return;
    const auto consumed = inventory.consumeStackable(**held);
    if (consumed.hasException())
        Logging::logException(consumed.exception());
}

// Empties the data directory but leaves the directory itself in place. The error codes are not
// read: an entry that cannot be removed is passed over, and the quit still follows.
void deleteDataAndQuit() {
    const std::filesystem::path& data = Application::persistentDataPath();
    std::error_code failed;
    if (std::filesystem::exists(data, failed)) {
        for (const auto& entry : std::filesystem::directory_iterator(data, failed))
            std::filesystem::remove_all(entry.path(), failed);
    }
    Application::quit();
}

}  // namespace

REGISTER_COMPONENT(DebugButtonController);
REGISTER_COMPONENT(SceneSkeletonAnim);
// These are the methods that a scene's controls call, so the names here have to follow any
// renaming in the class.
REGISTER_METHODS(SceneSkeletonAnim, MonsterSpawn, MonsterDie, AgentIdle, AgentAttack);

void DebugButtonController::CreateInstance() {
    if (overlay)
        return;
    SceneObject& object = SceneObject::create("_DebugButtonController");
    object.keepAcrossScenes();
    overlay = object.addComponent<DebugButtonController>();
}

// The base size is also the smallest: a screen 514 wide gives 514 / 257 * 80 = 160, while one 200
// wide would give about 62 and so stays at 80.
float DebugButtonController::buttonWidth(float screenWidth) {
    return std::max(_buttonWidth, screenWidth / baseScreenWidth * _buttonWidth);
}

// Scaled by the height alone, so a tall screen gets taller buttons but no wider ones: 912 high
// gives 52.
float DebugButtonController::buttonHeight(float screenHeight) {
    return std::max(_buttonHeight, screenHeight / baseScreenHeight * _buttonHeight);
}

// The side of the square "D" button, used for its height too. A screen 514 wide gives 54.
float DebugButtonController::debugButtonWidth(float screenWidth) {
    return std::max(_debugButtonWidth, screenWidth / baseScreenWidth * _debugButtonWidth);
}

// The extra distance that lifts the "D" button off the bottom edge, 70 on a screen 912 high.
float DebugButtonController::debugButtonOffset(float screenHeight) {
    return std::max(_debugButtonOffsetY, screenHeight / baseScreenHeight * _debugButtonOffsetY);
}

// Unlike the button sizes this has no lower bound, so text goes on shrinking on a screen narrower
// than 257. A base of 12 gives 24 at a width of 514.
int DebugButtonController::GetScaledFontSize(float screenWidth, int base) {
    return static_cast<int>(
        std::nearbyint(screenWidth / baseScreenWidth * static_cast<float>(base)));  // halves to even
}

// Fills the rows from left to right. On a screen of 514 by 912 a button is 160 by 52 and three fit
// in a row, so index 4 falls in row 1, column 1, at x = 160 + 10 and y = 52. The padding moves the
// whole grid right and does not separate the buttons.
Rect DebugButtonController::buttonArea(int index, float screenWidth, float screenHeight) {
    const float width = buttonWidth(screenWidth);
    const float height = buttonHeight(screenHeight);
    // Both widths are cut to whole pixels before dividing. A screen narrower than one button would
    // give 0 columns, and the next line would divide by zero, hence the lower bound of 1.
    const int columns = std::max(1, static_cast<int>(screenWidth) / static_cast<int>(width));
    const int row = index / columns;
    const int column = index - row * columns;
    return {width * static_cast<float>(column) + padding, height * static_cast<float>(row), width, height};
}

// A zero _currencyValue counts as not set, and the amount is then parsed from the string at each
// call. The string's default, a 1 followed by 125 zeros, is far beyond the built-in integer types,
// so the amount has to stay a BigInteger.
BigInteger DebugButtonController::currencyValue() const {
    return _currencyValue != 0 ? _currencyValue : BigInteger::parse(currencyValueString);
}

// Has to run once only, as each call of the two methods appends its commands again. The reward
// commands come first and so take the upper cells.
void DebugButtonController::onStart() {
    GuiOverlay::onStart();
    addRewardCommands();
    addOtherCommands();
}

void DebugButtonController::add(std::string label, std::function<void()> action) {
    topMidButtons.push_back({std::move(label), std::move(action)});
}

// The lambdas that capture this are stored in a member of the same object, so they do not outlive
// it. They read the amounts at the click, and a changed field counts from the next click on.
void DebugButtonController::addRewardCommands() {
    add("+Soft", [this] {
        std::vector<RewardPtr> rewards;
        for (CurrencyType currency : CurrencyHelper::SoftCurrencyTypes)
            rewards.push_back(std::make_shared<CurrencyReward>(currency, currencyValue()));
        grantShown(rewards);
    });
    add("Reset Soft", [] {
        InventoryController& inventory = InventoryController::instance();
        for (CurrencyType currency : CurrencyHelper::SoftCurrencyTypes) {
            // Consumes exactly the balance held, one currency at a time. A failure is logged and
            // the loop goes on with the next currency.
            const auto consumed = inventory.consumeCurrency(currency, inventory.getCurrency(currency));
            if (consumed.hasException())
                Logging::logException(consumed.exception());
        }
    });
    add("+Hard", [] { grantShown({std::make_shared<TokenReward>(TokenType::HardCurrency, 1'000'000'000)}); });
    add("+Mythical Hard", [] { grantShown({std::make_shared<TokenReward>(TokenType::MythicalHard, 1'000'000)}); });
    add("Reset Hard", [] { clearTokens(TokenType::HardCurrency); });
    add("Reset MythicalHard", [] { clearTokens(TokenType::MythicalHard); });
    add("+Gacha Tickets", [] { grantShown({std::make_shared<TokenReward>(TokenType::GachaTicket, 100)}); });
    add("+Golden Tickets", [] { grantShown({std::make_shared<TokenReward>(TokenType::GoldenTicket, 100)}); });
    // Parses the string directly, so _currencyValue has no influence here, unlike in "+Soft".
    add("+Invasion Token", [this] {
        grantShown(
            {std::make_shared<CurrencyReward>(CurrencyType::InvasionToken, BigInteger::parse(currencyValueString))});
    });
    add("+Boosts", [] {
        grantShown({std::make_shared<BoostReward>(2, 5, 1), std::make_shared<BoostReward>(5, 5, 1),
                    std::make_shared<BoostReward>(10, 5, 1)});
    });
    add("+Instant Cash", [] { grantShown({std::make_shared<InstantCashReward>(60, 1)}); });
    add("+100 Wild Souls", [] {
        // One reward of 100 for each content from 0 to 6, seven in all. They are dispatched one by
        // one, and the popup is opened once, after the last.
        for (int content = 0; content <= 6; ++content)
            (void)RewardDispatcher::dispatch(std::make_shared<AgentSoulReward>(SoulType::General, content, 100), true);
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    });
    add("+Chest", [] {
        std::vector<RewardPtr> chests;
        for (ChestTier tier : {ChestTier::Legendary, ChestTier::Uncommon, ChestTier::Normal, ChestTier::Rare})
            chests.push_back(std::make_shared<ChestReward>(tier, 1));
        grantShown(chests);
    });
    add("+Accessory", [] {
        std::vector<RewardPtr> accessories;
        for (const AccessoryInfo* accessory : AccessoryInfoManager::instance().allValues())
            accessories.push_back(std::make_shared<AccessoryReward>(accessory->id, 10));
        grantSilently(accessories);
    });
    add("+Research Currency", [this] {
        for (CurrencyType currency : CurrencyHelper::ResearchCurrencyTypes) {
            (void)RewardDispatcher::dispatch(
                std::make_shared<CurrencyReward>(currency, BigInteger::parse(currencyValueString)), true);
        }
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    });
    // Captures nothing, so the two commands below can keep copies of it after this method has
    // returned. With false it leaves out the agents whose awaken is not 0.
    const auto agents = [](bool awakenedToo) {
        std::vector<RewardPtr> rewards;
        for (const AgentInfo* agent : AgentInfoManager::instance().allValues()) {
            if (awakenedToo || agent->awaken == 0)
                rewards.push_back(std::make_shared<CharacterReward>(CharacterType::Agent, agent->id));
        }
        grantSilently(rewards);
    };
    add("+non-awaken towers", [agents] { agents(false); });
    add("All towers", [agents] { agents(true); });
    add("+Souls", [this] {
        std::vector<RewardPtr> souls;
        for (const AgentInfo* agent : AgentInfoManager::instance().allValues()) {
            // Souls are keyed by the agent's index, whereas the character rewards above use its
            // id. The two must not be swapped.
            if (agent->awaken == 0)
                souls.push_back(std::make_shared<AgentSoulReward>(SoulType::Specific, agent->index, soulCount));
        }
        grantSilently(souls);
    });
}

void DebugButtonController::addOtherCommands() {
    // Returns an action that holds the state by value, so it stays valid once goTo itself is gone.
    const auto goTo = [](GameState state) { return [state] { GameStateMachine::instance().goToState(state); }; };
    add("Drop TV", [] { TVDropController::instance().drop(); });
    add("AFK", goTo(GameState::UI_PowerSaving));
    add("RESET", goTo(GameState::ResetUser));
    add("Delete data & exit", deleteDataAndQuit);
    add("Reset Daily Limit", [] { Logging::log("The daily limits refill at midnight; nothing to reset."); });
    add("Force Save", [] { AutoSaveController::instance().Save(true); });
    // Nothing waits for the call: a failure ends up as a warning in the log, and a success shows
    // nothing.
    add("Gen Dev Invasion", [] {
        PlayFabController::instance()
            .executeCloudFunction("generateDevelopmentInvasion", "")
            .onFailure([](const std::exception_ptr& failure) { Logging::logWarning(describe(failure)); });
    });
    add("Show First Purchase Gift", [] {
        FirstPurchaseGiftPopupPanel::instance().inquire(ProductDisplayinfoManager::instance().at("Gift_FirstPurchase"));
    });
    add("Show Not Enough Token", [] {
        NotEnoughCostPopupUIPanel::instance().inquire(std::make_shared<TokenCost>(TokenType::HardCurrency, 100));
    });
}

void DebugButtonController::onGui() {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // Rebuilt on every pass, so the text follows a resized window as the button areas do.
    guiStyle = {.fontSize = GetScaledFontSize(width, buttonFontSize), .textColor = Color{1, 1, 1, 1}};

    if (debugMode) {
        // By index: a command may add to or change the list.
        for (std::size_t i = 0; i < topMidButtons.size(); ++i) {
            // One call both draws the button and tells whether it was clicked.
            if (button(buttonArea(static_cast<int>(i), width, height), topMidButtons[i].functionName, guiStyle)) {
                // Copied before it runs: a command that adds to the list may make the vector
                // reallocate, which would destroy the function while it is executing.
                const std::function<void()> action = topMidButtons[i].action;
                action();
            }
        }
    }
    // Drawn whether the grid is open or not, since it also closes it. On a screen of 514 by 912
    // the side is 54 and the offset 70, which puts it at x = 450, y = 778. The grid has been
    // handled by then, so a click shows on the next pass.
    const float side = debugButtonWidth(width);
    if (button({width - side - padding, height - side - padding - debugButtonOffset(height), side, side}, "D",
               guiStyle))
        debugMode = !debugMode;
}

}  // namespace Kestin::Orvale
