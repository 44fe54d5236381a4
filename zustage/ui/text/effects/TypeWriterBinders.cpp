/*
 * Reveals a text over time in two ways that share one speed and one set of bound properties. The
 * plain binder keeps the whole text and a byte cursor, and writes a longer prefix to the component
 * as time passes. The rich binder writes the text once and raises the label's count of visible
 * characters. Both start over when onChangeText tells them of a text that was written from
 * elsewhere.
 */
#include "zustage/ui/text/effects/TypeWriterBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Utf8.h"

#include <cmath>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetTypeWriterBinder);
REGISTER_COMPONENT(WidgetRichTextTypeWriterBinder);

void WidgetTypeWriterBinderBase::changeDuration(float seconds) {
    // Rounded up to whole characters per second: 90 characters in 4 seconds give 23. The rests at
    // sentence ends are not counted in.
    if (seconds > 0)
        charsPerSecond = saturateTo<int>(std::ceil(static_cast<float>(length()) / seconds));
}

void WidgetTypeWriterBinderBase::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::text, &WidgetTypeWriterBinderBase::changeText);
    monitorProperty(BinderProperty::typewriterInstant, &WidgetTypeWriterBinderBase::instantFinish);
    if (canChangeSpeed)
        monitorProperty(BinderProperty::typewriterSpeed, [this](int speed) { charsPerSecond = speed; });
    if (canChangeDuration)
        monitorProperty(BinderProperty::typewriterDuration, &WidgetTypeWriterBinderBase::changeDuration);
}

void WidgetTypeWriterBinderBase::reportEnd() {
    if (animationEndCallback)
        dispatch(BinderProperty::animationEndCallback);
}

void WidgetTypeWriterBinder::changeText(const std::string& text) {
    setEnabled(true);
    fullText = text;
    finished = false;
    nextCharTime = now();
    writeUpTo(0);
}

void WidgetTypeWriterBinder::instantFinish(const std::string& text) {
    // onDisable() comes through here too, so a text that was already finished and reported is not
    // reported a second time.
    const bool reported = finished && text == fullText;
    fullText = text;
    finished = true;
    writeUpTo(fullText.size());
    if (!reported)
        reportEnd();
}

void WidgetTypeWriterBinder::onChangeText(const std::string& text) {
    if (!performing)
        changeText(text);
}

int WidgetTypeWriterBinder::length() const {
    return Utf8::length(fullText);
}

void WidgetTypeWriterBinder::onUpdate() {
    if (cursor == fullText.size()) {
        setEnabled(false);
        return;
    }
    std::size_t end = cursor;
    // A slow frame types several characters at once, and nextCharTime moves on from its old value,
    // so no time is lost. The end moves by whole characters, so a prefix never cuts a UTF-8
    // sequence.
    while (end < fullText.size() && now() >= nextCharTime) {
        const char32_t character = Utf8::decodeNext(fullText, end);
        // At 40 characters a second and a factor of 4, the rest after a full stop is 0.1 seconds
        // instead of 0.025.
        const bool endsLine = character == 0 || std::u32string_view(U"\n!.?").find(character) != std::string::npos;
        nextCharTime += secondsPerCharacter() * (endsLine ? endOfLineDelay.value_or(1) : 1);
    }
    if (end != cursor)
        writeUpTo(end);
}

double WidgetTypeWriterBinder::now() const {
    return useUnscaledTime ? Time::unscaledTime() : Time::time();
}

void WidgetTypeWriterBinder::writeUpTo(std::size_t end) {
    cursor = end;
    if (!resolve(myText))
        return;
    // Writing to the component calls back into onChangeText(). Without this flag the prefix would
    // be taken for a new text and typing would start again.
    performing = true;
    myText->setText(std::string_view(fullText).substr(0, end));
    performing = false;
}

void WidgetRichTextTypeWriterBinder::instantFinish(const std::string& text) {
    // The text goes in before the count, because onChangeText() answers a new text by hiding all
    // of it.
    myText->setText(text);
    myText->setMaxVisibleCharacters(99999);
    reportEnd();
}

void WidgetRichTextTypeWriterBinder::onChangeText(const std::string&) {
    myText->setMaxVisibleCharacters(0);
    timer = 0;
}

void WidgetRichTextTypeWriterBinder::onCreate() {
    if (!resolve(myText))
        setEnabled(false);
}

void WidgetRichTextTypeWriterBinder::onUpdate() {
    int visible = myText->maxVisibleCharacters();
    if (visible >= length())
        return;
    timer += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // What is left of the timer carries over to the next frame, which keeps the average speed
    // independent of the frame rate.
    for (; timer > secondsPerCharacter() && visible < length(); timer -= secondsPerCharacter())
        ++visible;
    myText->setMaxVisibleCharacters(visible);
}

}  // namespace ZuStage
