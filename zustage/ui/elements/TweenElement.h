#pragma once

#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string>
#include <string_view>

namespace ZuStage {

/// Starts and resets the tweens of a template by their id.
class TweenElement : public UIElement {
public:
    void startTween(std::string_view tweenId);
    void resetTween(std::string_view tweenId);
    void setTweenFinishCallback(std::function<void(const std::string& tweenId)> callback);
};

/// Plays one tween whenever it is enabled, as it is from the start.
class AutoPlayTweenElement : public TweenElement {
public:
    AutoPlayTweenElement(std::string tweenId, bool loop);

    void setEnabled(bool enabled) override;

private:
    std::string tweenID;
};

}  // namespace ZuStage
