#pragma once

#include "zuengine/events/Registration.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/text/IZuText.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Treats the text of its text component as a template: each {name} shows the element's property of that name. With
/// `canChangeText`, the property "text" replaces the template. A property that holds a text key, or a LocalizedText,
/// is read again when the language changes.
class WidgetTextBinder : public WidgetBinder {
public:
    void changeTemplate(const std::string& text);
    void restart() override;

    void changeText(const std::string& text) { setText(text); }
    std::string getText() const;
    void setText(const std::string& text);

protected:
    void onCreate() override { resolve(myText); }
    void onStart() override;
    void monitorProperties() override;
    void unmonitorAllProperties() override;

private:
    struct Variable {
        std::string name;
        std::size_t slot;
        PropertyWatcher watcher;  // null while not watched
        Value shown;              // what the slot shows, kept for a change of language
    };

    void monitorVariables();
    void unmonitorVariables();
    void fillSlot(const Variable& variable, const Value& value);
    void changeTemplateValue(const Value& text);
    void followLanguage();
    void relocalize();

    Platform::Handle<IZuText> myText;
    bool canChangeText = false;

    std::vector<std::string> template_;
    std::vector<Variable> variables;
    Value templateValue;                 // the property "text" last written, while it follows the language
    ZuEngine::Registration languageReg;  // only while something shown follows the language

    DESCRIBE_FIELDS(WidgetTextBinder, (WidgetBinder), myText, canChangeText)
};

}  // namespace ZuStage
