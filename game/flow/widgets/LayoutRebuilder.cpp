#include "game/Prelude.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/layout/LinearLayoutGroup.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

/// Lays a row or column out at once when it appears or its children change, for code that reads their places before the
/// frame's own layout pass.
class LayoutRebuilder final : public Component {
    void onCreate() override {
        if (!layout)
            layout = getComponent<LinearLayoutGroup>();
    }
    void onEnable() override { rebuild(); }
    void onChildrenChanged() override { rebuild(); }
    void onLateUpdate() override {
        if (!std::exchange(hasRebuild, true))
            rebuild();
    }

    void rebuild() {
        if (layout && isActiveAndEnabled())
            Layout::rebuild(layout->rectTransform());
    }

    Handle<LinearLayoutGroup> layout;
    bool hasRebuild = false;

    DESCRIBE_FIELDS(LayoutRebuilder, (Component), layout)
};

REGISTER_COMPONENT(LayoutRebuilder);

}  // namespace
}  // namespace Kestin::Orvale
