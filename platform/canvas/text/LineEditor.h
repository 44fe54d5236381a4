#pragma once

#include "platform/device/Input.h"

#include <string>
#include <string_view>

namespace Platform {

/// One line of text with a caret and a selection, and what typing and the editing keys do to it. Positions count
/// characters.
class LineEditor {
public:
    std::string text() const;
    /// Puts the caret at the end.
    void setText(std::string_view text);

    int caret() const { return caret_; }
    /// The other end of the selection: where the caret is, if nothing is selected.
    int anchor() const { return anchor_; }
    void moveCaret(int position, bool extendSelection = false);
    void selectAll();

    /// Obeys a typed text or a key press. `limit` is the length in 16-bit units that it may grow to; 0 is none.
    void apply(const InputEvent& event, int limit);

private:
    int length() const { return static_cast<int>(characters.size()); }
    int selectionStart() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }

    void pressKey(Key key, bool shift);
    void pressShortcut(Key key, int limit);
    void insert(std::string_view text, int limit);
    void eraseSelection();

    std::u32string characters;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace Platform
