#pragma once

#include "zuengine/events/SmartEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Field;

/// An event that a template can wire up: onClick="window.setActive(false); spark:TweenScale.play". The calls written
/// there run first, then the listeners that code has added. A method is made callable with REGISTER_METHODS.
class EventList {
public:
    ZuEngine::Registration addListener(std::function<void()> listener) const;

    /// Ends the subscriptions made by code; the template's calls stay.
    void removeAllListeners();

    /// A call whose target has been destroyed is skipped. Any call may destroy the list.
    void invoke() const;

    friend void readField(const Field& field, EventList& list);

private:
    struct Listeners {
        std::vector<std::function<void()>> calls;
        ZuEngine::SmartEvent<> event;
    };

    Listeners& listeners() const;

    mutable std::shared_ptr<Listeners> shared;  // most lists stay empty, so made on first use
};

}  // namespace Platform
