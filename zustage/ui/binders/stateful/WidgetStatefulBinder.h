#pragma once

#include "zustage/ui/binders/stateful/WidgetStatefulBase.h"

namespace ZuStage {

/// Shows those of its children whose names list the state, and hides the others. With `collapsesWhenEmpty`, a state
/// that shows none of them also takes the object out of its parent's layout, so that a row closes up around it. A
/// `property` names the state in place of "state": a second choice of look, beside the element's state and in sight of
/// all its other properties, as a sub-element's would not be.
class WidgetStatefulBinder : public WidgetStatefulBase<Platform::Handle<Platform::SceneObject>> {
protected:
    StateDict generateStateDict() override;
    void doChangeState(const std::string& state) override;
    std::string_view stateProperty() const override;

private:
    bool collapsesWhenEmpty = false;
    std::string property;

    DESCRIBE_FIELDS(WidgetStatefulBinder, (WidgetBinder), collapsesWhenEmpty, property)
};

/// Shows the first state at once, and a later one when no other has followed it for `delay` seconds.
class WidgetDelayStatefulBinder : public WidgetStatefulBinder {
protected:
    void doChangeState(const std::string& state) override;

private:
    void onUpdate() override;

    float delay = 0;
    bool useUnscaledTime = true;

    bool init = false;
    bool queued = false;
    float timer = 0;

    DESCRIBE_FIELDS(WidgetDelayStatefulBinder, (WidgetStatefulBinder), delay, useUnscaledTime)
};

}  // namespace ZuStage
