#include "zustage/ui/binders/stateful/WidgetStatefulBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/LayoutElement.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetStatefulBinder);
REGISTER_COMPONENT(WidgetDelayStatefulBinder);

WidgetStatefulBinder::StateDict WidgetStatefulBinder::generateStateDict() {
    StateDict table;
    for (const Transform* child : transform().children())
        table.push_back({splitNameList(child->name()), child->sceneObject()});
    return table;
}

void WidgetStatefulBinder::doChangeState(const std::string& state) {
    bool anyShown = false;
    for (const Entry& entry : getStateDict()) {
        if (!entry.value)
            continue;
        entry.value->setActive(entry.serves(state));
        anyShown = anyShown || entry.serves(state);
    }
    if (!collapsesWhenEmpty)
        return;
    auto* element = sceneObject().getComponent<LayoutElement>();
    if (!element)
        element = &sceneObject().addComponent<LayoutElement>();
    element->setIgnoreLayout(!anyShown);
}

std::string_view WidgetStatefulBinder::stateProperty() const {
    return property.empty() ? BinderProperty::state : std::string_view(property);
}

void WidgetDelayStatefulBinder::doChangeState(const std::string& state) {
    queued = std::exchange(init, true);
    timer = delay;
    if (!queued)
        WidgetStatefulBinder::doChangeState(state);
}

void WidgetDelayStatefulBinder::onUpdate() {
    if (!queued)
        return;
    timer -= useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (timer < 0) {
        queued = false;
        WidgetStatefulBinder::doChangeState(std::string(currentState()));
    }
}

}  // namespace ZuStage
