#pragma once

#include "game/Prelude.h"
#include "platform/scene/Geometry.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>

namespace Platform {
class CanvasSkeleton;
class WorldSkeleton;
}  // namespace Platform

namespace Kestin::Orvale {

// The binders of a UISkeletonModelElement.

class SkeletonGraphicController;

/// What they share: the animation and its speed go to the figure, and the ends of animations come back.
class SkeletonBinderBase : public WidgetBinder {
protected:
    void monitorProperties() override;
    void reportEndsOf(const Event<std::string>& completion);

    virtual void play(const std::string& name, bool loop) = 0;
    virtual void setTimeScale(float scale) = 0;

private:
    Registration completionReg;
};

/// Drives a figure in the world, on this object or beneath it.
class SkeletonModelBinder final : public SkeletonBinderBase {
private:
    void onCreate() override;
    void monitorProperties() override;
    void play(const std::string& name, bool loop) override;
    void setTimeScale(float scale) override;

    Handle<WorldSkeleton> model;

    DESCRIBE_FIELDS(SkeletonModelBinder, (WidgetBinder))
};

/// Drives a figure that is part of the screen's template. It cuts from one animation to the next without mixing.
class WidgetSkeletonGraphicBinder final : public SkeletonBinderBase {
private:
    void monitorProperties() override;
    void play(const std::string& name, bool loop) override;
    void setTimeScale(float scale) override;

    Handle<CanvasSkeleton> skeleton;

    DESCRIBE_FIELDS(WidgetSkeletonGraphicBinder, (WidgetBinder), skeleton)
};

/// Shows whichever pooled model the element names, standing at this object's origin.
class WidgetDynamicSkeletonModelBinder final : public SkeletonBinderBase {
private:
    void monitorProperties() override;
    void play(const std::string& name, bool loop) override;
    void setTimeScale(float scale) override;

    void loadModel(const std::string& path);
    void setModel(const std::string& path);
    void recycleModel();
    void setSkin(const std::string& name);
    void setColor(Color color);

    Handle<SkeletonGraphicController> currentModel;
    std::string currentModelPath;
    std::string wantedPath;
    Color _cachedColor;
    std::string cacheAnimation;  // asked for while there was no model
    bool cacheLoop = true;

    DESCRIBE_FIELDS(WidgetDynamicSkeletonModelBinder, (WidgetBinder))
};

}  // namespace Kestin::Orvale
