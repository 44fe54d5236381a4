#pragma once

#include "zustage/ui/lists/staggered/StaggeredActivation.h"

#include <string_view>

namespace ZuStage {

// Each of these works on one component of its views, and leaves a view that lacks it alone.

/// Fades the views in with their AlphaTween.
class WidgetAlphaTweenedListBinder : public WidgetActivationListBinder {
protected:
    void deactivate(ZuScope& view) override;
    void start(ZuScope& view, bool activate) override;
    void reset(ZuScope& view) override;

private:
    float targetAlpha = 1;

    DESCRIBE_FIELDS(WidgetAlphaTweenedListBinder, (WidgetActivationListBinder), targetAlpha)
};

/// Flies the views in with their PositionTween. "animationSkip" starts all that still wait, and a list with an interval
/// reports to "animationEndCallback" one interval after its last start, once for each sequence that it is given.
class WidgetPositionTweenedListBinder : public WidgetActivationListBinder {
public:
    static constexpr std::string_view AnimationEndName = "TweenedListAnimationEnd";

protected:
    void monitorProperties() override;
    void onSeqChanged(const ZuEngine::SeqPtr<PropertyMapPtr>& seq) override;
    void onUpdate() override;
    void removeSubUI(int index) override;

    void deactivate(ZuScope& view) override;
    void start(ZuScope& view, bool activate) override;
    void reset(ZuScope& view) override;

private:
    Platform::Handle<Platform::Transform> tweenPosition;

    bool _isCalledCallback = false;

    DESCRIBE_FIELDS(WidgetPositionTweenedListBinder, (WidgetActivationListBinder), tweenPosition)
};

/// Plays the clip of each view's AnimationPlayer, whose first frame the view shows while it waits.
class WidgetAnimationKeyedListBinder : public WidgetActivationKeyedListBinder {
protected:
    void deactivate(ZuScope& view) override { reset(view); }
    void start(ZuScope& view, bool activate) override;
    void reset(ZuScope& view) override;
};

/// Plays the clip of each view's AnimationPlayer.
class WidgetAnimationDynamicFallbackStaticListBinder : public WidgetActivationDynamicFallbackStaticListBinder {
protected:
    void onEnable() override;

    void deactivate(ZuScope& view) override { reset(view); }
    void start(ZuScope& view, bool activate) override;
    void reset(ZuScope& view) override;
};

}  // namespace ZuStage
