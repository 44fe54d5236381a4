#pragma once

#include "zustage/ui/binders/input/WidgetButtonMobileSupport.h"
#include "zustage/ui/binders/input/WidgetSelectableBinder.h"

#include <string_view>

namespace ZuStage {

/// The one of two callback names that belongs to the button; empty for the middle one.
std::string_view callbackOfButton(Platform::PointerButton button, std::string_view left, std::string_view right);
/// The name of the callback that a click calls; empty if there is none.
std::string_view callbackOfClick(const Platform::PointerEvent& event, bool useDoubleClick);

/// Reports the clicks on a widget while it is interactable, and the submit key.
class WidgetButtonBinder : public WidgetSelectableBinder,
                           public Platform::ISubmitHandler,
                           public Platform::IPointerClickHandler,
                           public Platform::IPointerDownHandler,
                           public Platform::IPointerUpHandler {
public:
    void onSubmit() override { dispatch(BinderProperty::submitCallback); }
    void onPointerClick(Platform::PointerEvent& event) override { click(event); }
    void onPointerDown(Platform::PointerEvent& event) override;
    void onPointerUp(Platform::PointerEvent& event) override;

protected:
    void onStart() override;

    void click(const Platform::PointerEvent& event);
    /// Does nothing for the empty name.
    void report(std::string_view callback);

private:
    bool selectOnLeftClick = false;
    bool useDoubleClick = false;
    bool usePointerDownUp = false;
    Platform::Handle<WidgetButtonMobileSupport> mobileSupport;  // added by itself where there is no hovering

    DESCRIBE_FIELDS(WidgetButtonBinder, (WidgetSelectableBinder), selectOnLeftClick, useDoubleClick, usePointerDownUp,
                    mobileSupport)
};

/// Also reports the press and the release of each mouse button.
class WidgetButtonUpDownBinder : public WidgetButtonBinder {
public:
    void onPointerDown(Platform::PointerEvent& event) override;
    void onPointerUp(Platform::PointerEvent& event) override;
};

/// Clicks at the press instead of at the release.
class WidgetPointerDownBinder : public WidgetButtonBinder {
public:
    void onPointerDown(Platform::PointerEvent& event) override { click(event); }
    void onPointerClick(Platform::PointerEvent&) override {}
};

}  // namespace ZuStage
