#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <memory>

namespace Kestin::Orvale {

class AccessoryItemElement;
class AccessoryReward;

/// The chests: the player picks a tier, opens one of its chests and sees the accessories that it held fly out.
///
/// An opening goes idle, opening, result, result shown and idle again. Each step waits for the end of a tween, and the
/// full-screen block button hurries the present one along.
class ChestUIPanel final : public AnimatedUIPanelElement {
public:
    /// One tier, with its chest. It is `active` once its chest has been opened.
    class ChestElement final : public StateControl<ActiveInactiveState>, public ISelectableElement {
    public:
        ChestElement(ChestTier tier, std::function<void()> onOpenChestTweenEnd);

        ChestTier tier() const { return chest.currentState(); }
        bool hasChest() const { return hasChest_; }
        bool isSelected() const override { return isSelected_; }
        void setIsSelected(bool selected) override;

        void startOpening();
        /// The end of the opening, at its time or at a tap.
        void finishOpening();
        void resetOpening();

    private:
        void onTweenFinish(const std::string& tweenId);

        StateControl<ChestTier>& chest = attach<StateControl<ChestTier>>("chest");
        TweenElement tween;  // mirrored into the element and its chest
        bool hasChest_ = false;
        bool isSelected_ = false;
        bool opening = false;
        std::function<void()> onOpenChestTweenEnd;
        Registration stackReg;
    };

    /// One accessory that the chest held, on the card of the one the player owns now.
    class OpenChestAccessoryElement final : public SubUIElement<AccessoryItemElement> {
    public:
        explicit OpenChestAccessoryElement(const AccessoryReward& reward);
    };

    static ChestUIPanel& instance();

    void hidePanel() override;
    void selectChest(ChestTier tier);
    void onClickOpenChest();

private:
    ChestUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    bool destructibleInLowSpec() const override { return true; }
    std::shared_ptr<ChestElement> elementOf(ChestTier tier) const;
    void onOpenChestTweenEnd();
    void onResultAnimationEnd();
    void onResetClicked();
    void onResultTweenFinish(const std::string& tweenId);

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    PagedElement& chestPage = attach<PagedElement>();
    StateButtonElement<ActiveInactiveState>& openButton = attach<StateButtonElement<ActiveInactiveState>>("openButton");
    UISequence<ChestElement>& chestList;
    SelectionToggler<ChestElement> chestSelector;
    AutoPlayTweenElement& result = attach<AutoPlayTweenElement>("result", "show", false);
    UISequence<OpenChestAccessoryElement>& accessoryList;
    PositionTweenedListElement& resultTweenList;
    ButtonElement& blockButton = attach<ButtonElement>("blockButton");
    ChestTier currentTier = ChestTier::Normal;
};

}  // namespace Kestin::Orvale
