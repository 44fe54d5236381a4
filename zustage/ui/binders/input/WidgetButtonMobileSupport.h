#pragma once

#include "platform/canvas/PointerEvents.h"
#include "zustage/ui/core/SceneScope.h"

#include <optional>

namespace ZuStage {

/// Lets a long press on a button stand in for hovering, through "longPressHoverCallback". The button's binder feeds it.
class WidgetButtonMobileSupport : public Platform::Component {
public:
    static constexpr double longPressTime = 1;  // game seconds

    void setScope(Platform::Handle<SceneScope> scope) { myScope = std::move(scope); }

    void pointerDown();
    /// The release of a long press is not a click.
    void pointerUp(Platform::PointerEvent& event);
    bool isLongPress() const;

private:
    void onCreate() override { setEnabled(false); }
    void onDisable() override;
    void onUpdate() override;
    void reportHover(bool hovering);

    Platform::Handle<SceneScope> myScope;
    std::optional<double> pointerDownTime;
};

}  // namespace ZuStage
