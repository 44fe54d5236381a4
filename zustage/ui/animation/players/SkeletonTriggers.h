#pragma once

#include "zustage/ui/animation/players/ISkeletonGraphicController.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Shows a figure that the template has placed beneath it, whenever it is enabled.
class StaticUISkeleton : public Platform::Component {
public:
    /// Shows the figure in the skin of that name, if one is given, and loops `animation`.
    void SetModel(const std::string& modelName);
    /// Hides the figure until it is set again.
    void RecycleModel();

private:
    void onEnable() override { SetModel(agentID); }
    Platform::SceneObject& figure();

    std::string agentID;
    std::string animation;
    bool flipX = false;
    Platform::Handle<ISkeletonGraphicController> controller;

    DESCRIBE_FIELDS(StaticUISkeleton, (Platform::Component), agentID, animation, flipX, controller)
};

/// Lets an element take away the static figures that were active beneath this binder when it was created.
class WidgetSkeletonTriggerBinder : public WidgetBinder {
public:
    void HideChildrenSkeleton();

private:
    void onCreate() override;
    void monitorProperties() override;

    std::vector<Platform::Handle<StaticUISkeleton>> staticSkeletons;
};

/// Lets event lists reach a figure that is put beneath this object only at run time.
class DynamicSkeletonCtrlTrigger : public Platform::Component {
public:
    void playSkeletonAnimLoop(const std::string& animation) { controller().playAnimation(animation, true); }
    void playSkeletonAnimOnce(const std::string& animation) { controller().playAnimation(animation, false); }
    void setTimeScale(float scale) { controller().setTimeScale(scale); }

private:
    ISkeletonGraphicController& controller() const;
};

}  // namespace ZuStage
