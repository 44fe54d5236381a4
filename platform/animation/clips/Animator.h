#pragma once

#include "platform/animation/clips/AnimationClip.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class ClipPlayback;

/// A test of one parameter. Written "open", "!open", "level > 2", "level < 2", "level = 2" or "level != 2".
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    std::string parameter;
    Test test = Test::NotEqual;
    float value = 0;

    bool holdsFor(float actual) const;
};

void readField(const Field& field, AnimatorCondition& condition);

/// A small state machine in which each state shows a clip. It is in its first state whenever it is enabled afresh, and
/// stays in a state for at least a frame, so that whoever looks once a frame sees every state.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // none leaves the object as it is
        float speed = 1;
        std::string next;  // follows when the clip has run once

        DESCRIBE_FIELDS(State, (), name, clip, speed, next)
    };

    /// Taken as soon as all that it names holds; the first in the list wins.
    struct Transition {
        std::string from;  // empty: any state
        std::string to;
        std::string trigger;
        std::vector<AnimatorCondition> when;
        std::optional<float> exitTime;  // in lengths of the state that it leaves
        float fade = 0;                 // seconds

        DESCRIBE_FIELDS(Transition, (), from, to, trigger, when, exitTime, fade)
    };

    /// Empty if the animator has no states.
    std::string_view currentState() const;

    /// Starts the state from its beginning. An unknown name throws KeyNotFoundException.
    void play(const std::string& state) { crossFade(state, 0); }
    /// The fade lasts that share of the present state's length.
    void crossFade(std::string_view state, float normalizedDuration);

    /// It stays set until a transition uses it or the animator is disabled.
    void setTrigger(const std::string& name) { triggers.insert(name); }
    /// A parameter that was never set is 0, which is also false.
    void setFloat(const std::string& name, float value) { parameters[name] = value; }
    void setInteger(const std::string& name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(const std::string& name, bool value) { setFloat(name, value ? 1 : 0); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void checkFields() const;

private:
    void onDisable() override;
    void onAnimate() override;

    std::size_t indexOf(std::string_view state) const;
    float currentLength() const;
    void enter(std::size_t state, float fadeSeconds);
    void takeTransition();
    bool isDue(const Transition& transition) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    float speed_ = 1;
    bool useUnscaledTime = true;

    std::map<std::string, float> parameters;
    std::set<std::string> triggers;
    std::size_t current = 0;
    bool entered = false;
    bool posed = false;  // since the present state was entered
    double time = 0;     // in the present state
    std::shared_ptr<ClipPlayback> playback;

    DESCRIBE_FIELDS(Animator, (Component), states, transitions, speed_, useUnscaledTime)
};

}  // namespace Platform
