/*
 * Fills the slots of a text template from properties of the scope and keeps them current.
 * changeTemplate() parses the text into template_, watches a property for each slot and writes the
 * joined result. When a property changes, fillSlot() replaces that one segment and writes the
 * whole text again. The first value that follows the language registers relocalize(), which
 * rebuilds everything if the template itself is such a value, and otherwise refreshes only the
 * slots that hold one.
 */
#include "zustage/ui/text/binders/WidgetTextBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/text/binders/TextTemplateHelper.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetTextBinder);

void WidgetTextBinder::changeTemplate(const std::string& text) {
    // Must come before clear(), as the watchers kept in variables are needed to stop the
    // monitoring.
    unmonitorVariables();
    variables.clear();
    TextTemplateHelper::parseVariables(text, template_, [this](std::string_view name, std::size_t slot) {
        variables.push_back({std::string(name), slot, nullptr});
    });
    monitorVariables();
    // A slot without a value yet shows as nothing, so "Hi {name}!" reads "Hi !".
    setText(TextTemplateHelper::writeTemplate(template_));
}

void WidgetTextBinder::restart() {
    if (!std::exchange(shouldRestart, false))
        return;
    findScope();
    monitorProperties();
}

std::string WidgetTextBinder::getText() const {
    return myText ? myText->text() : std::string();
}

void WidgetTextBinder::setText(const std::string& text) {
    if (myText)
        myText->setText(text);
    else
        LogUtil::logError("Text is null at SceneObject: " + name());
}

void WidgetTextBinder::onStart() {
    findScope();
    // With a scope set on the template, a localised text has been handed over already, and its slots are filled.
    if (template_.empty() && !getText().empty())
        changeTemplate(getText());
    monitorProperties();
}

void WidgetTextBinder::monitorProperties() {
    monitorVariables();
    WidgetBinder::monitorProperties();
    if (canChangeText)
        monitorProperty(BinderProperty::text, &WidgetTextBinder::changeTemplateValue);
}

void WidgetTextBinder::changeTemplateValue(const Value& text) {
    if (!followsLanguage(text)) {
        // Forgets the earlier value, or the next change of language would bring the old template
        // back.
        templateValue = nullptr;
        changeTemplate(propertyAs<std::string>(text));
        return;
    }
    templateValue = text;
    followLanguage();
    changeTemplate(text.toString());
}

void WidgetTextBinder::unmonitorAllProperties() {
    unmonitorVariables();
    WidgetBinder::unmonitorAllProperties();
}

void WidgetTextBinder::monitorVariables() {
    for (std::size_t index = 0; myScope && index < variables.size(); ++index) {
        // Both changeTemplate() and monitorProperties() lead here, so a slot already watched is
        // passed over.
        if (variables[index].watcher)
            continue;
        // Copied while its watcher is still null. A copy made after the assignment below would
        // make the callback own itself through the shared pointer and never be freed.
        const Variable variable = variables[index];
        variables[index].watcher = std::make_shared<const PropertyCallback>(
            [binder = Handle<WidgetTextBinder>(this), variable](const Value& value) {
                if (binder)
                    binder->fillSlot(variable, value);
            });
        myScope->monitorProperty(variable.name, variables[index].watcher);
    }
}

void WidgetTextBinder::unmonitorVariables() {
    // Clears the watcher even without a scope, so that monitorVariables() can take the slot up
    // again later.
    for (Variable& variable : variables)
        if (const PropertyWatcher watcher = std::exchange(variable.watcher, nullptr); watcher && myScope)
            myScope->stopMonitoring(variable.name, watcher);
}

void WidgetTextBinder::fillSlot(const Variable& variable, const Value& value) {
    // A value may still be on its way to the watchers of a template that has just been replaced.
    if (std::ranges::none_of(variables, [&](const Variable& present) {
            return present.slot == variable.slot && present.name == variable.name;
        }))
        return;
    // Only logged: the empty value is still stored and written to the slot.
    if (value.empty())
        EngineLog::logError("Null value passed to Variable: " + variable.name, sceneObject().path());
    for (Variable& present : variables)
        if (present.slot == variable.slot)
            present.shown = value;
    if (followsLanguage(value))
        followLanguage();
    // "{a} of {a}" has two variables, at slots 0 and 2, each with its own watcher, so each fills
    // its own segment.
    template_[variable.slot] = value.toString();
    setText(TextTemplateHelper::writeTemplate(template_));
}

void WidgetTextBinder::followLanguage() {
    if (!languageReg)
        languageReg = LanguageManager::instance().registerOnLanguageChange([this] { relocalize(); });
}

void WidgetTextBinder::relocalize() {
    if (templateValue.hasValue()) {
        changeTemplate(templateValue.toString());  // fills the slots anew too
        return;
    }
    bool changed = false;
    for (const Variable& variable : variables) {
        if (!followsLanguage(variable.shown))
            continue;
        std::string text = variable.shown.toString();
        // Compared before the move, and gathered over the slots, so that the text is written once
        // at most.
        changed |= text != template_[variable.slot];
        template_[variable.slot] = std::move(text);
    }
    if (changed)
        setText(TextTemplateHelper::writeTemplate(template_));
}

}  // namespace ZuStage
