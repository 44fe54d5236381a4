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

/// What holds of each file, and why the disk refused one.
std::string messageOf(const DamagedSaveException* damaged) {
    using Found = DamagedSaveException::Found;
    if (!damaged)
        return localized("DamagedSaveUI_Message");
    const DamagedSaveException::Finding& data = damaged->ofData();
    const DamagedSaveException::Finding& backup = damaged->ofBackup();
    if (data.found == Found::Refusal && backup.found == Found::Save)
        return formatText(localized("DamagedSaveUI_NewerRefused"), shownReason(data.error));
    if (data.found == Found::Refusal && backup.found == Found::Damage)
        return formatText(localized("DamagedSaveUI_SaveRefused"), shownReason(data.error));
    if (data.found == Found::Damage && backup.found == Found::Refusal)
        return formatText(localized("DamagedSaveUI_BackupRefused"), shownReason(backup.error));
    if (damaged->error() != 0)
        return formatText(localized("DamagedSaveUI_Unreadable"), shownReason(damaged->error()));
    return localized("DamagedSaveUI_Message");
}

/// What a new game did to the files, or would do.
std::string outcomeOf(const SetAsideException* kept) {
    if (!kept)
        return localized("DamagedSaveUI_Promise");
    if (!kept->stranded().empty()) {
        const auto& [original, moved] = kept->stranded().front();
        return formatText(localized("DamagedSaveUI_HalfSetAside"), shownReason(kept->error()),
                          shownPath(original.filename()), shownPath(moved.filename()),
                          shownPath(kept->file().filename()));
    }
    if (kept->noSafeRename())
        return localized("DamagedSaveUI_NoSafeRename");
    return formatText(localized("DamagedSaveUI_NotSetAside"), shownReason(kept->error()));
}

}  // namespace

REGISTER_PANEL(DamagedSavePopupUIPanel, "UI/Popup/damaged_save_popup_panel");

DamagedSavePopupUIPanel& DamagedSavePopupUIPanel::instance() {
    static auto& panel = *new DamagedSavePopupUIPanel;
    return panel;
}

DamagedSavePopupUIPanel::DamagedSavePopupUIPanel() {
    attach<ButtonElement>("newGameButton", [this] { hideAndResolve(DamagedSaveAnswer::NewGame); });
    cloud.attach<ButtonElement>("cloudButton", [this] { hideAndResolve(DamagedSaveAnswer::Cloud); });
    setEnabled(false);
}

void DamagedSavePopupUIPanel::setData(const DamagedSaveEnquiry& enquiry) {
    setProperty("message", messageOf(enquiry.damaged ? exceptionAs<DamagedSaveException>(enquiry.damaged) : nullptr));
    setProperty("folder", shownPath(enquiry.folder));
    setProperty("outcome",
                outcomeOf(enquiry.notSetAside ? exceptionAs<SetAsideException>(enquiry.notSetAside) : nullptr));
    cloud.setEnabled(enquiry.cloud != nullptr);
}

}  // namespace Kestin::Orvale
