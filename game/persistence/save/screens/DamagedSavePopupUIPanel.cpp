#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/save/DiskReason.h"
#include "game/persistence/save/SaveFiles.h"

#include <cerrno>
#include <optional>

namespace Kestin::Orvale {
namespace {

std::string localized(const std::string& key) {
    return LocalizationInfoManager::instance().getString(key);
}

using Found = DamagedSaveException::Found;

/// The one file of a save whose other file is not there: its name, and what holds of it.
struct LoneFile {
    const char* name;
    const DamagedSaveException::Finding& finding;
};

std::optional<LoneFile> loneFileOf(const DamagedSaveException* damaged) {
    if (damaged && damaged->ofBackup().found == Found::Nothing)
        return LoneFile{"data", damaged->ofData()};
    if (damaged && damaged->ofData().found == Found::Nothing)
        return LoneFile{"backup", damaged->ofBackup()};
    return std::nullopt;
}

/// A folder in the place of a file: the disk will not read it as one, and it holds no save that may be whole.
bool isFolder(const DamagedSaveException::Finding& finding) {
    return finding.found == Found::Refusal && finding.error == EISDIR;
}

/// What holds of a pair of which one file or both are folders; nothing where neither is.
std::optional<std::string> folderMessageOf(const DamagedSaveException::Finding& data,
                                           const DamagedSaveException::Finding& backup) {
    if (isFolder(data) && isFolder(backup))
        return localized("DamagedSaveUI_Folders");
    if (!isFolder(data) && !isFolder(backup))
        return std::nullopt;
    const std::string folder = shownPath(isFolder(data) ? "data" : "backup");
    const DamagedSaveException::Finding& other = isFolder(data) ? backup : data;
    if (other.found == Found::Refusal)
        return formatText(localized("DamagedSaveUI_FolderAndRefused"), folder, shownReason(other.error));
    if (other.found == Found::Damage)
        return formatText(localized("DamagedSaveUI_FolderAndDamaged"), folder);
    return std::nullopt;
}

/// What holds of each file, and why the disk refused one.
std::string messageOf(const DamagedSaveException* damaged) {
    if (!damaged)
        return localized("DamagedSaveUI_Message");
    if (const std::optional<LoneFile> lone = loneFileOf(damaged)) {
        if (isFolder(lone->finding))
            return formatText(localized("DamagedSaveUI_LoneFolder"), shownPath(lone->name));
        if (lone->finding.found == Found::Refusal)
            return formatText(localized("DamagedSaveUI_LoneRefused"), shownPath(lone->name),
                              shownReason(lone->finding.error));
        return formatText(localized("DamagedSaveUI_LoneDamaged"), shownPath(lone->name));
    }
    const DamagedSaveException::Finding& data = damaged->ofData();
    const DamagedSaveException::Finding& backup = damaged->ofBackup();
    if (std::optional<std::string> ofFolders = folderMessageOf(data, backup))
        return *std::move(ofFolders);
    if (data.found == Found::Refusal && backup.found == Found::Save)
        return formatText(localized("DamagedSaveUI_NewerRefused"), shownReason(data.error));
    if (data.found == Found::Refusal && backup.found == Found::Damage)
        return formatText(localized("DamagedSaveUI_SaveRefused"), shownReason(data.error));
    if (data.found == Found::Damage && backup.found == Found::Refusal)
        return formatText(localized("DamagedSaveUI_BackupRefused"), shownReason(backup.error));
    // Both refused: each by its own reason, where they differ.
    if (data.found == Found::Refusal && backup.found == Found::Refusal && data.error != backup.error)
        return formatText(localized("DamagedSaveUI_EachRefused"), shownReason(data.error), shownReason(backup.error));
    if (damaged->error() != 0)
        return formatText(localized("DamagedSaveUI_Unreadable"), shownReason(damaged->error()));
    return localized("DamagedSaveUI_Message");
}

/// What a new game did to the files, or would do: of one file where it is alone, and else of the pair.
std::string outcomeOf(const SetAsideException* kept, bool lone) {
    const auto keyOf = [lone](const std::string& key) { return localized(lone ? key + "Lone" : key); };
    if (!kept)
        return keyOf("DamagedSaveUI_Promise");
    // Only a pair can be half set aside.
    if (!kept->stranded().empty()) {
        const auto& [original, moved] = kept->stranded().front();
        return formatText(localized("DamagedSaveUI_HalfSetAside"), shownReason(kept->error()),
                          shownPath(original.filename()), shownPath(moved.filename()),
                          shownPath(kept->file().filename()));
    }
    if (kept->noSafeRename())
        return keyOf("DamagedSaveUI_NoSafeRename");
    if (kept->anotherUsersFile())
        return formatText(keyOf("DamagedSaveUI_AnotherUsers"), shownPath(kept->file().filename()));
    return formatText(keyOf("DamagedSaveUI_NotSetAside"), shownReason(kept->error()));
}

}  // namespace

REGISTER_PANEL(DamagedSavePopupUIPanel, "UI/Popup/damaged_save_popup_panel");

DamagedSavePopupUIPanel& DamagedSavePopupUIPanel::instance() {
    static auto& panel = *new DamagedSavePopupUIPanel;
    return panel;
}

DamagedSavePopupUIPanel::DamagedSavePopupUIPanel() {
    attach<ButtonElement>("newGameButton", [this] { hideAndResolve(DamagedSaveAnswer::NewGame); });
    backup.attach<ButtonElement>("backupButton", [this] { hideAndResolve(DamagedSaveAnswer::Backup); });
    cloud.attach<ButtonElement>("cloudButton", [this] { hideAndResolve(DamagedSaveAnswer::Cloud); });
    setEnabled(false);
}

void DamagedSavePopupUIPanel::setData(const DamagedSaveEnquiry& enquiry) {
    const auto* damaged = enquiry.damaged ? exceptionAs<DamagedSaveException>(enquiry.damaged) : nullptr;
    setProperty("message", messageOf(damaged));
    setProperty("folder", shownPath(enquiry.folder));
    setProperty("outcome",
                outcomeOf(enquiry.notSetAside ? exceptionAs<SetAsideException>(enquiry.notSetAside) : nullptr,
                          loneFileOf(damaged).has_value()));
    // A save that the disk refuses may be whole, and only the player may choose its older backup in its place.
    backup.setEnabled(damaged && damaged->ofData().found == Found::Refusal && damaged->ofBackup().found == Found::Save);
    cloud.setEnabled(enquiry.cloud != nullptr);
}

void DamagedSavePopupUIPanel::onBackKey() {
    // The back key closes the game only once the player has said so, as at the tower; the files stay as they are.
    ConfirmationPopupUIPanel::instance()
        .ask("DamagedSaveUI_CloseTitle", "DamagedSaveUI_CloseQuestion", ConfirmationType::Warning)
        .onSuccess([this, asked = currentEnquiry()](ConfirmationResponse answer) {
            if (answer == ConfirmationResponse::Confirm && currentEnquiry() == asked)
                hidePanel();
        });
}

}  // namespace Kestin::Orvale
