/*
 * Turns a change of one property into a badge that flies from a rectangle's place on the screen.
 */
#include "game/modes/invasion/screens/InvasionTokenGainBinder.h"

#include "game/flow/effects/GainEffects.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/RectTransform.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(InvasionTokenGainBinder);

void InvasionTokenGainBinder::onCreate() {
    WidgetBinder::onCreate();
    resolve(rectTransform);
}

void InvasionTokenGainBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    // Only the change counts, not the value: RegionItemUI flips a flag to send each badge.
    monitorProperty("animationPlay", [this] { play(); });
}

void InvasionTokenGainBinder::play() {
    if (const RectTransform* from = resolve(rectTransform))
        GainEffects::playInvasionToken(worldToScreen(from->position(), nullptr));
}

}  // namespace Kestin::Orvale
