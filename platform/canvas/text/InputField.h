#pragma once

#include "platform/canvas/Selectable.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/canvas/text/LineEditor.h"
#include "zuengine/events/SmartEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// A line that the player types into. It shows it through a canvas text, plain or rich, always as typed: tags are not
/// obeyed. Editing begins when the field is selected or pressed, and ends with Return, Escape or the selection.
class InputField : public Selectable, public IDragHandler, public ITextPresenter {
public:
    using TextEvent = ZuEngine::Event<std::string>;

    ~InputField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// How many 16-bit units the player may enter; 0 is no limit. It does not cut a text that is set from code.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit) { characterLimit_ = limit; }

    /// The placeholder, if there is one, is shown while the text is empty.
    void setGraphics(CanvasText* textComponent, Graphic* placeholder);

    bool isEditing() const { return editing == this; }

    /// At every change of the text, by the player or from code.
    const TextEvent& onValueChanged() const { return valueChanged; }
    /// At Return, just before the end of the edit.
    const TextEvent& onSubmit() const { return submitted; }
    /// In the frame of the key or press that ended the edit, so that a handler can ask Input which it was.
    const TextEvent& onEndEdit() const { return editEnded; }

    void onPointerDown(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;
    void onSelect() override;
    void onDeselect() override;

    void present(DrawList& list, const Matrix& localToWorld, Color inherited) override;

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void onUpdate() override;

    void beginEdit();
    void endEdit();
    void releaseKeyboard();
    void pointAt(const PointerEvent& event, bool extendSelection);
    void adoptGraphics();
    void changeText(std::string text);
    void showText();
    float scrollShowingCaret() const;

    static inline InputField* editing = nullptr;  // the one that has the keyboard

    std::string text_;
    int characterLimit_ = 0;
    Handle<CanvasText> textComponent_;
    Handle<Graphic> placeholder_;
    Color selectionColor_{1, 0.82f, 0.29f, 0.5f};

    LineEditor editor;
    float scroll = 0;  // how far the text is moved to the right
    std::int64_t editStartFrame = 0;
    double blinkStart = 0;

    ZuEngine::SmartEvent<std::string> valueChanged, submitted, editEnded;

    DESCRIBE_FIELDS(InputField, (Selectable), text_, characterLimit_, textComponent_, placeholder_, selectionColor_)
};

}  // namespace Platform
