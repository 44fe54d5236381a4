/*
 * Gives the text components their localised text, the font of the current language and notice to
 * their effects. At the start followLanguage() shows the localised text, listens for later changes
 * of language and registers for fonts, which arrive at applyFont(); leaveLanguage() undoes this on
 * destruction. A localised text goes through setText(), so the effects hear of it first, then the
 * binder or timer on the object, and last the listeners of onLocalizeEvent().
 */
#include "zustage/ui/text/ZuText.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/services/util/TransformExtension.h"
#include "zustage/ui/text/binders/WidgetTextBinder.h"
#include "zustage/ui/text/fonts/LocalizationFontChanger.h"
#include "zustage/ui/text/fonts/ZuRichTextFontSettings.h"
#include "zustage/ui/text/timers/WidgetTimerBinder.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(ZuText);
REGISTER_COMPONENT(ZuRichText);
REGISTER_COMPONENT(ZuRichTextWidget);

namespace {

/// "_Outline" for Main_Outline on the font Main. Empty where there is no preset to carry over to another font.
std::string presetSuffix(const Label& label, bool onCanvas) {
    if (!label.font() || !label.fontMaterial())
        return {};
    const std::string& font = label.font()->name();
    const std::string& material = label.fontMaterial()->name();
    if (material.find("_Default") != std::string::npos || (onCanvas && font.find("Fallback") != std::string::npos))
        return {};
    // Cuts by length without comparing the names, so it relies on the material's name starting
    // with the font's. The minimum keeps substr() from throwing when the material's name is the
    // shorter one.
    return material.substr(std::min(font.size(), material.size()));
}

}  // namespace

void showLocalizedText(Component& owner, IZuText& output, const std::string& text) {
    // The raw text goes out first, since the binder then writes it again with its slots filled; in
    // the reverse order "{name}" would stay on screen.
    output.setText(text);
    // A binder that has not started yet reads the text when it does.
    if (auto* binder = owner.getComponent<WidgetTextBinder>(); binder && binder->myScope)
        binder->changeTemplate(text);
    if (auto* timer = owner.getComponent<WidgetTimerBinder>(); timer && timer->myScope)
        timer->changeTemplate(text);
}

void ZuTextBase::findEffects() {
    const auto effects = objectRef().sceneObject().getComponents<IZuTextEffect>();
    textEffects.assign(effects.begin(), effects.end());
}

void ZuTextBase::followLanguage() {
    auto& fontChanger = LocalizationFontChanger::instance();  // first, so that fonts change before texts do
    if (isLocalized) {
        localize();
        reg = LanguageManager::instance().registerOnLanguageChange([this] { localize(); });
    }
    fontChanger.registerTextComponent(*this);
}

void ZuTextBase::leaveLanguage() {
    // The callback holds a bare this, so it must be gone before the component is.
    reg = {};
    LocalizationFontChanger::instance().unregisterText(*this);
}

void ZuTextBase::tellEffects() {
    if (textEffects.empty())
        return;
    const std::string written = text();  // an effect may write another
    for (const auto& effect : textEffects)
        if (effect)
            effect->onChangeText(written);
}

void ZuTextBase::localize() {
    const std::string text = LocalizationKey(localizationKey).toString();
    showLocalizedText(objectRef(), *this, text);
    localized.fire(text);
}

void ZuTextBase::applyFont(const std::shared_ptr<Asset>& asset) {
    const auto font = std::dynamic_pointer_cast<FontAsset>(asset);
    if (asset && !font)
        throw InvalidCastException("The asset " + asset->name() + " is not a font.");
    // Stops here for the font already in use, so its preset stays and no load begins.
    if (font == label().font())
        return;
    if (font && label().richText())
        applyFontKeepingPreset(font);
    else
        label().setFont(font);
}

void ZuTextBase::applyFontKeepingPreset(const std::shared_ptr<FontAsset>& font) {
    const std::string suffix = presetSuffix(label(), dynamic_cast<CanvasText*>(this) != nullptr);
    if (suffix.empty()) {
        label().setFont(font);
        label().setFontMaterial(nullptr);
        return;
    }

    const std::string oldName = label().fontMaterial()->name();
    // From the font Main to Alt, "Main_Outline" leaves the suffix "_Outline", and the load asks
    // for "Alt_Outline".
    const std::string newName = font->name() + suffix;
    label().setFont(font);
    // Off until the load ends, so that the new font is not shown without its preset.
    objectRef().setEnabled(false);
    // The load may outlast the component, hence the Handle in the callback.
    ZuRichTextFontSettings::loadMaterial(newName).onComplete(
        [self = Handle<ZuTextBase>(this), oldName, newName](const Validation<std::shared_ptr<FontMaterial>>& result) {
            if (!self)
                return;
            Component& component = self->objectRef();
            if (result.hasException())
                EngineLog::logWarning(formatText(R"(Change RichText Material Failed: new="{0}", old="{1}", path="{2}")",
                                                 newName, oldName, TransformExtension::fullPath(component.transform())),
                                      component.sceneObject().path());
            else
                self->label().setFontMaterial(result.value());
            // Runs on failure too, or a missing preset would leave the text switched off.
            component.setEnabled(true);
        });
}

}  // namespace ZuStage
