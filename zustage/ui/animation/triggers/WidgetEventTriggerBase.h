#pragma once

#include "platform/canvas/PointerEvents.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <cstdint>

namespace ZuStage {

/// Turns what the pointer, the selection and the element say about a widget into one state, for subclasses that answer
/// each change with a clip or a sound.
class WidgetEventTriggerBase : public WidgetBinder,
                               public Platform::IPointerDownHandler,
                               public Platform::IPointerUpHandler,
                               public Platform::IPointerClickHandler,
                               public Platform::ISubmitHandler,
                               public Platform::IPointerEnterHandler,
                               public Platform::IPointerExitHandler,
                               public Platform::ISelectHandler,
                               public Platform::IDeselectHandler {
public:
    /// Submitted is only ever announced: it is never the current state.
    enum class State : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled, Submitted };
    BOOST_DESCRIBE_NESTED_ENUM(State, Normal, Highlighted, Pressed, Selected, Disabled, Submitted)

    /// Who says that the widget is selected.
    enum class SelectType { None, Binder, EventSystem };
    BOOST_DESCRIBE_NESTED_ENUM(SelectType, None, Binder, EventSystem)

    State current() const { return current_; }

    void onPointerDown(Platform::PointerEvent& event) override { changePressed(event, true); }
    void onPointerUp(Platform::PointerEvent& event) override { changePressed(event, false); }
    void onPointerClick(Platform::PointerEvent&) override { onSubmit(); }
    void onSubmit() override;
    void onPointerEnter(Platform::PointerEvent&) override { change(isHighlighting, true); }
    void onPointerExit(Platform::PointerEvent&) override { change(isHighlighting, false); }
    void onSelect() override { followSelection(true); }
    void onDeselect() override { followSelection(false); }

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void monitorProperties() override;

    /// During the call `current` is still the old state.
    virtual void triggerState(State state) = 0;

private:
    void change(bool& flag, bool value);
    void changePressed(const Platform::PointerEvent& event, bool pressed);
    void followSelection(bool selected);
    State wantedState() const;
    void updateState();

    bool monitorInteractable = false;
    SelectType selectType = SelectType::None;

    bool isInteractable = true;
    bool isPressed = false;
    bool isHighlighting = false;
    bool isSelected = false;
    bool hasState = false;  // the first state is taken without being announced
    State current_ = State::Normal;

    DESCRIBE_FIELDS(WidgetEventTriggerBase, (WidgetBinder), monitorInteractable, selectType)
};

}  // namespace ZuStage
