/*
 * Drives a state machine whose states each show a clip through a ClipPlayback. In each animation
 * pass it first enters the first state or looks for a way out of the present one, then moves the
 * time and the clip on. Every change of state goes through enter, which resets the state's time
 * and marks it as not yet posed. Parameters and triggers are only stored when set, and are read
 * when the next pass weighs the transitions.
 */
#include "platform/animation/clips/Animator.h"

#include "platform/animation/clips/ClipPlayback.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace Platform {

REGISTER_COMPONENT(Animator);
REGISTER_METHODS(Animator, play, setTrigger, setSpeed);

bool AnimatorCondition::holdsFor(float actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    }
    return false;
}

void readField(const Field& field, AnimatorCondition& condition) {
    using Test = AnimatorCondition::Test;
    static const std::map<std::string_view, Test> tests{
        {"=", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

    const auto words = splitWords(field.text());
    // The value is read into the condition after the name and test have been assigned, as that
    // assignment resets it to 0.
    if (words.size() == 3 && tests.contains(words[1])) {
        condition = {std::string(words[0]), tests.at(words[1])};
        readField(field.withText(words[2]), condition.value);
    } else if (words.size() == 1 && words[0].find_first_of("=<>") == std::string_view::npos) {
        const bool negated = words[0].starts_with('!');
        // "open" becomes open != 0 and "!open" becomes open = 0. The flag counts as 1 in substr
        // and so cuts off the exclamation mark.
        condition = {std::string(words[0].substr(negated)), negated ? Test::Equal : Test::NotEqual};
    } else {
        field.failExpecting("a condition such as open, !open or level > 2");
    }
}

std::string_view Animator::currentState() const {
    return states.empty() ? std::string_view() : states[current].name;
}

void Animator::crossFade(std::string_view state, float normalizedDuration) {
    // The lookup goes first: with no states it throws before currentLength could index an empty
    // list.
    const auto index = indexOf(state);
    // The length is taken before enter changes the present state: 0.25 in a state of 2 seconds
    // gives a fade of 0.5.
    enter(index, normalizedDuration * currentLength());
}

void Animator::checkFields() const {
    for (const State& state : states) {
        // indexOf finds the first state of that name, so any other address means a duplicate. The
        // calls below are made only for the exception that an unknown name throws.
        if (&states[indexOf(state.name)] != &state)
            throw ZuEngine::DuplicateKeyException(fmt::format("two states are called \"{}\"", state.name));
        if (!state.next.empty())
            indexOf(state.next);
        if (state.clip)
            state.clip->checkFits(sceneObject());
    }
    for (const Transition& transition : transitions) {
        if (!transition.from.empty())
            indexOf(transition.from);
        indexOf(transition.to);
    }
}

// Parameters outlive this, while triggers do not. With entered cleared, the next pass starts at
// the first state again.
void Animator::onDisable() {
    triggers.clear();
    playback.reset();
    current = 0;
    entered = false;
}

void Animator::onAnimate() {
    if (states.empty())
        return;
    if (!entered)
        enter(0, 0);
    else if (posed)
        takeTransition();

    const float frame = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // This follows the transition, so the speed is that of the state just entered. A negative
    // product counts as 0: nothing runs backwards.
    const float seconds = std::max(frame * speed_ * states[current].speed, 0.f);
    time += seconds;
    // Time and mark are set before the pose, because code run by it may enter another state, whose
    // resets must stand.
    posed = true;
    if (const auto running = playback) {
        running->advance(seconds);
        if (running == playback && running->isOver())
            playback.reset();
    }
}

std::size_t Animator::indexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end())
        throw ZuEngine::KeyNotFoundException(fmt::format("The animator has no state \"{}\".", state));
    return static_cast<std::size_t>(found - states.begin());
}

float Animator::currentLength() const {
    return states[current].clip ? states[current].clip->length() : 0;
}

void Animator::enter(std::size_t state, float fadeSeconds) {
    current = state;
    entered = true;
    posed = false;
    time = 0;
    const auto& clip = states[state].clip;
    playback = clip ? std::make_shared<ClipPlayback>(clip, sceneObject(), fadeSeconds) : nullptr;
}

// Only the trigger of the transition taken is used up; others stay set. The state's own successor
// has its turn only if no transition is due.
void Animator::takeTransition() {
    for (const Transition& transition : transitions) {
        if (isDue(transition)) {
            triggers.erase(transition.trigger);
            return enter(indexOf(transition.to), transition.fade);
        }
    }
    // A state without a clip has length 0 and so moves on in the pass after its first. A looping
    // clip also leaves after one length.
    if (!states[current].next.empty() && time >= currentLength())
        enter(indexOf(states[current].next), 0);
}

bool Animator::isDue(const Transition& transition) const {
    const auto holds = [&](const AnimatorCondition& condition) {
        const auto parameter = parameters.find(condition.parameter);
        // A parameter that was never set counts as 0, so "!open" holds from the start.
        return condition.holdsFor(parameter == parameters.end() ? 0 : parameter->second);
    };
    // From "any state" only a trigger can restart the present one: a condition would do so in every frame.
    const bool leadsOut = transition.from.empty() ? transition.to != currentState() || !transition.trigger.empty()
                                                  : transition.from == currentState();
    // The time is not wrapped for loops: with a length of 2 seconds, an exit time of 1.5 is due
    // from 3 seconds, within the second round.
    return leadsOut && (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
           time >= transition.exitTime.value_or(0) * currentLength() && std::ranges::all_of(transition.when, holds);
}

}  // namespace Platform
