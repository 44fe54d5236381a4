/*
 * Animates a text by showing only some of its characters: a window that travels along it, or an
 * end that appears piece by piece. Each frame advances the timer and, once enough time has passed,
 * moves an index or offset. When that leaves its range, wrap() decides by wrapMode whether to
 * begin again, turn round or report the end.
 */
#include "zustage/ui/text/effects/RichTextEffectBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

#include <algorithm>

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(RichTextCharacterScrollingMaskEffectBinder);
REGISTER_COMPONENT(RichTextLoadingDotEffectBinder);

void RichTextEffectBinder::onCreate() {
    if (!resolve(myText))
        setEnabled(false);
}

void RichTextEffectBinder::rewind() {
    // A negative start serves as the delay: with a delay of 1 and an interval of 0.5 the first
    // step comes after 1.5 seconds.
    timer = -delay.value_or(0);
    increment = 1;
}

void RichTextEffectBinder::advanceTimer() {
    timer += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void RichTextEffectBinder::reportEnd() {
    if (animationEndCallback)
        dispatch(BinderProperty::animationEndCallback);
}

void RichTextCharacterScrollingMaskEffectBinder::onUpdate() {
    // Past the end, ClampForever still draws and so reports the end each frame, while a mode that
    // neither loops nor turns stops after one report.
    if (index < end())
        step();
    else if (wrapMode != WrapMode::ClampForever)
        return;
    draw();
}

void RichTextCharacterScrollingMaskEffectBinder::reset() {
    rewind();
    index = first();
    if (resolve(myText))
        draw();
}

void RichTextCharacterScrollingMaskEffectBinder::step() {
    advanceTimer();
    if (fixedDuration.value_or(0) <= 0) {
        if (timer > interval) {
            index += increment;
            timer -= interval;
        }
    } else if (timer > 0) {
        // Half a second into a pass of 2 seconds over 8 characters covers 2, which puts index 2
        // after first() going forward, or 6 going back.
        const int distance = end() - first();
        const int covered = ZuEngine::saturateTo<int>(timer / *fixedDuration * static_cast<float>(distance));
        index = first() + (increment < 1 ? distance - covered : covered);
        if (increment < 1 && timer > *fixedDuration)
            index = first() - 1;  // a frame rarely lands a whole character past the start
        if (timer > *fixedDuration)
            timer -= *fixedDuration;
    }
}

void RichTextCharacterScrollingMaskEffectBinder::wrap() {
    if (wrapMode == WrapMode::Loop) {
        index = first();
        increment = 1;
    } else if (wrapMode == WrapMode::PingPong) {
        // Away from the end that was met: a timed pass back begins on the far end, and must not turn again there.
        increment = index < first() ? 1 : -1;
        index = std::max(first(), std::min(index, end() - 1));
    } else {
        reportEnd();
    }
}

void RichTextCharacterScrollingMaskEffectBinder::draw() {
    if (index < first() || index >= end())
        wrap();
    for (int character = 0; character < myText->characterCount(); ++character)
        myText->setCharacterAlpha(character, character >= index && character < index + visibleCharacter ? 1 : 0);
}

void RichTextLoadingDotEffectBinder::onEnable() {
    rewind();
    currentOffset = characterOffset;
}

void RichTextLoadingDotEffectBinder::onUpdate() {
    advanceTimer();
    if (timer > interval) {
        timer -= interval;
        // The offset counts the hidden characters at the end. With characterOffset 3 it runs 3, 2,
        // 1, 0, and the step to -1 makes Loop start at 3 again.
        currentOffset -= increment;
        if (currentOffset < 0 || currentOffset > characterOffset)
            wrap();
    }
    myText->setMaxVisibleCharacters(myText->characterCount() - currentOffset);
}

void RichTextLoadingDotEffectBinder::wrap() {
    if (wrapMode == WrapMode::Loop) {
        currentOffset = characterOffset;
    } else if (wrapMode == WrapMode::PingPong) {
        currentOffset = std::max(0, std::min(currentOffset, characterOffset));
        // The clamped offset is shown once more before it moves away, so a turn lasts two
        // intervals.
        increment = -increment;
    } else {
        reportEnd();
    }
}

}  // namespace ZuStage
