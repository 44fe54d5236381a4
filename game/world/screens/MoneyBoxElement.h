#pragma once

#include "game/flow/widgets/UISkeletonModelElement.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <string>

namespace Kestin::Orvale {

struct FloorRecord;

/// A floor's money box, with the active accessory on it. It never jumps: only when an animation or one of its loops
/// ends is the next one chosen, from what the pile is like by then.
class MoneyBoxElement final : public UISkeletonModelElement {
public:
    MoneyBoxElement();

    void initialize();
    void follow(const FloorRecord& record);
    void unregister() { onAccessoryChangedReg = {}; }

private:
    enum class MoneyBoxState { Loading, Empty, Stash };

    void onAnimationEnd(const std::string& ended);
    void showAccessory();

    SpriteElement& accessory = attach<SpriteElement>("accessory");
    MoneyBoxState current = MoneyBoxState::Loading;
    Registration onAccessoryChangedReg;
};

}  // namespace Kestin::Orvale
