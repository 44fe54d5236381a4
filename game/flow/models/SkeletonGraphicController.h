#pragma once

#include "game/Prelude.h"
#include "platform/scene/Geometry.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/services/assets/pools/Recyclable.h"
#include "zustage/ui/animation/players/ISkeletonGraphicController.h"

#include <string>

namespace Platform {
class CanvasSkeleton;
}

namespace Kestin::Orvale {

/// The pooled holder of one figure for a screen.
class SkeletonGraphicController final : public SimpleRecyclable, public ISkeletonGraphicController {
public:
    void playAnimation(const std::string& name, bool loop) override;
    /// Also takes the tint off.
    void setSkin(const std::string& name) override;
    void setColor(Color color);
    void setTimeScale(float scale) override;
    void resetScale();

    /// Its listeners are dropped when the holder is recycled.
    const Event<std::string>& onAnimationComplete() const { return animationCompleted; }

    void recycle() override;
    void clear() override;

private:
    void onCreate() override;

    Handle<CanvasSkeleton> skeleton;
    Vector3 initialScale{1};
    SmartEvent<std::string> animationCompleted;
    Registration completionReg;

    DESCRIBE_FIELDS(SkeletonGraphicController, (SimpleRecyclable))
};

}  // namespace Kestin::Orvale
