#pragma once

#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <utility>

namespace ZuStage {

/// A button whose look follows a state.
template <class T>
class StateButtonElement : public ButtonElement {
public:
    using ButtonElement::ButtonElement;

    virtual T currentState() const { return currentState_; }
    virtual void setCurrentState(T state) {
        currentState_ = std::move(state);
        setProperty(BinderProperty::state, ZuEngine::toText(currentState_));
    }

private:
    T currentState_{};
};

/// How selection bears on a button's input: not at all, on only while selected, or on only while not selected.
BOOST_DEFINE_FIXED_ENUM_CLASS(ToggleInteracterableMode, std::uint8_t, Disabled, Enable, Inverse)

/// A tab, or any other button that is active while it is selected. It starts unselected, without a call to a subclass's
/// `setIsSelected`.
class SelectToggleButtonElement : public StateButtonElement<ActiveInactiveState>, public ISelectableElement {
public:
    explicit SelectToggleButtonElement(ToggleInteracterableMode toggleMode = ToggleInteracterableMode::Disabled);

    bool isSelected() const override { return currentState() == ActiveInactiveState::active; }
    void setIsSelected(bool selected) override;

private:
    ToggleInteracterableMode toggleMode;
};

}  // namespace ZuStage
