#pragma once

#include "platform/text/Label.h"
#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/text/IZuText.h"

namespace ZuStage {

/// An effect that steps through the characters of the text on its object. Without a text it disables itself.
class RichTextEffectBinder : public WidgetBinder {
public:
    enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
    BOOST_DESCRIBE_NESTED_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

protected:
    explicit RichTextEffectBinder(float interval) : interval(interval) {}

    void onCreate() override;

    void rewind();
    void advanceTimer();
    void reportEnd();

    Platform::Handle<Platform::Label> myText;
    float interval;  // seconds to a step
    WrapMode wrapMode = WrapMode::Default;
    float timer = 0;
    int increment = 1;

private:
    ZuNullable<float> delay;
    bool animationEndCallback = false;
    bool useUnscaledTime = true;

    DESCRIBE_FIELDS(RichTextEffectBinder, (WidgetBinder), myText, interval, wrapMode, delay, animationEndCallback,
                    useUnscaledTime)
};

/// Shows only a window of a few characters, which travels along the text.
class RichTextCharacterScrollingMaskEffectBinder : public RichTextEffectBinder, public IZuTextEffect {
public:
    RichTextCharacterScrollingMaskEffectBinder() : RichTextEffectBinder(0.5f) {}

    void onChangeText(const std::string&) override { reset(); }

protected:
    void onEnable() override { reset(); }

private:
    void onUpdate() override;

    int first() const { return static_cast<int>(paddingLR.x); }
    int end() const { return myText->characterCount() - static_cast<int>(paddingLR.y); }
    void reset();
    void step();
    void wrap();
    void draw();

    ZuNullable<float> fixedDuration;  // of one pass, in place of the interval
    int visibleCharacter = 1;
    Platform::Vector2 paddingLR{0, 0};  // characters at either end that the window does not enter
    int index = 0;

    DESCRIBE_FIELDS(RichTextCharacterScrollingMaskEffectBinder, (RichTextEffectBinder), fixedDuration, visibleCharacter,
                    paddingLR)
};

/// Brings in the last characters of a text one by one: the dots of "Loading...".
class RichTextLoadingDotEffectBinder : public RichTextEffectBinder {
public:
    RichTextLoadingDotEffectBinder() : RichTextEffectBinder(1) {}

protected:
    void onEnable() override;

private:
    void onUpdate() override;

    void wrap();

    int characterOffset = 3;
    int currentOffset = 0;  // how many are hidden now

    DESCRIBE_FIELDS(RichTextLoadingDotEffectBinder, (RichTextEffectBinder), characterOffset)
};

}  // namespace ZuStage
