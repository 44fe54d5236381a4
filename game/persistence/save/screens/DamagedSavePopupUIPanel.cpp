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
    // One file alone is there: what holds of it, and which it is.
    if (data.found == Found::Nothing || backup.found == Found::Nothing) {
        const bool onlyData = backup.found == Found::Nothing;
        const DamagedSaveException::Finding& lone = onlyData ? data : backup;
        const std::string name = shownPath(onlyData ? "data" : "backup");
        if (lone.found == Found::Refusal)
            return formatText(localized("DamagedSaveUI_LoneRefused"), name, shownReason(lone.error));
        return formatText(localized("DamagedSaveUI_LoneDamaged"), name);
    }
    if (damaged->error() != 0)
        return formatText(localized("DamagedSaveUI_Unreadable"), shownReason(damaged->error()));
    return localized("DamagedSaveUI_Message");
}

bool isLone(const DamagedSaveException* damaged) {
    using Found = DamagedSaveException::Found;
    return damaged && (damaged->ofData().found == Found::Nothing || damaged->ofBackup().found == Found::Nothing);
}

/// What a new game did to the files, or would do.
std::string outcomeOf(const SetAsideException* kept, bool lone) {
    if (!kept)
        return localized(lone ? "DamagedSaveUI_PromiseLone" : "DamagedSaveUI_Promise");
    if (!kept->stranded().empty()) {
        const auto& [original, moved] = kept->stranded().front();
        return formatText(localized("DamagedSaveUI_HalfSetAside"), shownReason(kept->error()),
                          shownPath(original.filename()), shownPath(moved.filename()),
                          shownPath(kept->file().filename()));
    }
    if (kept->noSafeRename())
        return localized("DamagedSaveUI_NoSafeRename");
    if (kept->anotherUsersFile())
        return formatText(localized("DamagedSaveUI_AnotherUsers"), shownPath(kept->file().filename()));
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
    const auto* damaged = enquiry.damaged ? exceptionAs<DamagedSaveException>(enquiry.damaged) : nullptr;
    setProperty("message", messageOf(damaged));
    setProperty("folder", shownPath(enquiry.folder));
    setProperty("outcome",
                outcomeOf(enquiry.notSetAside ? exceptionAs<SetAsideException>(enquiry.notSetAside) : nullptr,
                          isLone(damaged)));
    cloud.setEnabled(enquiry.cloud != nullptr);
}

}  // namespace Kestin::Orvale
