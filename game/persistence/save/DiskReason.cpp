#include "game/persistence/save/DiskReason.h"

#include "game/config/text/LocalizationInfo.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace Kestin::Orvale {
namespace {

/// What opening, reading, writing, flushing, renaming and linking the files of the save can be refused with.
constexpr std::pair<int, std::string_view> phrases[] = {
    {EACCES, "DiskReason_NoPermission"},
    {EPERM, "DiskReason_NotAllowed"},
    {EISDIR, "DiskReason_IsFolder"},
    {ENOTDIR, "DiskReason_NotFolder"},
    {ENOENT, "DiskReason_Missing"},
    {EROFS, "DiskReason_ReadOnly"},
    {ENOSPC, "DiskReason_Full"},
    {EDQUOT, "DiskReason_Quota"},
    {EIO, "DiskReason_Faulty"},
    {EBUSY, "DiskReason_Busy"},
    {ETXTBSY, "DiskReason_InUse"},
    {ENAMETOOLONG, "DiskReason_PathTooLong"},
    {ELOOP, "DiskReason_LinkLoop"},
    {EMLINK, "DiskReason_TooManyLinks"},
    {EXDEV, "DiskReason_OtherDevice"},
    {EEXIST, "DiskReason_NameTaken"},
    {ENOTEMPTY, "DiskReason_FolderNotEmpty"},
    {EFBIG, "DiskReason_TooLarge"},
    {EMFILE, "DiskReason_TooManyOpen"},
    {ENFILE, "DiskReason_TooManyOpen"},
    {ENOMEM, "DiskReason_NoMemory"},
};

}  // namespace

std::string shownReason(int error) {
    for (const auto& [number, key] : phrases) {
        if (number == error)
            return LocalizationInfoManager::instance().getString(std::string(key));
    }
    // Most likely English: isolated, so that in a sentence that runs from right to left its words keep their order,
    // and on one line, where a break would set its halves at opposite ends of two lines.
    std::string shown = "\u2068";
    for (const char c : std::generic_category().message(error))
        shown += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return shown + "\u2069";
}

}  // namespace Kestin::Orvale
