/*
 * Builds the help popup once, from the message keys of four sections in the help table. Each key
 * becomes an element that looks up its own text and does so again when the language changes, so
 * the lists never need to be rebuilt.
 */
#include "game/persistence/options/screens/HelpPopupUIPanel.h"

#include "game/config/tables/HelpInfo.h"
#include "game/flow/states/Registry.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/services/language/LanguageManager.h"

#include <utility>
#include <vector>

namespace Kestin::Orvale {

REGISTER_PANEL(HelpPopupUIPanel, "UI/Popup/help_popup_panel");

HelpPopupUIPanel::HelpElement::HelpElement(std::string key) : key(std::move(key)) {
    localize();
    // The listener captures this, so its registration is held as a member of the element.
    onLocalizationReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });
}

void HelpPopupUIPanel::HelpElement::localize() {
    setProperty("content", LocalizationKey(key).toString());
}

HelpPopupUIPanel& HelpPopupUIPanel::instance() {
    static auto& panel = *new HelpPopupUIPanel;
    return panel;
}

HelpPopupUIPanel::HelpPopupUIPanel() {
    dropCloseButton();
    fill("Gameplay", "list_gameplay");
    fill("UI", "list_ui");
    fill("Options", "list_options");
    fill("Shop", "list_shop");
    // Disabled last, once the lists are filled; it stays so until it is shown.
    setEnabled(false);
}

void HelpPopupUIPanel::fill(const std::string& section, const char* path) {
    std::vector<std::shared_ptr<HelpElement>> paragraphs;
    for (const std::string& key : HelpInfoManager::instance().get(section).msgList)
        paragraphs.push_back(std::make_shared<HelpElement>(key));
    attach<UISequence<HelpElement>>(path, paragraphs);
}

}  // namespace Kestin::Orvale
