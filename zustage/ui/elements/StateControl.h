#pragma once

#include "zuengine/foundation/core/Relay.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/ui/core/UIElement.h"

#include <boost/describe/enum.hpp>
#include <utility>

namespace ZuStage {

BOOST_DEFINE_ENUM_CLASS(ActiveInactiveState, active, inactive)
BOOST_DEFINE_ENUM_CLASS(ActiveInactiveLockedState, active, inactive, locked)
BOOST_DEFINE_ENUM_CLASS(BinderState, active, inactive, empty)

/// Publishes the text of a value as "state", from which the stateful binders pick a look. An enumeration must be
/// described for its names to be used.
template <class T>
class StateControl : public UIElement {
public:
    StateControl() = default;
    /// Does not reach a subclass's `onChangeState`: a subclass that needs it sets the state in its own constructor.
    explicit StateControl(T state) { setCurrentState(std::move(state)); }

    const T& currentState() const { return currentState_; }
    /// Setting the present state again announces it again.
    void setCurrentState(T state) {
        const Pins alive = pin();
        currentState_ = std::move(state);
        setProperty(BinderProperty::state, ZuEngine::toText(currentState_));
        onChangeStateEvent.dispatch(T(currentState_));
        onChangeState(T(currentState_));
    }

    ZuEngine::Relay<T> onChangeStateEvent;

protected:
    virtual void onChangeState(const T& /*state*/) {}

private:
    T currentState_{};
};

}  // namespace ZuStage
