#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

namespace Kestin::Orvale {

class AdjustedFloorInfo;
class CostButtonElement;

/// A floor that is still full of mud, with a button for each way to pay for it.
class FloorLockedElement final : public UIElement {
public:
    FloorLockedElement();

    void initialize(const AdjustedFloorInfo& stats);
    void SetCostButtonActive(bool active);
    void unregister();

private:
    SpriteElement& background = attach<SpriteElement>();
    UISequence<CostButtonElement>& costList;
};

}  // namespace Kestin::Orvale
