#pragma once

#include "platform/canvas/text/InputField.h"
#include "zustage/ui/binders/input/WidgetButtonBinder.h"

#include <string>

namespace ZuStage {

/// Sets an input field to "inputValue", and reports every change of its text to "inputCallback".
class WidgetMobileRichTextInputFieldBinder : public WidgetButtonBinder {
protected:
    void onCreate() override;
    void onStart() override;
    void monitorProperties() override;

    virtual void changeValue(const std::string& text);

    Platform::Handle<Platform::InputField> myInputField;

private:
    bool canChangeValue = false;

    ZuEngine::Registration changes;

    DESCRIBE_FIELDS(WidgetMobileRichTextInputFieldBinder, (WidgetButtonBinder), myInputField, canChangeValue)
};

/// Also keeps the text within the character limit, reports an edit that ends with Return or Escape as a submit or a
/// cancel, and empties the field when it is hidden.
class WidgetInputFieldBinder : public WidgetMobileRichTextInputFieldBinder {
protected:
    void onStart() override;
    void onDisable() override;
    void monitorProperties() override;

    void changeValue(const std::string& text) override;

private:
    void changeCharacterLimit(int limit);
    void onEndEdit();

    bool canChangeCharacterLimit = false;

    ZuEngine::Registration editEnds;

    DESCRIBE_FIELDS(WidgetInputFieldBinder, (WidgetMobileRichTextInputFieldBinder), canChangeCharacterLimit)
};

}  // namespace ZuStage
