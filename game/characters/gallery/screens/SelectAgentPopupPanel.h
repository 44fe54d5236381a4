#pragma once

#include "game/Prelude.h"
#include "game/characters/sorting/SortGroupElement.h"
#include "game/characters/sorting/Sorting.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Kestin::Orvale {

class AgentItem;
class CharacterStateIconElement;

/// One candidate of the agent selection, and whether it is chosen.
using SelectableAgentPtr = std::shared_ptr<const AgentItem>;

struct SelectAgentItem {
    SelectableAgentPtr AgentItem;
    bool selected = false;

    bool operator==(const SelectAgentItem& other) const;
};

/// Picks a group of agents for a side mode: the caller offers the candidates and the bounds, the player sorts,
/// chooses, fills up or clears, and the answer is the chosen agents. Closing without confirming fails the answer.
class SelectAgentPopupPanel final : public AnimatedPopupUIPanelElement {
public:
    using AgentPtr = std::shared_ptr<const AgentItem>;
    using Agents = std::vector<AgentPtr>;

    /// One row: the agent's card, level, name and damage a second, with a tick while it is chosen.
    class SelectAgentItemUI : public ButtonElement {
    public:
        SelectAgentItemUI(const SelectAgentItem& entry, Action onClick);

        void playError() { animation.playAnimation("error"); }

    private:
        UIElement& checkmark = attach<UIElement>("checkmark");
        CharacterStateIconElement& characterStateIcon;
        AnimationElement& animation = attach<AnimationElement>();
    };

    static SelectAgentPopupPanel& instance();

    /// `selected` may be empty. It is listed too, also where it is not among `agentItems`.
    Future<Agents> inquire(int minCount, int maxCount, const Agents& selected, const Agents& agentItems,
                           bool displaySelectedOnTop, bool clampMaxToHoldAgents);
    void hidePanel() override;

    // The controls, also for tests

    void onClickAgent(const AgentPtr& agent);
    void onClickAutoSelectBtn();
    void onClickUnselectAllBtn();
    void onClickConfirmBtn();
    void onClickSort(Sorting sorting);

    int selectedCount() const { return static_cast<int>(selectedAgentSet.size()); }
    /// What the list shows, from the top.
    std::vector<SelectAgentItem> shownEntries() const;
    SortState sortState(Sorting sorting) const;
    /// Send looks ready: it would send what is chosen.
    bool confirmReady() const { return confirmBtn.currentState() == ActiveInactiveState::active; }
    bool autoSelectInteractable() const { return autoSelectBtn.interactable(); }
    bool unselectAllInteractable() const { return unselectAllBtn.interactable(); }

private:
    SelectAgentPopupPanel();

    void refreshSortAgentSeq(Sorting sorting, bool selectedFirst);
    bool isSelected(const AgentItem& agent) const;
    void toggleSelected(const AgentPtr& agent);
    void replaceEntry(int index, bool selected);
    int indexOf(const AgentItem& agent) const;
    void showSelectedCount();
    int ownedAgentCount() const;
    /// The most that may be sent: with the clamp, one agent always stays at home.
    int fillLimit() const;
    /// Why what is chosen cannot be sent; null if it can.
    std::exception_ptr refusal() const;
    void cleanUp();

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& autoSelectBtn = attach<ButtonElement>("autoSelectBtn");
    ButtonElement& unselectAllBtn = attach<ButtonElement>("unselectAllBtn");
    StateButtonElement<ActiveInactiveState>& confirmBtn = attach<StateButtonElement<ActiveInactiveState>>("confirmBtn");
    UISequence<SelectAgentItemUI>& agentItemList;
    UIKeyValueSequence<Sorting, SortButtonElement>& sortGroup;
    UIElement& emptyHint = attach<UIElement>("emptyHint");  // shown while nobody can be chosen

    int minUnitCount = 0;
    int maxUnitCount = 0;
    int chosenBefore = 0;  // of the selection that was asked with
    bool displaySelectedFirst = false;
    bool clampMaxToHoldAgents = false;
    Agents showSet;
    Agents selectedAgentSet;  // in the order of choosing
    std::shared_ptr<MutableSeq<SelectAgentItem>> agentSeq;
    std::shared_ptr<MutableMap<Sorting, std::shared_ptr<SortButtonElement>>> sortGroupMap;
    std::optional<Promise<Agents>> promise;
};

}  // namespace Kestin::Orvale
