#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/save/DiskReason.h"
#include "game/persistence/save/SaveFiles.h"

namespace Kestin::Orvale {
namespace {

std::string localized(const std::string& key) {
    return LocalizationInfoManager::instance().getString(key);
}

}  // namespace

REGISTER_PANEL(DamagedSavePopupUIPanel, "UI/Popup/damaged_save_popup_panel");

DamagedSavePopupUIPanel& DamagedSavePopupUIPanel::instance() {
    static auto& panel = *new DamagedSavePopupUIPanel;
    return panel;
}

DamagedSavePopupUIPanel::DamagedSavePopupUIPanel() {
    attach<ButtonElement>("newGameButton", [this] { hideAndResolve(true); });
    setEnabled(false);
}

void DamagedSavePopupUIPanel::setData(const DamagedSaveEnquiry& enquiry) {
    const auto* refused = enquiry.damaged ? exceptionAs<DamagedSaveException>(enquiry.damaged) : nullptr;
    setProperty("message", refused && refused->error() != 0
                               ? formatText(localized("DamagedSaveUI_Unreadable"), shownReason(refused->error()))
                               : localized("DamagedSaveUI_Message"));
    setProperty("folder", shownPath(enquiry.folder));
    const auto* kept = enquiry.notSetAside ? exceptionAs<SetAsideException>(enquiry.notSetAside) : nullptr;
    setProperty("outcome", kept ? formatText(localized("DamagedSaveUI_NotSetAside"), shownReason(kept->error()))
                                : localized("DamagedSaveUI_Promise"));
}

}  // namespace Kestin::Orvale
