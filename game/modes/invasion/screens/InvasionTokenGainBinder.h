#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Kestin::Orvale {

/// Sends a watch badge flying from a region to the badge count whenever the region's "animationPlay" changes. Without
/// a loaded pool of the effect nothing flies.
class InvasionTokenGainBinder final : public WidgetBinder {
public:
    /// Where the badge starts; its own rectangle when the template names none.
    Handle<RectTransform> rectTransform;

    DESCRIBE_FIELDS(InvasionTokenGainBinder, (WidgetBinder), rectTransform)

protected:
    void onCreate() override;
    void monitorProperties() override;

private:
    void play();
};

}  // namespace Kestin::Orvale
