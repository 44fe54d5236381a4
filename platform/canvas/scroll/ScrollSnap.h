#pragma once

#include "platform/canvas/scroll/ScrollView.h"

namespace Platform {

/// Turns the scroll view on the same object into pages: each child of its content fills the viewport, and a drag, a
/// flick or the wheel comes to rest on one of them.
class ScrollSnap : public Component, public IDragHandler, public IWheelHandler, public ILayoutObserver {
public:
    int pageCount() const;
    /// The page that is shown, or that the view is on its way to.
    int currentPage() const;
    const ZuEngine::Event<int>& onPageChanged() const { return pageChanged; }

    /// A page out of range means the nearer end. One that is asked for before there are pages is shown when they come.
    void goToPage(int page);
    void nextPage() { turn(1); }
    void previousPage() { turn(-1); }

    void addChild(SceneObject& page, int position);
    /// The page is left without a parent.
    SceneObject& removeChild(int position);
    /// Sizes and places the pages now. It happens by itself when the pages or the viewport change.
    void updateLayout();

    bool wantsDrag(const PointerEvent& event) const override { return view().wantsDrag(event); }
    void onDrag(PointerEvent&) override {}
    void onEndDrag(PointerEvent& event) override;
    bool wantsWheel(const PointerEvent& event) const override { return event.wheel[axis] != 0; }
    void onWheel(PointerEvent& event) override;
    void onLayoutSettled() override;

protected:
    explicit ScrollSnap(Axis axis) : axis(axis) {}

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class InfiniteScroll;

    void onUpdate() override;
    ScrollView& view() const;
    RectTransform& content() const;
    bool loops() const;
    float pageStep() const;
    /// How far the view is scrolled, in pages.
    float position() const;
    void setPosition(float pages);
    void turn(int pages) { goToSlot(slot + pages); }
    void goToSlot(int wanted);
    void placePages();

    const Axis axis;
    int startingPage_ = 0;
    float pageSpacing_ = 0;
    float swipeSpeed_ = 300;      // canvas units a second, above which a short drag turns the page too
    float transitionSpeed_ = 12;  // per second

    int slot = 0;  // the page to rest on, counted on beyond both ends when the pages loop
    bool slotIsInRing = false;
    int announcedPage = 0;
    float wheelTurn = 0;  // what fine wheels have sent of the next notch
    bool wantsLoop = false;
    std::optional<std::pair<int, Vector2>> laidOutFor;  // the number of pages and the viewport's size
    ZuEngine::SmartEvent<int> pageChanged;

    DESCRIBE_FIELDS(ScrollSnap, (Component), startingPage_, pageSpacing_, swipeSpeed_, transitionSpeed_)
};

class HorizontalScrollSnap : public ScrollSnap {
public:
    HorizontalScrollSnap() : ScrollSnap(Horizontal) {}

    DESCRIBE_FIELDS(HorizontalScrollSnap, (ScrollSnap))
};

class VerticalScrollSnap : public ScrollSnap {
public:
    VerticalScrollSnap() : ScrollSnap(Vertical) {}

    DESCRIBE_FIELDS(VerticalScrollSnap, (ScrollSnap))
};

/// Joins the pages of the scroll snap on the same object into a ring, so that the first follows the last.
class InfiniteScroll : public Component {
public:
    /// Takes in the pages that were added or removed now, instead of at the end of the frame.
    void refreshItems();

protected:
    void onEnable() override { setLooping(true); }
    void onDisable() override { setLooping(false); }

private:
    void setLooping(bool looping);

    DESCRIBE_FIELDS(InfiniteScroll, (Component))
};

}  // namespace Platform
