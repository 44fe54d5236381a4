#pragma once

#include "zustage/ui/animation/players/AnimationSetting.h"
#include "zustage/ui/binders/stateful/WidgetStatefulBinder.h"

#include <vector>

namespace ZuStage {

/// Plays a clip before it switches its children to a state that has one.
class WidgetAnimatedStatefulBinder : public WidgetStatefulBinder {
public:
    void checkFields() const;

protected:
    void onCreate() override;
    void doChangeState(const std::string& state) override;

private:
    void onUpdate() override;
    const AnimationSetting* tryGetSetting(const std::string& key) const;
    /// Shows the last frame of the clip under way. Answers its setting, or null if there was none.
    const AnimationSetting* finishAnimation();

    Platform::Handle<Platform::AnimationPlayer> myAnimation;
    std::vector<AnimationSetting> settings;  // each key is one state
    float mixTime = 0;

    const AnimationSetting* _activeSetting = nullptr;

    DESCRIBE_FIELDS(WidgetAnimatedStatefulBinder, (WidgetBinder), myAnimation, settings, mixTime)
};

}  // namespace ZuStage
