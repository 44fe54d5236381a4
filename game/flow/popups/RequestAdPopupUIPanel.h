#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/WatchAdButtonElement.h"
#include "game/world/costs/Cost.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/TextElement.h"

namespace Kestin::Orvale {

/// Offers an ad for one use of a daily limit, or counts down to the refill when none is left.
class RequestAdPopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<DailyLimitCost, bool> {
public:
    static RequestAdPopupUIPanel& instance();

    /// True if the player wants the ad. The caller plays it and spends the use.
    Future<bool> inquire(DailyLimitType type) { return enquire(DailyLimitCost(type)); }
    void hidePanel() override { hideAndResolve(false); }

private:
    RequestAdPopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const DailyLimitCost& cost) override;
    void cleanUp() override { limitChangeReg = {}; }
    void offerAd(DailyLimitType type);
    void awaitRefill(const DailyLimitCost& cost);

    StateControl<DailyLimitType>& offer = attach<StateControl<DailyLimitType>>("offer");
    StateControl<bool>& usesLeft = attach<StateControl<bool>>();
    SpriteElement& fill = attach<SpriteElement>();
    CountdownTimer& timer = attach<CountdownTimer>();
    TextElement& timerText = timer.attach<TextElement>();
    WatchAdButtonElement& watchButton = attach<WatchAdButtonElement>("watchButton", [this] { hideAndResolve(true); });
    Registration limitChangeReg;
};

}  // namespace Kestin::Orvale
