/*
 * Runs the character screen in three forms, for agents, bank managers and elevator managers, with
 * state holding the current one. Each show method sets that state first, then the assigned row,
 * the buttons and the sort bar, and ends in refreshSeq, which builds the list from the state, the
 * map's awaken and the chosen order. Sorted lists are cached for each such combination until a
 * user reset. Assigning goes through CharacterState, selling through InventoryController, and the
 * listeners that belong to one form are replaced or dropped as the form changes or the panel
 * hides.
 */
#include "game/characters/inventory/screens/CharacterUIPanel.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/inventory/screens/CharacterItemElement.h"
#include "game/characters/sorting/CharacterSortHelper.h"
#include "game/characters/sorting/SortGroupElement.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/effects/GainEffects.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr float scrollToTopDelay = 0.1f;  // seconds, so that the new rows have been laid out

/// With the picture of what it is paid in.
AgentPtr asAgent(const CharacterPtr& character) {
    // The cast is unchecked, so this may only be given characters of type Agent; getSortedSeq uses
    // it on the agent map alone.
    return std::static_pointer_cast<const AgentItem>(character);
}

}  // namespace

REGISTER_PANEL(CharacterUIPanel, "UI/Characters/character_panel");

CharacterUIPanel& CharacterUIPanel::instance() {
    // Allocated once and never destroyed, so no destructor of the panel runs at program exit, when
    // the controllers it listens to may already be gone.
    static auto& panel = *new CharacterUIPanel;
    return panel;
}

// Each form remembers its own order in sortingDict. The false means descending, so agents begin
// with the highest damage and managers with the most stars.
CharacterUIPanel::CharacterUIPanel()
    : characterList(attach<UISequence<CharacterItemElement>>("list")),
      assignedCharacter(attach<AssignedCharacterItemElement>("Assigned")),
      sortGroup(attach<SortGroupElement>("SortGroup")), sortingDict{
                                                            {CharacterType::Agent, {Sorting::DPS, false}},
                                                            {CharacterType::BankManager, {Sorting::STAR, false}},
                                                            {CharacterType::ElevatorManager, {Sorting::STAR, false}}} {
    cancelButton.setLeftClick([] { CharacterState::instance().physicalBackButton(); });
    hireButton.setLeftClick([this] { onHireClicked(); });
    hireFirstButton.setLeftClick([this] { onHireClicked(); });
    equipAllButton.setLeftClick([this] { equipAllTower(); });
    unequipButton.setLeftClick([this] { onUnequipClicked(); });
    unequipAllButton.setLeftClick([this] { onUnequipAllClicked(); });
    // The order is stored under the current form, so returning to that form restores it and
    // equipAllTower can use it from another form.
    sortGroup.setOnSort([this](Sorting sorting, bool ascending) {
        sortingDict[state.currentState()] = {sorting, ascending};
        refreshSeq();
    });
    onMapChangeReg = UserProfileController::instance().mapIDVar().explicitHandle(
        [this](const std::string& mapID) { onMapChanged(mapID); });
    // The damage order needs the accessories, which a reload brings in after the agents.
    GameStateMachine::instance().onResetUser([this] { forgetOrders(); }, nullptr);
    setEnabled(false);
}

// The map's awaken has to be set before a form is shown, because the hire price and the list both
// depend on it. Without a CharacterState::Param the panel keeps the form it had.
void CharacterUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    FrameTimeScheduler::Shared().addTask(scrollToTopDelay, [this] { scrollRect.scrollToTop(); });
    onMapChanged(UserProfileController::instance().mapID());
    // forgetOrders leaves the list without a sequence, and this builds it again even when no form
    // is asked for.
    if (!characterList.sequence())
        refreshSeq();

    const auto* asked = dynamic_cast<const CharacterState::Param*>(param.get());
    if (!asked)
        return;
    switch (asked->type) {
    case CharacterType::ElevatorManager: showElevatorManagerInventory(); break;
    case CharacterType::BankManager: showBankManagerInventory(); break;
    case CharacterType::Agent: {
        auto& profile = UserProfileController::instance();
        const FloorRecordPtr floor = profile.getFloorRecord(profile.mapID(), asked->floor);
        AgentPtr agent;
        // An id of 0 means that nobody is on the floor. The agent then stays null and the assigned
        // row is shown empty.
        if (floor && floor->characterID != 0)
            agent = InventoryController::instance().agentMap()->getOrDefault(floor->characterID);
        showAgentInventory(agent);
        break;
    }
    default: break;
    }
}

// These three listeners serve only a visible form, and the show methods set up again those that
// their form needs. The map listener stays, so the awaken is kept up to date while the panel is
// hidden.
void CharacterUIPanel::hidePanel() {
    AnimatedUIPanelElement::hidePanel();
    onGachaCountReg = nullptr;
    onAssignedCharacterUpdatedReg = nullptr;
    onCostEnoughChangedReg = nullptr;
}

// The forms

void CharacterUIPanel::showAgentInventory(const AgentPtr& agent) {
    state.setCurrentState(CharacterType::Agent);
    // Agents are not hired for a price on this screen, so a listener left by a manager form is
    // dropped.
    onGachaCountReg = nullptr;
    auto agents = InventoryController::instance().agentMap();
    // Called without a source, because agentMap holds AgentPtr and showAssigned watches a map of
    // CharacterPtr. The watch below has to come after this call, which clears
    // onAssignedCharacterUpdatedReg.
    showAssigned(agent, nullptr);
    onAssignedCharacterUpdatedReg = nullptr;
    if (agent)
        onAssignedCharacterUpdatedReg = agents->monitorNewValue(
            agent->itemID, [this](const AgentPtr& changed) { assignedCharacter.updateItem(changed); });
    // During a tutorial the player may not empty a slot, so both buttons are hidden.
    const bool tutorial = TutorialController::isActive();
    unequipAllButton.setEnabled(!tutorial);
    unequipButton.setEnabled(!tutorial && agent);
    updateHireManagerButton();
    offerClearing();
    setupSortButton();
    refreshSeq();
}

void CharacterUIPanel::showBankManagerInventory() {
    const auto bank = UserProfileController::instance().getBankRecord(UserProfileController::instance().mapID());
    showManagerInventory(CharacterType::BankManager, bank ? bank->characterId : 0);
}

void CharacterUIPanel::showElevatorManagerInventory() {
    const auto elevator =
        UserProfileController::instance().getElevatorRecord(UserProfileController::instance().mapID());
    showManagerInventory(CharacterType::ElevatorManager, elevator ? elevator->characterId : 0);
}

// Shared by both kinds of manager. An assignedId of 0, or one that is no longer in the map, shows
// an empty slot and hides the unequip button.
void CharacterUIPanel::showManagerInventory(CharacterType type, ItemID assignedId) {
    state.setCurrentState(type);
    const auto managers = InventoryController::instance().getCharacterMap(type, false);
    const CharacterPtr assigned = assignedId != 0 ? managers->getOrDefault(assignedId) : nullptr;
    showAssigned(assigned, managers);
    unequipButton.setEnabled(assigned != nullptr);
    // The price of a hire is read again whenever the gacha records change, for instance after a
    // hire made from this form.
    onGachaCountReg = GachaController::instance().gachaMap()->onAnyChange([this] { updateHireManagerButton(); });
    updateHireManagerButton();
    offerClearing();
    setupSortButton();
    refreshSeq();
}

// Shows the character and follows its later changes in source. The old listener is dropped first,
// so the row never follows the previous character; with a null character or source nothing is
// followed.
void CharacterUIPanel::showAssigned(const CharacterPtr& character, const MapPtr<ItemID, CharacterPtr>& source) {
    assignedCharacter.updateItem(character);
    onAssignedCharacterUpdatedReg = nullptr;
    if (character && source)
        onAssignedCharacterUpdatedReg = source->monitorNewValue(
            character->itemID, [this](const CharacterPtr& changed) { assignedCharacter.updateItem(changed); });
}

// Hiring

void CharacterUIPanel::updateHireManagerButton() {
    // Dropped before anything else, so that a manager's cost listener cannot grey out the hire
    // button once the agent form is shown.
    onCostEnoughChangedReg = nullptr;
    const CharacterType type = state.currentState();
    if (type == CharacterType::Agent) {
        hireButton.setInteractable(true);
        hireButton.setCurrentState(ActiveInactiveState::active);
        return;
    }
    const auto costs = GachaController::instance().getGachaCost(GachaID::get(type, mapAwakenState.currentState()), 1);
    // With no cost on offer, the price is left blank.
    const Value cost = costs.empty() ? Value(std::string()) : CostHandler::priceText(costs.front());
    hireButton.setProperty("cost", cost);
    hireFirstButton.setProperty("cost", cost);
    // Both hire buttons get the same treatment, because refreshSeq decides which of them the
    // player sees: the first one in an empty list, the usual one otherwise.
    const auto showAffordable = [this](bool enough) {
        for (StateButtonElement<ActiveInactiveState>* button : {&hireButton, &hireFirstButton}) {
            button->setInteractable(enough);
            button->setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        }
    };
    // Set once now for the present balance; the registration below passes on later changes.
    showAffordable(CostHandler::hasEnough(costs));
    onCostEnoughChangedReg = CostHandler::registerCostEnoughChange(costs, showAffordable);
}

void CharacterUIPanel::onHireClicked() {
    const CharacterType type = state.currentState();
    // Agents are drawn on their own screen, so the button only leads there. Managers are hired on
    // the spot.
    if (type == CharacterType::Agent) {
        GameStateMachine::instance().goToStateSafe(GameState::UI_Gacha);
        return;
    }
    const std::string gachaId = GachaID::get(type, mapAwakenState.currentState());
    auto& gacha = GachaController::instance();
    // The cost is asked for at the click and not taken from the button's text, so it is the price
    // of that moment.
    gacha.startGacha(gachaId, 1, gacha.getGachaCost(gachaId, 1)).onFailure([](const std::exception_ptr& failure) {
        ConfirmationPopupUIPanel::instance().showException(failure);
    });
}

// The list

void CharacterUIPanel::setupSortButton() {
    const CharacterType type = state.currentState();
    sortGroup.clearSorting();
    const bool agents = type == CharacterType::Agent;
    sortGroup.setSortEnable(Sorting::DPS, agents);
    sortGroup.setSortEnable(Sorting::LV, agents);
    const auto [sorting, ascending] = sortingDict.at(type);
    sortGroup.forceSetSorting(sorting, ascending);
}

void CharacterUIPanel::refreshSeq() {
    const CharacterType type = state.currentState();
    const SeqPtr<RowPtr> seq = getSortedSeq(type, mapAwakenState.currentState(), sortGroup.current());
    characterList.setSequence(seq);
    // Rows from the cache may carry prices and button states from an earlier visit.
    updateSellButtons();
    onEmptyReg = nullptr;
    // The listener is kept by the sequence that it looks at. A strong pointer in the capture would
    // make the sequence hold itself alive, so it is captured weakly and tested when called.
    const auto showEmptiness = [this, list = std::weak_ptr(seq), type] {
        const auto shown = list.lock();
        if (!shown)
            return;
        const bool empty = shown->Count() == 0;
        // The state is named for the list: inactive means that there are no rows and the card of
        // the missing character takes over.
        emptyState.setCurrentState(empty ? ActiveInactiveState::inactive : ActiveInactiveState::active);
        // Nothing to sort: the card that says who is missing takes the sort bar's place.
        sortGroup.setEnabled(!empty);
        // An empty list of managers offers its own hire button, with the price: one is enough.
        hireButton.setEnabled(type == CharacterType::Agent || !empty);
    };
    showEmptiness();
    onEmptyReg = seq->onAnyChange(showEmptiness);
    showWhoIsMissing(type);
}

void CharacterUIPanel::showWhoIsMissing(CharacterType type) {
    emptyKind.setCurrentState(type);
    if (type == CharacterType::Agent)
        return;
    const bool bankers = type == CharacterType::BankManager;
    emptyKind.setProperty("none", LocalizationKey(bankers ? "CharacterUI_NoBankers" : "CharacterUI_NoLiftKeepers"));
    hireFirstButton.setProperty("action",
                                LocalizationKey(bankers ? "CharacterUI_HireBanker" : "CharacterUI_HireLiftKeeper"));
}

// Drops the listener, the shown list and the cached ones together, since they share the same
// sequences. The next onPanelShown finds no sequence and builds a new one.
void CharacterUIPanel::forgetOrders() {
    onEmptyReg = nullptr;
    characterList.release();
    sortedSeqCache.clear();
}

SeqPtr<CharacterUIPanel::RowPtr> CharacterUIPanel::getSortedSeq(CharacterType type, int awaken, Order order) {
    // Each part that changes the rows or their order is in the key, so two forms or two directions
    // never share a list.
    const auto key = std::tuple(type, awaken, order.first, order.second);
    if (const auto cached = sortedSeqCache.find(key); cached != sortedSeqCache.end())
        return cached->second;

    const auto makeRow = [this](const CharacterPtr& character) {
        return std::make_shared<CharacterItemElement>(
            character, [this](CharacterType sold, ItemID itemID) { onClickSellButton(sold, itemID); });
    };
    auto& inventory = InventoryController::instance();
    SeqPtr<RowPtr> rows;
    if (type == CharacterType::Agent) {
        // Agents may be of a higher awaken than the map asks for, managers must match it exactly.
        // On a map of awaken 1 the list has agents of awaken 1 and above, but only managers of
        // awaken 1.
        const auto fitting = inventory.getCharacterMap(type, true)->values() |
                             filterBy([awaken](const CharacterPtr& agent) { return agent->info().awaken >= awaken; });
        rows = CharacterSortHelper::sortBy(fitting, asAgent, order.first, order.second) | ZuEngine::map(makeRow);
    } else {
        const SeqPtr<CharacterPtr> fitting = inventory.getCharacterAwakenGroup(type, true)->at(awaken);
        rows = CharacterSortHelper::sortBy(fitting, order.first, order.second) | ZuEngine::map(makeRow);
    }
    sortedSeqCache.emplace(key, rows);
    return rows;
}

// Covers the whole list, because one sale affects the other rows: the last agent can no longer be
// sold, and a manager's price depends on how many were sold.
void CharacterUIPanel::updateSellButtons() {
    characterList.forEach([](const RowPtr& row) { row->updateSellable(); });
}

void CharacterUIPanel::onMapChanged(const std::string& mapID) {
    if (mapID.empty())
        return;
    const WorldInfo* world = WorldInfoManager::instance().get(mapID);
    // A map without a row in the table counts as awaken 0.
    const int awaken = world ? world->awaken : 0;
    // The second test makes the first call write the state even if the awaken equals its initial
    // value.
    if (mapAwakenState.currentState() != awaken || !containsKey("awaken"))
        mapAwakenState.setCurrentState(awaken);
    // Set again for each map, because the way to a fitting agent differs: below awaken 1 the
    // button opens the gacha, from 1 on the evolution screen.
    noAvailableAgentActionButton.setLeftClick([this, awaken] {
        hidePanel();
        GameStateMachine::instance().goToStateSafe(awaken < 1 ? GameState::UI_Gacha : GameState::UI_Evolution);
    });
}

// Assigning

void CharacterUIPanel::equipAllTower() {
    // Takes the orders from sortingDict and not from the sort bar, which holds only the current
    // form's. The first row of each manager list is chosen, and the agents are handed over in
    // their sorted order.
    const int awaken = mapAwakenState.currentState();
    const auto firstOf = [&](CharacterType type) -> ItemID {
        const SeqPtr<RowPtr> rows = getSortedSeq(type, awaken, sortingDict.at(type));
        // 0 stands for nobody when the list is empty, as it does in onUnequipClicked.
        return rows->Count() > 0 ? rows->at(0)->itemID() : 0;
    };
    const ItemID bankManager = firstOf(CharacterType::BankManager);
    const ItemID elevatorManager = firstOf(CharacterType::ElevatorManager);
    std::vector<ItemID> agents;
    for (const RowPtr& row : *getSortedSeq(CharacterType::Agent, awaken, sortingDict.at(CharacterType::Agent)))
        agents.push_back(row->itemID());
    CharacterState::instance().onEquipAll(bankManager, elevatorManager, std::move(agents));
}

void CharacterUIPanel::onUnequipClicked() {
    // Clearing one slot uses the same path as filling it, with 0 as the character's id.
    CharacterState::instance().onCharacterSelected(state.currentState(), 0);
}

/// Clearing the tower is offered, in grey, even where nobody is on duty, so that its place does not jump between forms.
void CharacterUIPanel::offerClearing() {
    unequipAllButton.setInteractable(BattleState::UnequipAllParam::changes(UserProfileController::instance().mapID()));
}

void CharacterUIPanel::onUnequipAllClicked() {
    CharacterState::instance().onUnequipAll();
}

// Selling

void CharacterUIPanel::onClickSellButton(CharacterType type, ItemID itemID) {
    // Asks for the price before the popup opens, so a character that cannot be priced leads to the
    // error and not to a question.
    const Validation<RewardPtr> quote = InventoryController::instance().getSellCost(itemID, 1);
    if (quote.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(quote.exception());
        return;
    }
    inquireSellPopup(type, itemID, CharacterItemElement::priceText(quote.value()));
}

// The quote is the price without an ad. Confirm sells for that multiplier of 1, Watch for
// sellMultiplierWithAd, which the button's text also names; other answers leave the character
// unsold.
void CharacterUIPanel::inquireSellPopup(CharacterType type, ItemID itemID, const std::string& quote) {
    ConfirmationPopupUIPanel::instance()
        .inquireCustomMessage(
            getSellMessage(type, quote), "Confirm", ConfirmationType::Notification,
            formatText(LocalizationInfoManager::instance().getString("CharacterUI_SellWithAd"), sellMultiplierWithAd))
        .onSuccess([this, itemID](ConfirmationResponse answer) {
            if (answer == ConfirmationResponse::Confirm)
                sellCharacter(itemID, 1);
            else if (answer == ConfirmationResponse::Watch)
                sellCharacter(itemID, sellMultiplierWithAd);
        });
}

std::string CharacterUIPanel::getSellMessage(CharacterType type, const std::string& quote) {
    // The key ends in the type's text, so each CharacterType that can be sold needs its own
    // string.
    const std::string text = LocalizationInfoManager::instance().getString("Message_ConfirmSell" + toText(type));
    return formatText(text, quote);
}

void CharacterUIPanel::sellCharacter(ItemID itemID, float multiplier) {
    // The price is worked out again here, so the effects below use the reward of the sale and not
    // the quote from the popup.
    const Validation<RewardPtr> sold = InventoryController::instance().sellCharacter(itemID, multiplier);
    if (sold.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(sold.exception());
        return;
    }
    updateSellButtons();
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    const RewardPtr& reward = sold.value();
    // Only tokens and currencies have an effect to play; other rewards are granted without one.
    if (reward->type() == RewardType::Token)
        GainEffects::playToken(rewardAs<TokenReward>(reward)->tokenType);
    else if (reward->type() == RewardType::Currency)
        GainEffects::playCurrency(rewardAs<CurrencyReward>(reward)->currencyType);
}

}  // namespace Kestin::Orvale
