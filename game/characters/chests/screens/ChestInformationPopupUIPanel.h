#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

namespace Kestin::Orvale {

/// What a chest of a tier can hold: how many accessories, and the chance of each accessory tier.
class ChestInformationPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    /// One accessory tier, as the state, with its "percentage".
    class ChestInfoItemElement final : public StateControl<int> {
    public:
        ChestInfoItemElement(int tier, double probability);
    };

    static ChestInformationPopupUIPanel& instance();

    void inquire(ChestTier tier);

private:
    ChestInformationPopupUIPanel();

    StateControl<ChestTier>& state = attach<StateControl<ChestTier>>();
    UISequence<ChestInfoItemElement>& infoList;
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
};

}  // namespace Kestin::Orvale
