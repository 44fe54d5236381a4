#pragma once

#include "zustage/ui/animation/players/AnimationSetting.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Plays, stops and skips clips by key, and reports their ends. It is enabled only while it waits for one.
class WidgetAnimationBinder : public WidgetBinder {
public:
    /// Does nothing for the key that is already active. A key without a clip ends at once.
    void playAnimation(const std::string& key);
    /// These two act only on a clip that is playing.
    void stopAnimation(const std::string& key) { endEarly(key, false); }
    void skipAnimation(const std::string& key) { endEarly(key, true); }

    void checkFields() const;

private:
    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;
    void monitorProperties() override;

    const AnimationSetting* tryGetSetting(const std::string& key) const;
    void endEarly(const std::string& key, bool showEnd);
    void reportEnd(const std::string& key);

    Platform::Handle<Platform::AnimationPlayer> myAnimation;
    bool canPlayAnimation = true;
    bool canStopAnimation = true;
    bool canSkipAnimation = true;
    bool allowAnimationEndCallback = false;
    bool clearAnimationOnEnd = true;
    std::vector<AnimationSetting> settings;
    float mixTime = 0;

    const AnimationSetting* activeSetting = nullptr;
    bool pendingDisable = false;  // an end is being reported, and its listener has not started another clip

    DESCRIBE_FIELDS(WidgetAnimationBinder, (WidgetBinder), myAnimation, canPlayAnimation, canStopAnimation,
                    canSkipAnimation, allowAnimationEndCallback, clearAnimationOnEnd, settings, mixTime)
};

}  // namespace ZuStage
