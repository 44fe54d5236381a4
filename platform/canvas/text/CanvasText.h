#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/text/Label.h"

namespace Platform {

/// Takes over the drawing of a canvas text, to scroll it or to add marks of its own.
class ITextPresenter {
public:
    virtual void present(DrawList& list, const Matrix& localToWorld, Color inherited) = 0;

protected:
    ~ITextPresenter() = default;
};

/// Plain text in a rectangle of a canvas. It asks layouts for the room that it needs, and takes no pointer hits unless
/// told to.
class CanvasText : public Graphic, public Label, public ILayoutElement {
public:
    CanvasText() : CanvasText(false) {}

    Color color() const override { return Graphic::color(); }
    void setColor(Color color) override { Graphic::setColor(color); }

    void setPresenter(Handle<ITextPresenter> other) { presenter = std::move(other); }

    LayoutSizes layoutSizes(Axis axis) const override;
    void draw(DrawList& list, const Matrix& localToWorld, Color inherited) override;

protected:
    explicit CanvasText(bool richText) : Graphic(false), Label(richText) {}

    Rect textBox() const override { return rectTransform().rect(); }
    void onPreferredSizeChanged() override;

private:
    Handle<ITextPresenter> presenter;

    DESCRIBE_FIELDS(CanvasText, (Graphic, Label))
};

/// A canvas text that obeys colour and sprite tags.
class CanvasRichText : public CanvasText {
public:
    CanvasRichText() : CanvasText(true) {}

    DESCRIBE_FIELDS(CanvasRichText, (CanvasText))
};

}  // namespace Platform
