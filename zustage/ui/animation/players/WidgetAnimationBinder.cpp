/*
 * Cross-fades to clips chosen by key and watches for their end, which it passes on through
 * animationEndCallback if that is allowed. playAnimation enables the component, onUpdate notices
 * that the player has stopped, and the component then switches itself off. activeSetting points
 * into settings, so that list must not be resized while a clip is active.
 */
#include "zustage/ui/animation/players/WidgetAnimationBinder.h"

#include "platform/assets/ComponentRegistry.h"

#include <algorithm>

using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetAnimationBinder);
REGISTER_METHODS(WidgetAnimationBinder, playAnimation, stopAnimation, skipAnimation);

void WidgetAnimationBinder::playAnimation(const std::string& key) {
    const AnimationSetting* setting = tryGetSetting(key);
    if (!setting || setting == activeSetting)
        return;
    if (!hasClip(*setting))
        return reportEnd(key);
    activeSetting = setting;
    pendingDisable = false;
    setEnabled(true);
    if (!myAnimation->isPlaying(setting->clip->name()))
        myAnimation->crossFade(setting->clip->name(), std::max(mixTime, 0.f));
}

void WidgetAnimationBinder::checkFields() const {
    checkClips(*this, myAnimation, settings);
    for (const AnimationSetting& setting : settings) {
        // The search returns the first match, so a second setting with the same key gets the
        // address of the first and fails here.
        if (tryGetSetting(setting.key) != &setting)
            throw DuplicateKeyException(formatText("two settings have the key \"{0}\"", setting.key));
    }
}

void WidgetAnimationBinder::onCreate() {
    resolve(myAnimation);
    if (settings.empty())
        setEnabled(false);
    else
        addClips(*myAnimation, settings);
}

void WidgetAnimationBinder::onDisable() {
    pendingDisable = false;
    if (clearAnimationOnEnd)
        activeSetting = nullptr;
}

void WidgetAnimationBinder::onUpdate() {
    if (myAnimation->isPlaying())
        return;
    pendingDisable = true;
    if (const AnimationSetting* ended = activeSetting) {
        showLastFrame(*myAnimation, *ended->clip);
        // Cleared before the report, so that the listener can ask for the same key again; while it
        // is kept, playAnimation ignores that key.
        if (clearAnimationOnEnd)
            activeSetting = nullptr;
        reportEnd(ended->key);
    }
    // A listener that started another clip has reset the flag through playAnimation, and the
    // component must stay enabled to see that clip end.
    if (pendingDisable)
        setEnabled(false);
}

void WidgetAnimationBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canPlayAnimation)
        monitorProperty(BinderProperty::animationPlay, &WidgetAnimationBinder::playAnimation);
    if (canStopAnimation)
        monitorProperty(BinderProperty::animationStop, &WidgetAnimationBinder::stopAnimation);
    if (canSkipAnimation)
        monitorProperty(BinderProperty::animationSkip, &WidgetAnimationBinder::skipAnimation);
}

const AnimationSetting* WidgetAnimationBinder::tryGetSetting(const std::string& key) const {
    const auto found = std::ranges::find(settings, key, &AnimationSetting::key);
    return found == settings.end() ? nullptr : &*found;
}

void WidgetAnimationBinder::endEarly(const std::string& key, bool showEnd) {
    const AnimationSetting* setting = tryGetSetting(key);
    if (!setting || !hasClip(*setting) || !myAnimation->isPlaying(setting->clip->name()))
        return;
    myAnimation->stop();
    if (showEnd)
        showLastFrame(*myAnimation, *setting->clip);
    // The component is left enabled here. Unless the listener starts another clip, the next
    // onUpdate finds nothing playing and no active setting, and switches it off without a second
    // report.
    activeSetting = nullptr;
    reportEnd(setting->key);
}

void WidgetAnimationBinder::reportEnd(const std::string& key) {
    if (allowAnimationEndCallback)
        dispatch(BinderProperty::animationEndCallback, key);
}

}  // namespace ZuStage
