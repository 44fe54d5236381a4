#pragma once

#include <string>

namespace ZuStage {

/// What the framework asks of the game's component that holds a figure on a canvas.
class ISkeletonGraphicController {
public:
    /// On track 0, in place of what played there.
    virtual void playAnimation(const std::string& name, bool loop) = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual void setSkin(const std::string& name) = 0;

protected:
    ~ISkeletonGraphicController() = default;
};

}  // namespace ZuStage
