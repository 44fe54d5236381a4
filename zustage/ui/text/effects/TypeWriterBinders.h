#pragma once

#include "platform/text/Label.h"
#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/text/IZuText.h"

#include <string>

namespace ZuStage {

/// Reveals the element's "text", or any text written to the text component, character by character.
class WidgetTypeWriterBinderBase : public WidgetBinder, public IZuTextEffect {
public:
    virtual void changeText(const std::string& text) = 0;
    virtual void instantFinish(const std::string& text) = 0;
    /// Sets the speed at which the present text takes that long. Zero or less changes nothing.
    void changeDuration(float seconds);

protected:
    void monitorProperties() override;
    virtual int length() const = 0;

    double secondsPerCharacter() const { return 1.0 / std::max(charsPerSecond, 1); }
    void reportEnd();

    bool useUnscaledTime = true;

private:
    int charsPerSecond = 40;
    bool canChangeSpeed = false;
    bool canChangeDuration = false;
    bool animationEndCallback = false;

    DESCRIBE_FIELDS(WidgetTypeWriterBinderBase, (WidgetBinder), charsPerSecond, canChangeSpeed, canChangeDuration,
                    useUnscaledTime, animationEndCallback)
};

/// Types by writing ever more of the text, resting at the end of a sentence. Hiding it finishes the text.
class WidgetTypeWriterBinder : public WidgetTypeWriterBinderBase {
public:
    void changeText(const std::string& text) override;
    void instantFinish(const std::string& text) override;
    void onChangeText(const std::string& text) override;

protected:
    int length() const override;
    void onDisable() override { instantFinish(fullText); }

private:
    void onUpdate() override;

    double now() const;
    void writeUpTo(std::size_t end);

    Platform::Handle<IZuText> myText;
    ZuNullable<float> endOfLineDelay = 4;  // a factor

    std::string fullText;
    std::size_t cursor = 0;  // in bytes
    double nextCharTime = 0;
    bool performing = false;
    bool finished = false;

    DESCRIBE_FIELDS(WidgetTypeWriterBinder, (WidgetTypeWriterBinderBase), myText, endOfLineDelay)
};

/// Types by uncovering a text that is already laid out, so tags stay whole and words do not jump between lines. Only
/// an instant finish is reported.
class WidgetRichTextTypeWriterBinder : public WidgetTypeWriterBinderBase {
public:
    void changeText(const std::string& text) override { myText->setText(text); }
    void instantFinish(const std::string& text) override;
    void onChangeText(const std::string& text) override;

protected:
    int length() const override { return myText->characterCount(); }
    void onCreate() override;

private:
    void onUpdate() override;

    Platform::Handle<Platform::Label> myText;
    double timer = 0;

    DESCRIBE_FIELDS(WidgetRichTextTypeWriterBinder, (WidgetTypeWriterBinderBase), myText)
};

}  // namespace ZuStage
