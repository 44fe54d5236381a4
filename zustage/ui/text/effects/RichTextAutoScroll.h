/*
 * Keeps the settings and the progress of a text that scrolls by itself, driven by the frame
 * updates and, if hoverOnly is set, held until the pointer is over it.
 */
#pragma once

#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/text/CanvasText.h"

namespace ZuStage {

/// Moves a text that does not fit its box: there and back with a rest between, or round and round.
class RichTextAutoScroll : public Platform::Component,
                           public Platform::IPointerEnterHandler,
                           public Platform::IPointerExitHandler {
public:
    // needsScrolling() uses the value as an index into its list of margins, so a new or moved
    // entry must be matched there.
    enum class ScrollDirection { Upward, Downward, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(ScrollDirection, Upward, Downward, Left, Right)

    void onPointerEnter(Platform::PointerEvent&) override { isHover = true; }
    void onPointerExit(Platform::PointerEvent&) override { isHover = false; }

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void onUpdate() override;
    void onLateUpdate() override;

    bool isVertical() const { return direction == ScrollDirection::Upward || direction == ScrollDirection::Downward; }
    bool movesAgainstAxis() const { return direction == ScrollDirection::Upward || direction == ScrollDirection::Left; }
    float boxLength() const;
    float textLength() const;
    bool needsScrolling() const;

    void advance(float step);
    void restart();
    void resetToInvisible();
    void applyPosition();

    // If unset, onCreate() takes the text on the same object.
    Platform::Handle<Platform::CanvasText> myRichText;
    float scrollSpeed = 20;  // units a second
    // Seconds of rest at the start and before turning back.
    float delay = 2;
    ScrollDirection direction = ScrollDirection::Upward;
    float marginTolerance = 0.75f;
    bool allowBackward = true;
    bool hoverOnly = false;

    Platform::Vector3 startPos{0};
    // Distance from startPos along the direction; it shrinks on the way back.
    float scrollPosition = 0;
    bool movingForward = true;
    // False during a rest, while timer counts up to delay.
    bool isMoving = false;
    float timer = 0;
    bool isHover = false;

    DESCRIBE_FIELDS(RichTextAutoScroll, (Platform::Component), myRichText, scrollSpeed, delay, direction,
                    marginTolerance, allowBackward, hoverOnly)
};

}  // namespace ZuStage
