#pragma once

#include "zustage/ui/elements/CanvasGroupElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <functional>
#include <string_view>
#include <utility>

namespace ZuStage {

class PageElement : public UIElement {
public:
    void setPage(int page) { setProperty(BinderProperty::page, page); }
    void setPageChangeCallback(std::function<void(int page)> callback) {
        setCallback(BinderProperty::pageChangeCallback, std::move(callback));
    }
};

/// A scroll view that snaps to pages.
class PagedElement : public UIElement {
public:
    void setToPage(int page) { setProperty(BinderProperty::page, page); }
    /// Has the view count its pages again.
    void update() { setProperty(BinderProperty::update, true); }
    void setPageChangeCallback(std::function<void(int page)> callback) {
        setCallback(BinderProperty::pageChangeCallBack, std::move(callback));
    }
};

/// One page of a screen, which tweens in when it is selected and out when it is not.
class SubPageElement : public TweenElement, public ISelectableElement {
public:
    static constexpr std::string_view TWEEN_SHOW = "show";
    static constexpr std::string_view TWEEN_HIDE = "hide";

    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool selected) override;

    virtual void start();
    virtual void reset();

protected:
    SubPageElement() = default;

    CanvasGroupElement& canvasGroup = attach<CanvasGroupElement>();
    bool isSelected_ = false;
};

}  // namespace ZuStage
