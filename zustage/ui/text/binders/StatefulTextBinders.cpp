/*
 * Writes a text, a localised text or a font material to a text component when the widget's state
 * changes. Each doChangeState() looks the state up in the table built from the component's own
 * list. The localised binder also keeps the key it found, so that a change of language can show it
 * again without a change of state.
 */
#include "zustage/ui/text/binders/StatefulTextBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/text/ZuText.h"
#include "zustage/ui/text/fonts/ZuRichTextFontSettings.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetStatefulTextBinder);
REGISTER_COMPONENT(WidgetStatefulLocalizedTextBinder);
REGISTER_COMPONENT(WidgetStatefulRichTextMaterialBinder);

void WidgetStatefulTextBinder::doChangeState(const std::string& state) {
    const std::string* text = findState(state);
    if (auto* output = getComponent<IZuText>())
        output->setText(text ? *text : "");
}

void WidgetStatefulLocalizedTextBinder::onCreate() {
    WidgetStatefulBase::onCreate();
    reg = LanguageManager::instance().registerOnLanguageChange([this] { localize(); });
}

void WidgetStatefulLocalizedTextBinder::onDestroy() {
    reg = {};
    WidgetStatefulBase::onDestroy();
}

void WidgetStatefulLocalizedTextBinder::doChangeState(const std::string& state) {
    const std::string* key = findState(state);
    // An unlisted state still sets a key, an empty one, so localize() goes on to write. With no
    // key at all, as when the language changes before the first state, it leaves the text alone.
    current = key ? *key : "";
    localize();
}

void WidgetStatefulLocalizedTextBinder::localize() {
    if (auto* output = getComponent<IZuText>(); output && current)
        showLocalizedText(*this, *output, LocalizationKey(*current).toStringOrEmpty());
}

void WidgetStatefulRichTextMaterialBinder::onDestroy() {
    currentLoad.clear();
    WidgetStatefulBase::onDestroy();
}

void WidgetStatefulRichTextMaterialBinder::doChangeState(const std::string& state) {
    // Comes before the early returns, so that a material still loading for the previous state
    // cannot land on top of this one.
    currentLoad.clear();
    Label* const label = require(myRichText, "Text");
    if (!label || !label->font())
        return;
    const std::string* suffix = findState(state);
    if (!suffix || suffix->empty()) {
        label->setFontMaterial(nullptr);
        return;
    }
    currentLoad.setFuture(ZuRichTextFontSettings::loadMaterial(label->font()->name() + *suffix),
                          [text = myRichText](const std::shared_ptr<FontMaterial>& material) {
                              if (text)
                                  text->setFontMaterial(material);
                          });
}

}  // namespace ZuStage
