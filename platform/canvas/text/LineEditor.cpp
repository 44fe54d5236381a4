/*
 * Holds the line as UTF-32 characters between two ends, the caret and the anchor, and turns input
 * events into edits of it. apply sends typed text to insert, and key presses to pressShortcut or
 * pressKey. Every edit ends in moveCaret, which keeps both ends within the text.
 */
#include "platform/canvas/text/LineEditor.h"

#include "platform/device/Application.h"
#include "zuengine/foundation/core/Utf8.h"

#include <algorithm>

namespace Platform {

namespace Utf8 = ZuEngine::Utf8;

std::string LineEditor::text() const {
    return Utf8::encode(characters);
}

void LineEditor::setText(std::string_view text) {
    characters = Utf8::decode(text);
    moveCaret(length());
}

// Clamps, so callers may pass one step beyond either end.
void LineEditor::moveCaret(int position, bool extendSelection) {
    caret_ = std::clamp(position, 0, length());
    if (!extendSelection)
        anchor_ = caret_;
}

void LineEditor::selectAll() {
    anchor_ = 0;
    caret_ = length();
}

void LineEditor::apply(const InputEvent& event, int limit) {
    if (event.kind == InputEvent::Kind::Text)
        insert(event.text, limit);
    else if (event.kind == InputEvent::Kind::KeyDown && event.control)
        pressShortcut(event.key, limit);
    else if (event.kind == InputEvent::Kind::KeyDown)
        pressKey(event.key, event.shift);
}

void LineEditor::pressKey(Key key, bool shift) {
    const bool hasSelection = caret_ != anchor_;
    switch (key) {
    // Without Shift a selection collapses to its near end: caret 5 and anchor 2 go to 2, not 4.
    case Key::Left: moveCaret(hasSelection && !shift ? selectionStart() : caret_ - 1, shift); break;
    case Key::Right: moveCaret(hasSelection && !shift ? selectionEnd() : caret_ + 1, shift); break;
    case Key::Home:
    case Key::Up: moveCaret(0, shift); break;
    case Key::End:
    case Key::Down: moveCaret(length(), shift); break;
    case Key::Backspace:
    case Key::Delete:
        // Selects the neighbouring character first, so that one erasure serves both cases. At the
        // text's edge the clamp leaves nothing to erase.
        if (!hasSelection)
            moveCaret(caret_ + (key == Key::Delete ? 1 : -1), true);
        eraseSelection();
        break;
    default: break;
    }
}

void LineEditor::pressShortcut(Key key, int limit) {
    if (key == Key::A) {
        selectAll();
    } else if (key == Key::V) {
        insert(Application::clipboardText(), limit);
    } else if ((key == Key::C || key == Key::X) && caret_ != anchor_) {
        Application::setClipboardText(
            Utf8::encode(characters.substr(selectionStart(), selectionEnd() - selectionStart())));
        if (key == Key::X)
            eraseSelection();
    }
}

void LineEditor::insert(std::string_view text, int limit) {
    std::u32string added = Utf8::decode(text);
    // Drops control characters, so pasted line breaks and tabs cannot split the line. If nothing
    // remains, the selection survives.
    std::erase_if(added, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
    if (added.empty())
        return;
    // Must precede the limit check, so that the replaced characters free their room.
    eraseSelection();
    if (limit > 0) {
        const int room = std::max(0, limit - Utf8::length(this->text()));
        added = Utf8::decode(Utf8::substring(Utf8::encode(added), 0, room));
    }
    characters.insert(caret_, added);
    moveCaret(caret_ + static_cast<int>(added.size()));
}

void LineEditor::eraseSelection() {
    characters.erase(selectionStart(), selectionEnd() - selectionStart());
    // The smaller end is still valid in the shortened text; the larger may not be.
    moveCaret(selectionStart());
}

}  // namespace Platform
