/*
 * Plays a clip for a state that has one and switches the children when it ends. doChangeState
 * starts the clip and notes it in _activeSetting; onUpdate watches the player and, once that
 * stops, makes the switch. A state without a clip ends the one under way and switches at once.
 */
#include "zustage/ui/binders/stateful/WidgetAnimatedStatefulBinder.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetAnimatedStatefulBinder);

void WidgetAnimatedStatefulBinder::checkFields() const {
    checkClips(*this, myAnimation, settings);
    // tryGetSetting gives the first row with this key and a clip, so a row that is not its own
    // result is a duplicate. Rows without a clip may repeat a key.
    for (const AnimationSetting& setting : settings)
        if (hasClip(setting) && tryGetSetting(setting.key) != &setting)
            throw ZuEngine::DuplicateKeyException("the state \"" + setting.key + "\" has two clips");
}

void WidgetAnimatedStatefulBinder::onCreate() {
    WidgetStatefulBinder::onCreate();
    resolve(myAnimation);
    addClips(*myAnimation, settings);
}

void WidgetAnimatedStatefulBinder::doChangeState(const std::string& state) {
    if (const AnimationSetting* setting = tryGetSetting(state)) {
        // Points into settings, which must not be changed while a clip runs.
        _activeSetting = setting;
        if (!myAnimation->isPlaying(setting->clip->name()))
            myAnimation->crossFade(setting->clip->name(), std::max(mixTime, 0.f));
    } else {
        // The last frame is applied first, so that the new state's changes come on top of it.
        finishAnimation();
        WidgetStatefulBinder::doChangeState(state);
    }
}

void WidgetAnimatedStatefulBinder::onUpdate() {
    if (_activeSetting && !myAnimation->isPlaying())
        WidgetStatefulBinder::doChangeState(finishAnimation()->key);
}

const AnimationSetting* WidgetAnimatedStatefulBinder::tryGetSetting(const std::string& key) const {
    const auto found =
        std::ranges::find_if(settings, [&](const auto& each) { return each.key == key && hasClip(each); });
    return found == settings.end() ? nullptr : &*found;
}

const AnimationSetting* WidgetAnimatedStatefulBinder::finishAnimation() {
    const AnimationSetting* finished = std::exchange(_activeSetting, nullptr);
    if (finished)
        showLastFrame(*myAnimation, *finished->clip);
    return finished;
}

}  // namespace ZuStage
