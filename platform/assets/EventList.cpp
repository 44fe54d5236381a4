/*
 * Turns the text of an event attribute into functions and runs them together with the listeners
 * added by code. Reading the field splits the text at semicolons, and each piece is parsed,
 * resolved to a node or component and bound to its argument there and then. A misspelt target or
 * method therefore fails while content loads, not when the event fires. The bound calls keep
 * handles, which invoke relies on to skip targets that are gone.
 */
#include "platform/assets/EventList.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

namespace Platform {
namespace {

/// "target.method(argument)"; the target and the brackets may be left out.
struct WrittenCall {
    std::string_view target = ".";
    std::string_view method;
    std::optional<std::string_view> argument;
};

WrittenCall parseCall(const Field& field) {
    WrittenCall call;
    auto text = field.text();
    if (const auto open = text.find('('); open != text.npos) {
        if (!text.ends_with(')'))
            field.failExpecting("target.method(argument)");
        // In "setActive(false)" the bracket is at 9 of 16 characters, so the five from 10 on are
        // the argument. "play()" fails the test and counts as having none.
        if (open + 2 < text.size())
            call.argument = ZuEngine::trimmed(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    // Searched only after the argument is cut off, so the dot in "setScale(1.5)" does not split
    // the call. "spark:TweenScale.play" gives "spark:TweenScale" and "play".
    const auto dot = text.rfind('.');
    if (dot != text.npos && dot > 0)
        call.target = text.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    return call;
}

std::function<void()> bindCall(const Field& field) {
    const auto call = parseCall(field);
    const Field target = field.withText(call.target);
    const Field argument = field.withText(call.argument.value_or(""));

    // Acts on the node, not on a component, so it is handled before the registry is asked.
    if (call.method == "setActive") {
        bool active = false;
        readField(argument, active);
        return [object = Handle<SceneObject>(target.object()), active] {
            if (object)
                object->setActive(active);
        };
    }

    // It is registered for Component itself, so every component would accept it and the first on
    // the node would be taken.
    if (call.method == "setEnabled" && call.target.find(':') == call.target.npos)
        field.fail("setEnabled needs to know which component: write node:Class.setEnabled(...)");
    const auto hasMethod = [&](Component& candidate) {
        return ComponentRegistry::findMethod(candidate, call.method) != nullptr;
    };
    // Never null: the target is not empty here, and for any other text the lookup finds a
    // component or throws.
    Component* component = target.component(hasMethod, fmt::format("component with a method \"{}\"", call.method));
    const auto& method = *ComponentRegistry::findMethod(*component, call.method);
    if (method.takesArgument != call.argument.has_value())
        field.fail(fmt::format("{} takes {} argument", call.method, method.takesArgument ? "an" : "no"));
    // The argument is converted now, so a bad value also fails during loading.
    return [handle = Handle<Component>(component), run = method.bind(argument)] {
        if (handle)
            run(*handle);
    };
}

}  // namespace

REGISTER_METHODS(Component, setEnabled);

ZuEngine::Registration EventList::addListener(std::function<void()> listener) const {
    return listeners().event.register_(std::move(listener));
}

void EventList::removeAllListeners() {
    if (shared)
        shared->event.clear();
}

void EventList::invoke() const {
    // Keeps the calls and the event alive if one of them destroys this list.
    const auto pinned = shared;
    if (!pinned)
        return;
    for (const auto& call : pinned->calls)
        call();
    pinned->event.fire();
}

EventList::Listeners& EventList::listeners() const {
    if (!shared)
        shared = std::make_shared<Listeners>();
    return *shared;
}

void readField(const Field& field, EventList& list) {
    field.requirePlain();
    // Copies of a list share their Listeners. Letting go of them, not clearing them, leaves the
    // other copies as they were.
    list.shared.reset();
    for (const auto call : splitAt(field.text(), ';')) {
        if (!call.empty())
            list.listeners().calls.push_back(bindCall(field.withText(call)));
    }
}

}  // namespace Platform
