/*
 * Lets one line of text be typed into a canvas text, which it draws itself as that text's
 * presenter. One field edits at a time, the one in `editing`; a press or selection begins the
 * edit, and Return, Escape, deselection or disabling ends it. Keys go through the editor, and
 * changeText carries the result to text_, the canvas text and the listeners. Drawing goes from
 * selection to text to caret, so the caret lies on top.
 */
#include "platform/canvas/text/InputField.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace Platform {
namespace {

constexpr float caretWidth = 2;
constexpr double blinkPeriod = 1;  // seconds

/// The stretch of the line between two carets, in the text's local space.
Rect lineBetween(const Label& label, int from, int to) {
    const TextLayout& layout = label.layout();
    const Rect area = label.textArea();
    // The carets may come in either order: at 40 and 10 they give a stretch from 10 with a width
    // of 30. Equal ones give no width, and present widens that to draw the caret.
    const float a = layout.caretX(from);
    const float b = layout.caretX(to);
    return {area.x + std::min(a, b), area.max().y + layout.bounds.y, std::abs(a - b), layout.bounds.height};
}

Rect grown(const Rect& area, Vector2 margin) {
    return Rect::fromCorners(area.min() - margin, area.max() + margin);
}

void fill(DrawList& list, const Rect& area, const Matrix& localToWorld, Color color) {
    Mesh mesh;
    mesh.addRect(area, color);
    list.add(mesh, localToWorld);
}

}  // namespace

REGISTER_COMPONENT(InputField);

InputField::~InputField() {
    // Not endEdit, so that editEnded does not fire while the field is being destroyed.
    releaseKeyboard();
}

void InputField::setText(std::string_view text) {
    if (text == text_)
        return;
    // The editor must get the text too, or the next key would bring the old one back through
    // changeText.
    editor.setText(text);
    changeText(std::string(text));
}

void InputField::setGraphics(CanvasText* textComponent, Graphic* placeholder) {
    if (textComponent_)
        textComponent_->setPresenter(nullptr);
    textComponent_ = textComponent;
    placeholder_ = placeholder;
    adoptGraphics();
}

void InputField::onCreate() {
    Selectable::onCreate();
    editor.setText(text_);
    adoptGraphics();
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

void InputField::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (event.button != PointerButton::Left)
        return;
    // pointAt does nothing unless the field is editing, so this comes first.
    beginEdit();
    pointAt(event, false);
    if (event.clickCount >= 2)
        editor.selectAll();
}

void InputField::onDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        pointAt(event, true);
}

void InputField::onSelect() {
    Selectable::onSelect();
    beginEdit();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    endEdit();
}

void InputField::onUpdate() {
    if (isEditing() && !isInteractable())
        endEdit();

    for (const InputEvent& event : Input::events()) {
        // Asked anew for each event, as Return, Escape or a listener may have ended the edit; the
        // frame's remaining events are then left alone.
        if (!isEditing())
            break;
        const bool isKey = event.kind == InputEvent::Kind::KeyDown;
        if (isKey && (event.key == Key::Return || event.key == Key::Escape)) {
            // The key that opened the screen must not close the field as well.
            if (event.repeat || editStartFrame == Time::frameCount())
                continue;
            if (event.key == Key::Return)
                submitted.fire(text_);
            endEdit();
        } else if (isKey || event.kind == InputEvent::Kind::Text) {
            editor.apply(event, characterLimit_);
            blinkStart = Time::unscaledTime();
            changeText(editor.text());
        }
    }
    if (textComponent_)
        scroll = scrollShowingCaret();
}

void InputField::beginEdit() {
    if (isEditing() || !isInteractable())
        return;
    // The other field ends first; its releaseKeyboard would otherwise clear `editing` and switch
    // off the text input asked for below.
    if (editing)
        editing->endEdit();
    editing = this;
    editStartFrame = Time::frameCount();
    blinkStart = Time::unscaledTime();
    editor.setText(text_);
    Input::setWantsText(true);
}

void InputField::endEdit() {
    if (!isEditing())
        return;
    // Released before the event fires, so a listener finds this field no longer editing and may
    // begin another edit.
    releaseKeyboard();
    editEnded.fire(text_);
}

void InputField::releaseKeyboard() {
    if (!isEditing())
        return;
    editing = nullptr;
    Input::setWantsText(false);
}

void InputField::pointAt(const PointerEvent& event, bool extendSelection) {
    if (!isEditing() || !textComponent_)
        return;
    // Taking away the scroll gives the place in the unscrolled line: 30 into the area with a
    // scroll of -50 is 80 in the layout.
    const float x = event.localPosition(textComponent_->transform()).x - textComponent_->textArea().x - scroll;
    editor.moveCaret(textComponent_->layout().characterNearest(x), extendSelection);
    blinkStart = Time::unscaledTime();
}

void InputField::adoptGraphics() {
    if (textComponent_) {
        TextFormat oneLine = textComponent_->format();
        oneLine.wrap = false;
        oneLine.overflow = TextOverflow::Overflow;
        textComponent_->setFormat(oneLine);
        textComponent_->setRichText(false);
        textComponent_->setPresenter(this);
    }
    showText();
}

void InputField::changeText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    showText();
    valueChanged.fire(text_);
}

void InputField::showText() {
    if (textComponent_)
        textComponent_->setText(text_);
    if (placeholder_)
        placeholder_->setEnabled(text_.empty());
}

/// The least change that brings the caret into view, or the text's beginning when nobody is typing.
float InputField::scrollShowingCaret() const {
    const TextLayout& layout = textComponent_->layout();
    const float width = textComponent_->textArea().width;
    if (layout.bounds.width <= width || width <= 0)
        return 0;
    const float caret = layout.caretX(isEditing() ? editor.caret() : 0);
    // With a width of 100, text from 0 to 300 and the caret at 250, a scroll of 0 becomes -150.
    // Moving the caret to 200 then leaves it at -150, as the caret is still in view.
    const float showingCaret = std::clamp(scroll, -caret, width - caret);
    // Keeps the text's ends from leaving a gap at either edge of the area.
    return std::min(std::max(showingCaret, width - layout.bounds.max().x), -layout.bounds.x);
}

void InputField::present(DrawList& list, const Matrix& localToWorld, Color inherited) {
    CanvasText& label = *textComponent_;
    const Matrix scrolled = glm::translate(localToWorld, Vector3(scrollShowingCaret(), 0, 0));

    // The clip uses the unscrolled matrix, so it stays in place while the text moves behind it;
    // the margin leaves room for a caret at the very edge.
    list.pushClip(grown(label.textArea(), {caretWidth, label.layout().fontSize}), localToWorld);
    if (isEditing() && editor.caret() != editor.anchor())
        fill(list, lineBetween(label, editor.anchor(), editor.caret()), scrolled, selectionColor_ * inherited);
    label.drawText(list, scrolled, {.tint = inherited, .material = label.material().get()});
    if (isEditing() && std::fmod(Time::unscaledTime() - blinkStart, blinkPeriod) < blinkPeriod / 2) {
        const Rect caret = grown(lineBetween(label, editor.caret(), editor.caret()), {caretWidth / 2, 0});
        fill(list, caret, scrolled, label.color() * inherited);
    }
    list.popClip();
}

}  // namespace Platform
