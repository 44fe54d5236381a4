/*
 * Binds the text of an input field in both directions and turns the end of an edit into submit or
 * cancel. The listeners are registered in onStart and held in fields of the binder, apart from the
 * property monitoring. New text goes through the virtual changeValue, where the derived binder
 * shortens it before the base sets it.
 */
#include "zustage/ui/binders/input/WidgetInputFieldBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/core/Utf8.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetMobileRichTextInputFieldBinder);
REGISTER_COMPONENT(WidgetInputFieldBinder);

void WidgetMobileRichTextInputFieldBinder::onCreate() {
    resolve(myInputField);
    WidgetButtonBinder::onCreate();
}

void WidgetMobileRichTextInputFieldBinder::onStart() {
    WidgetButtonBinder::onStart();
    if (myInputField)
        changes = myInputField->onValueChanged().register_(
            [this](const std::string& text) { dispatch(BinderProperty::inputCallback, text); });
}

void WidgetMobileRichTextInputFieldBinder::monitorProperties() {
    WidgetButtonBinder::monitorProperties();
    // A member pointer to a virtual method calls the override, so the derived binder's limit
    // applies to these values too.
    if (canChangeValue)
        monitorProperty(BinderProperty::inputValue, &WidgetMobileRichTextInputFieldBinder::changeValue);
}

void WidgetMobileRichTextInputFieldBinder::changeValue(const std::string& text) {
    if (InputField* field = require(myInputField, "Input Field"))
        field->setText(text);
}

void WidgetInputFieldBinder::onStart() {
    WidgetMobileRichTextInputFieldBinder::onStart();
    if (myInputField)
        editEnds = myInputField->onEndEdit().register_([this] { onEndEdit(); });
}

void WidgetInputFieldBinder::onDisable() {
    if (myInputField)
        myInputField->setText("");
}

void WidgetInputFieldBinder::monitorProperties() {
    WidgetMobileRichTextInputFieldBinder::monitorProperties();
    if (canChangeCharacterLimit)
        monitorProperty(BinderProperty::characterLimit, &WidgetInputFieldBinder::changeCharacterLimit);
}

void WidgetInputFieldBinder::changeValue(const std::string& text) {
    // A limit of 0 or less means no cut, and a missing field counts as 0. With limit 5, "abcdefg"
    // becomes "abcde".
    const int limit = myInputField ? myInputField->characterLimit() : 0;
    WidgetMobileRichTextInputFieldBinder::changeValue(limit > 0 ? ZuEngine::Utf8::substring(text, 0, limit) : text);
}

void WidgetInputFieldBinder::changeCharacterLimit(int limit) {
    if (InputField* field = require(myInputField, "Input Field")) {
        // The new limit has to be set first, because changeValue reads it from the field to
        // shorten the text already there.
        field->setCharacterLimit(limit);
        changeValue(field->text());
    }
}

void WidgetInputFieldBinder::onEndEdit() {
    // An edit that ends without either key reports nothing; if both went down, submit wins.
    if (Input::submitWentDown())
        onSubmit();
    else if (Input::cancelWentDown())
        onCancel();
}

}  // namespace ZuStage
