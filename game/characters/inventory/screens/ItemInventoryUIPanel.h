#pragma once

#include "game/Prelude.h"
#include "game/characters/inventory/screens/BoostItemElement.h"
#include "game/flow/states/screens/ItemInventoryState.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "game/progression/boosts/BoostMultiplierRecord.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <memory>

namespace Kestin::Orvale {

class AgentSoulItem;
class BoostItem;
class InstantCashItem;

/// The player's boosts, instant cash and souls, and the boosts that are running. Tapping a boost or instant cash uses
/// one; the screen keeps nothing of its own but the tab.
class ItemInventoryUIPanel final : public AnimatedUIPanelElement {
public:
    using UIState = ItemInventoryTab;

    /// A stack of boosts or of instant cash. A tap uses one.
    class BoostInventoryItemElement final : public ButtonElement {
    public:
        explicit BoostInventoryItemElement(const BoostItem& item);
        explicit BoostInventoryItemElement(const InstantCashItem& item);

    private:
        BoostInventoryItemElement(int amount, std::shared_ptr<BoostItemElement> card);

        SubUIElement<BoostItemElement>& item;
    };

    /// A stack of souls, which is only shown.
    class SoulInventoryItemElement final : public SubUIElement<SoulItemElement> {
    public:
        explicit SoulInventoryItemElement(const AgentSoulItem& item);

    private:
        Registration languageReg;
    };

    /// A running boost, on its card with the time it has left.
    class ActiveBoostItemElement final : public SubUIElement<BoostItemElement> {
    public:
        explicit ActiveBoostItemElement(const BoostRecordPtr& record);

        void localize(BoostType type);

    private:
        DeadlineTimer& timer = attach<DeadlineTimer>("timer");
        Registration languageReg;
    };

    /// A line of the overview: what a running boost gives, and for how long.
    class BoostOverviewItem final : public DeadlineTimer {
    public:
        explicit BoostOverviewItem(const BoostRecordPtr& record);

        void localize(BoostType type, int multiplier);

    private:
        Registration languageReg;
    };

    static ItemInventoryUIPanel& instance();

    void goToState(UIState nextState);
    UIState currentState() const { return state.currentState(); }

    void onClickOverviewButton();
    void onClickBackButton();
    /// Leaves the overview as its back arrow does, if it shows one, and says whether it did.
    bool goBackAPage() override;

private:
    ItemInventoryUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onHideAnimationEnd() override;
    void watchEmptiness(const SeqPtr<std::shared_ptr<UIElement>>& rows);
    static SeqPtr<BoostRecordPtr> runningBoosts();

    StateControl<UIState>& state = attach<StateControl<UIState>>();
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    ButtonElement& backButton = attach<ButtonElement>("backButton");
    ButtonElement& overviewButton = attach<ButtonElement>("overviewButton");
    SelectToggleButtonElement& boostsButton = attach<SelectToggleButtonElement>("boostsButton");
    SelectToggleButtonElement& instantCashButton = attach<SelectToggleButtonElement>("instantCashButton");
    SelectToggleButtonElement& soulsButton = attach<SelectToggleButtonElement>("soulsButton");
    SelectionToggler<SelectToggleButtonElement> stateSelector;
    StateControl<ActiveInactiveState>& activeBoostState =
        attach<StateControl<ActiveInactiveState>>("activeBoostState", ActiveInactiveState::inactive);
    UISequence<ActiveBoostItemElement>& activeBoostList;
    StateControl<UIState>& emptyIcon = attach<StateControl<UIState>>("emptyIcon");
    UISequence<BoostInventoryItemElement>& boostItemList;
    UISequence<SoulInventoryItemElement>& soulItemList;
    UISequence<BoostOverviewItem>& overviewList;

    SeqPtr<std::shared_ptr<BoostInventoryItemElement>> boostUISeq;
    SeqPtr<std::shared_ptr<BoostInventoryItemElement>> instantCashUISeq;
    SeqPtr<std::shared_ptr<SoulInventoryItemElement>> soulUISeq;
    SingleSeqPtr<bool> anyBoostRunning;
    Registration runningReg;
    Registration emptyReg;
    UIState lastTab = UIState::Boosts;
};

}  // namespace Kestin::Orvale
