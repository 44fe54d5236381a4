#pragma once

#include "platform/assets/EventList.h"
#include "platform/canvas/Selectable.h"

namespace Platform {

/// A widget that is clicked with the left button, or submitted while it is selected.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() { setPressScale(0.95f); }

    EventList& onClick() { return onClick_; }

    void onPointerClick(PointerEvent& event) override;
    void onSubmit() override;

private:
    EventList onClick_;

    DESCRIBE_FIELDS(Button, (Selectable), onClick_)
};

}  // namespace Platform
