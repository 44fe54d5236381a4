/*
 * Follows a widget's state with clips, cross-fading from the clip of one state to that of the
 * next. State changes come in through triggerState, and transitionTo decides whether a clip
 * starts. onUpdate handles a clip that has run out: it catches up with the current state or, if no
 * transition follows, holds the last frame. activeSetting points into settings, so that list must
 * stay as it is while a clip is active.
 */
#include "zustage/ui/animation/triggers/WidgetAnimationEventTrigger.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zustage/ui/animation/players/AnimationSetting.h"

#include <algorithm>
#include <utility>

using namespace Platform;

namespace ZuStage {
namespace {

template <class Entry, class Test>
const Entry* lastWhere(const std::vector<Entry>& entries, Test test) {
    // Searching from the back lets the later entry win: of two mix times for the same change, 0.1
    // and then 0.3, 0.3 is used.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), test);
    return found == entries.rend() ? nullptr : &*found;
}

template <class Entry>
const Entry* entryFor(const std::vector<Entry>& entries, WidgetEventTriggerBase::State from,
                      WidgetEventTriggerBase::State to) {
    return lastWhere(entries, [&](const Entry& entry) { return entry.from == from && entry.to == to; });
}

// Such entries are only warned about and stay in the list, without effect, because transitionTo
// turns down a change to the same state before it consults them.
template <class Entry>
void warnOfSelfTransitions(const std::vector<Entry>& entries, const std::string& warning, const Component& owner) {
    for (const Entry& entry : entries) {
        if (entry.from == entry.to)
            EngineLog::logWarning(warning, owner.sceneObject().path());
    }
}

}  // namespace

REGISTER_COMPONENT(WidgetAnimationEventTrigger);

void WidgetAnimationEventTrigger::checkFields() const {
    checkClips(*this, myAnimation, settings);
}

void WidgetAnimationEventTrigger::onCreate() {
    resolve(myAnimation);
    warnOfSelfTransitions(mixSettings, "Invalid Mix Setting - Transition to self is not allowed", *this);
    warnOfSelfTransitions(muteSettings, "Invalid Mute Setting - Transition to self is not allowed", *this);
    if (!addClips(*myAnimation, settings))
        setEnabled(false);
}

void WidgetAnimationEventTrigger::onStart() {
    WidgetEventTriggerBase::onStart();
    if (const Settings* first = settingsOf(current())) {
        // There is no earlier clip to blend with, so this one is played outright and neither mix
        // times nor mutes are consulted.
        myAnimation->play(first->clip->name());
        activeSetting = first;
    }
}

void WidgetAnimationEventTrigger::onEnable() {
    WidgetEventTriggerBase::onEnable();
    // onDisable has cleared activeSetting, so this compares the state of the last update with the
    // present one, and starts a clip only if the two differ.
    triggerState(current());
}

void WidgetAnimationEventTrigger::onDisable() {
    WidgetEventTriggerBase::onDisable();
    if (myAnimation)
        myAnimation->stop();
    activeSetting = nullptr;
}

void WidgetAnimationEventTrigger::onUpdate() {
    lastFrameState = current();
    // A state change that came during an uninterruptible clip was ignored by triggerState and is
    // made up for here. If no transition starts, activeSetting is cleared, so the last frame is
    // applied once and not at every update.
    if (activeSetting && !myAnimation->isPlaying() && !transitionTo(activeSetting->state, current()))
        showLastFrame(*myAnimation, *std::exchange(activeSetting, nullptr)->clip);
}

void WidgetAnimationEventTrigger::triggerState(State state) {
    // With no active clip the change is measured from the last updated state, otherwise from the
    // state whose clip is active, which may lag behind the widget.
    if (!activeSetting)
        transitionTo(lastFrameState, state);
    else if (activeSetting->canInterrupt)
        transitionTo(activeSetting->state, state);
}

const WidgetAnimationEventTrigger::Settings* WidgetAnimationEventTrigger::settingsOf(State state) const {
    return lastWhere(settings, [&](const Settings& entry) { return entry.state == state && hasClip(entry); });
}

float WidgetAnimationEventTrigger::getMixTime(State from, State to) const {
    const MixSettings* entry = entryFor(mixSettings, from, to);
    return entry ? entry->mixTime : defaultMixTime;
}

bool WidgetAnimationEventTrigger::isMuted(State from, State to) const {
    const MuteSettings* entry = entryFor(muteSettings, from, to);
    return entry && entry->muted;
}

bool WidgetAnimationEventTrigger::transitionTo(State from, State to) {
    const Settings* next = settingsOf(to);
    // A refused change leaves activeSetting alone, so a clip that is playing goes on: if Normal to
    // another state is muted, the clip for Normal continues.
    if (from == to || !next || isMuted(from, to))
        return false;
    myAnimation->crossFade(next->clip->name(), getMixTime(from, to));
    activeSetting = next;
    return true;
}

}  // namespace ZuStage
