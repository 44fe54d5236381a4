#pragma once

#include "zustage/ui/animation/behaviours/TransformTweens.h"
#include "zustage/ui/lists/WidgetListBinder.h"

#include <deque>

namespace ZuStage {

/// A list whose new views are made and bound at once, but appear one by one, `delay` seconds apart.
class WidgetDelayedListBinder : public WidgetListBinder {
protected:
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;
    /// Always all of them, so that a new sequence appears from its beginning.
    void releaseElements(bool releaseAll) override;

    /// Shows a view. The index counts only the views that are shown.
    virtual void setupSceneObj(int index, Platform::SceneObject& object);
    /// Each frame, for each view that is still hidden.
    virtual void whilePending(ZuScope& /*view*/) {}

private:
    void onUpdate() override;
    void proceed();

    float delay = 0;
    bool useUnscaledTime = true;

    float timer = 0;
    std::deque<Platform::Handle<ZuScope>> pending;

    DESCRIBE_FIELDS(WidgetDelayedListBinder, (WidgetListBinder), delay, useUnscaledTime)
};

/// A delayed list that starts a tween on each view when it is made.
class WidgetTweenedDelayedListBinder : public WidgetDelayedListBinder {
protected:
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;

    virtual void startTween(ZuScope& view) = 0;
    virtual void reset(ZuScope& view) = 0;
};

/// Sends each view's PositionTween toward `tweenPosition`. A view appears at the point that it has reached by then.
class WidgetPositionTweenedDeleyedListBinder : public WidgetTweenedDelayedListBinder {
public:
    void checkFields() const;

private:
    void startTween(ZuScope& view) override;
    void reset(ZuScope& view) override;
    void whilePending(ZuScope& view) override;
    void setupSceneObj(int index, Platform::SceneObject& object) override;

    Platform::Handle<Platform::Transform> tweenPosition;

    DESCRIBE_FIELDS(WidgetPositionTweenedDeleyedListBinder, (WidgetDelayedListBinder), tweenPosition)
};

}  // namespace ZuStage
