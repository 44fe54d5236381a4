#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

struct AccessoryItem;

/// The tile of one accessory: its tier as the state, its level, its progress towards the next level, its multiplier and
/// its picture on the base of its slot.
class AccessoryItemElement : public StateControl<int> {
public:
    /// Empty, until an accessory is known.
    AccessoryItemElement() = default;
    explicit AccessoryItemElement(const AccessoryItem& item);

    /// A hidden multiplier offers no text either: the chest's result shows none.
    void setMultiplierEnable(bool enabled);

private:
    SpriteElement& part = attach<SpriteElement>("part");
    SpriteElement& base = attach<SpriteElement>("base");
    SpriteElement& fillContainer = attach<SpriteElement>("fill_container");
    UIElement& multiplier = attach<UIElement>("multiplier");
    std::string multiplierText;
};

}  // namespace Kestin::Orvale
