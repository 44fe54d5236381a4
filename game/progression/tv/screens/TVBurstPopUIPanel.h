#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"

#include <string>

namespace Kestin::Orvale {

class UISkeletonModelElement;

/// Offers the thirty seconds of boosted cash for an ad, counts the day's burst ads, and while a burst runs shows its
/// countdown, what it has paid so far and a small fight of the current world.
class TVBurstPopUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static TVBurstPopUIPanel& instance();

    void setupData();
    void setPanel(bool activate);
    void setAnimationComponent();
    void setup(DateTime endTime);
    void onWatchButtonClicked();

private:
    TVBurstPopUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void showGain();

    StateControl<ActiveInactiveState>& content = attach<StateControl<ActiveInactiveState>>("content");
    StateControl<CurrencyType>& currency = content.attach<StateControl<CurrencyType>>("currency");
    CountdownTimer& timer = content.attach<CountdownTimer>("timer");
    UISkeletonModelElement& character;
    UISkeletonModelElement& enemy;
    StateControl<std::string>& floor = content.attach<StateControl<std::string>>("floor");
    SpriteElement& fill = content.attach<SpriteElement>();
    CountdownTimer& cooldownTimer = content.attach<CountdownTimer>("cooldownTimer");
    TextElement& usedText = cooldownTimer.attach<TextElement>();
    ButtonElement& watchButton = attach<ButtonElement>("watchButton", [this] { onWatchButtonClicked(); });
    ButtonElement& cancel = attach<ButtonElement>("cancel", [this] { hidePanel(); });
    Registration burstReg;
    Registration worldReg;
    Registration gainReg;
};

}  // namespace Kestin::Orvale
