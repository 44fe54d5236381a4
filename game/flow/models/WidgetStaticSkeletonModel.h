#pragma once

#include "game/Prelude.h"
#include "platform/scene/Component.h"
#include "zustage/concurrent/scheduler/IScheduler.h"

#include <string>

namespace Kestin::Orvale {

class SkeletonGraphicController;

/// Shows one pooled model at a fixed place of a template, and gives it back while that is hidden.
class WidgetStaticSkeletonModel final : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    void setModel(const std::string& path);
    void recycleModel();

    std::string modelPath;
    std::string skinName;
    std::string animation;
    bool flipX = false;  // the model is mirrored unless this is set

    Handle<SkeletonGraphicController> currentModel;
    TaskCancelAction cancelRelease;

    DESCRIBE_FIELDS(WidgetStaticSkeletonModel, (Component), modelPath, skinName, animation, flipX)
};

}  // namespace Kestin::Orvale
