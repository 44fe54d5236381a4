#pragma once

#include "platform/animation/clips/AnimationPlayer.h"
#include "zustage/ui/animation/triggers/WidgetEventTriggerBase.h"

#include <memory>
#include <vector>

namespace ZuStage {

/// Plays a clip for each state of a widget, with a cross-fade time or a mute for each change.
class WidgetAnimationEventTrigger : public WidgetEventTriggerBase {
public:
    struct Settings {
        State state = State::Normal;
        std::shared_ptr<Platform::AnimationClip> clip;
        bool canInterrupt = true;  // if not, the clip plays out before the state is caught up with

        DESCRIBE_FIELDS(Settings, (), state, clip, canInterrupt)
    };

    struct MixSettings {
        State from = State::Normal;
        State to = State::Normal;
        float mixTime = 0;

        DESCRIBE_FIELDS(MixSettings, (), from, to, mixTime)
    };

    struct MuteSettings {
        State from = State::Normal;
        State to = State::Normal;
        bool muted = true;

        DESCRIBE_FIELDS(MuteSettings, (), from, to, muted)
    };

    void checkFields() const;

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void triggerState(State state) override;

    const Settings* settingsOf(State state) const;
    float getMixTime(State from, State to) const;
    bool isMuted(State from, State to) const;
    bool transitionTo(State from, State to);

    Platform::Handle<Platform::AnimationPlayer> myAnimation;
    std::vector<Settings> settings;  // in all three lists, a later entry replaces an earlier one
    float defaultMixTime = 0;
    std::vector<MixSettings> mixSettings;
    std::vector<MuteSettings> muteSettings;

    const Settings* activeSetting = nullptr;
    State lastFrameState = State::Normal;

    DESCRIBE_FIELDS(WidgetAnimationEventTrigger, (WidgetEventTriggerBase), myAnimation, settings, defaultMixTime,
                    mixSettings, muteSettings)
};

}  // namespace ZuStage
