#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/characters/sorting/Sorting.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace Kestin::Orvale {

class AssignedCharacterItemElement;
class CharacterItemElement;
class SortGroupElement;

/// The roster of one slot of the tower: a floor's agent, the bank manager or the elevator manager. It shows who is in
/// the slot and the free characters who fit it. It never writes an assignment: its answers go back to the tower.
class CharacterUIPanel final : public AnimatedUIPanelElement {
public:
    using RowPtr = std::shared_ptr<CharacterItemElement>;
    using Order = std::pair<Sorting, bool>;  // ascending

    static CharacterUIPanel& instance();

    void hidePanel() override;
    /// Keeps this screen's close out of sight while `popup` is up: the popup's own close would stand on it.
    void hideCloseUnder(PopupPanelElement& popup) { popup.hideWhileShown(cancelButton); }

private:
    CharacterUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;

    void showAgentInventory(const AgentPtr& agent);
    void showBankManagerInventory();
    void showElevatorManagerInventory();
    void showManagerInventory(CharacterType type, ItemID assignedId);
    void showAssigned(const CharacterPtr& character, const MapPtr<ItemID, CharacterPtr>& source);

    void updateHireManagerButton();
    void onHireClicked();
    void setupSortButton();
    void offerClearing();
    void refreshSeq();
    /// Drops the sorted lists, which would follow the inventory through a reload before the stats they sort by.
    void forgetOrders();
    /// The empty list says whom the player lacks, and offers the way to get one.
    void showWhoIsMissing(CharacterType type);
    SeqPtr<RowPtr> getSortedSeq(CharacterType type, int awaken, Order order);
    /// The sell buttons of agents depend on how many agents there are, so the rows are asked again.
    void updateSellButtons();
    void onMapChanged(const std::string& mapID);

    void equipAllTower();
    void onUnequipClicked();
    void onUnequipAllClicked();

    void onClickSellButton(CharacterType type, ItemID itemID);
    void inquireSellPopup(CharacterType type, ItemID itemID, const std::string& quote);
    static std::string getSellMessage(CharacterType type, const std::string& quote);
    void sellCharacter(ItemID itemID, float multiplier);
    static constexpr int sellMultiplierWithAd = 2;  // what watching an ad does to the price

    StateControl<CharacterType>& state = attach<StateControl<CharacterType>>();
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    UISequence<CharacterItemElement>& characterList;
    StateControl<ActiveInactiveState>& emptyState = attach<StateControl<ActiveInactiveState>>("emptyState");
    StateControl<CharacterType>& emptyKind = emptyState.attach<StateControl<CharacterType>>("kind");
    StateControl<int>& mapAwakenState = emptyKind.attach<StateControl<int>>("awaken");
    ButtonElement& noAvailableAgentActionButton = emptyKind.attach<ButtonElement>("awaken");
    StateButtonElement<ActiveInactiveState>& hireFirstButton =
        emptyKind.attach<StateButtonElement<ActiveInactiveState>>("hire");
    ButtonElement& equipAllButton = emptyState.attach<ButtonElement>("equipAllButton");
    AssignedCharacterItemElement& assignedCharacter;
    SortGroupElement& sortGroup;
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    StateButtonElement<ActiveInactiveState>& hireButton = attach<StateButtonElement<ActiveInactiveState>>("hireButton");
    ButtonElement& unequipButton = attach<ButtonElement>("unequipButton");
    ButtonElement& unequipAllButton = attach<ButtonElement>("unequipAllButton");

    std::map<CharacterType, Order> sortingDict;
    std::map<std::tuple<CharacterType, int, Sorting, bool>, SeqPtr<RowPtr>> sortedSeqCache;

    Registration onGachaCountReg;
    Registration onMapChangeReg;
    Registration onAssignedCharacterUpdatedReg;
    Registration onCostEnoughChangedReg;
    Registration onEmptyReg;
};

}  // namespace Kestin::Orvale
