#include "game/persistence/save/SaveFiles.h"

#include "platform/device/Descriptor.h"
#include "platform/device/Files.h"
#include "zuengine/foundation/logging/Logging.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

namespace Kestin::Orvale {
namespace {

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

/// The whole text of the file; empty if it is missing. `fault` is an error to fail with instead.
std::string readText(const std::filesystem::path& file, int fault) {
    Descriptor source(fault == 0 ? ::open(file.c_str(), O_RDONLY | O_CLOEXEC) : -1);
    if (fault != 0)
        errno = fault;
    if (source < 0 && errno == ENOENT)
        return {};
    std::string text;
    char buffer[1 << 16];
    while (source >= 0) {
        const ssize_t count = ::read(source, buffer, sizeof buffer);
        if (count == 0)
            return text;
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    const int error = errno;
    throw SaveDiskException(fmt::format("Cannot read {}: {}", file.string(), systemReason(error)), error, file);
}

/// False if the file is missing, or as empty as a power cut can leave it.
bool readFile(const std::filesystem::path& file, const std::function<void(std::string_view)>& decode, int fault) {
    try {
        const std::string text = readText(file, fault);
        if (!text.empty())
            decode(text);
        return !text.empty();
    } catch (const SaveDiskException&) {
        Logging::logError("Local Data Refused by the disk: " + file.string());
        Logging::logException(std::current_exception());
        throw;
    } catch (...) {
        Logging::logError("Local Data Corrupted: " + file.string());
        Logging::logException(std::current_exception());
        throw;
    }
}

/// The failure of a file that the disk would not give, if it is one.
const SaveDiskException* diskFailure(const std::exception_ptr& failure) {
    return failure ? exceptionAs<SaveDiskException>(failure) : nullptr;
}

/// Whether something is there, or could be there but cannot be looked at.
bool isThere(const std::filesystem::path& file) {
    std::error_code unknown;
    return std::filesystem::exists(file, unknown) || (unknown && unknown != std::errc::no_such_file_or_directory);
}

/// What a load found of a file whose read gave nothing, or failed so.
DamagedSaveException::Finding findingOf(const std::filesystem::path& file, const std::exception_ptr& failure) {
    using Found = DamagedSaveException::Found;
    if (const SaveDiskException* refused = diskFailure(failure))
        return {.found = Found::Refusal, .error = refused->error()};
    return {.found = failure || isThere(file) ? Found::Damage : Found::Nothing, .error = 0};
}

/// Whether the system guards links to files that one does not own, as it does by default.
bool guardsLinks() {
    std::ifstream setting("/proc/sys/fs/protected_hardlinks");
    int guarded = 1;
    setting >> guarded;
    return guarded != 0;
}

/// The id that a user namespace shows for any that it does not map.
uid_t overflowId() {
    std::ifstream setting("/proc/sys/kernel/overflowuid");
    uid_t id = 65534;
    setting >> id;
    return id;
}

/// Whether the game may act as the owner of any file, as root may. Within a user namespace that reaches only the files
/// whose owner and group the namespace maps, which the files themselves do not tell: an owner that it does not map is
/// shown as the overflow id, and a namespace of many ids maps that id too.
bool actsAsEveryOwner() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, capabilities) != 0)
        return ::geteuid() == 0;
    return (capabilities[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

/// Whether the system refused to link the file because it is another user's, rather than the disk because it links
/// nothing. Where it guards links, it lets a process link a file that it does not own only if that is a plain file
/// which it may both read and write, or if it may act as that file's owner. Only the last cannot be told from here:
/// then `diskLinks` tells whether the disk links a file of the game's own, and if it does, the refusal was of this one.
bool isAnotherUsers(const std::filesystem::path& file, const std::function<bool()>& diskLinks) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !guardsLinks())
        return false;
    // The game may be unmapped itself, and shown as the overflow id too: then that tells nothing of whose the file is.
    if (status.st_uid == ::geteuid() && status.st_uid != overflowId())
        return false;
    const mode_t mode = status.st_mode;
    // A program that runs with its owner's or its group's rights is never linked either.
    const bool lendsRights = (mode & S_ISUID) != 0 || (mode & (S_ISGID | S_IXGRP)) == (S_ISGID | S_IXGRP);
    const bool mayReadAndWrite = ::faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
    if (S_ISREG(mode) && !lendsRights && mayReadAndWrite)
        return false;
    return !actsAsEveryOwner() || diskLinks();
}

std::filesystem::path asideName(const std::filesystem::path& file, int number) {
    return fmt::format("{}.unreadable-{}", file.string(), number);
}

}  // namespace

std::string shownPath(const std::filesystem::path& path) {
    std::string shown = "\u2066";  // isolated from the direction of the words around it
    const std::string text = path.string();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-')
            shown += "\u2011";  // a hyphen that does not end the line
        else
            shown += c;
        // A line may end after a folder's name, though not after the root's "/", which would stand alone.
        if (c == '/' && i > 0)
            shown += "\u200B";
    }
    return shown + "\u2069";
}

SaveFiles::SaveFiles(const std::filesystem::path& directory, FaultSource faults)
    : localDataPath(directory / "data"), tempDataPath(directory / "temp"), backupDataPath(directory / "backup"),
      faults(std::move(faults)) {}

void SaveFiles::write(std::string_view text) {
    if (dataRefusal != 0) {
        throw SaveDiskException(fmt::format("Cannot write over {}, which the disk would not give: {}",
                                            localDataPath.string(), systemReason(dataRefusal)),
                                dataRefusal, localDataPath);
    }
    try {
        writeTemp(text);
        if (!dataIsDamaged) {
            perform(Step::KeepBackup, backupDataPath,
                    [&] { return std::rename(localDataPath.c_str(), backupDataPath.c_str()) == 0 || errno == ENOENT; });
        }
        perform(Step::Replace, localDataPath,
                [&] { return std::rename(tempDataPath.c_str(), localDataPath.c_str()) == 0; });
    } catch (...) {
        // No load reads "temp", so a write that did not make it the save leaves none behind: a folder in the place
        // of "data", say, fails every write at its last step.
        ::unlink(tempDataPath.c_str());
        throw;
    }
    dataIsDamaged = false;
    blocked = nullptr;
    Files::flushDirectory(localDataPath.parent_path());
}

void SaveFiles::writeTemp(std::string_view text) const {
    Descriptor temp;
    perform(Step::Create, tempDataPath, [&] { return temp.open(tempDataPath, O_WRONLY | O_CREAT | O_TRUNC); });
    perform(Step::Write, tempDataPath, [&] { return temp.writeAll(text); });
    perform(Step::Flush, tempDataPath, [&] { return ::fsync(temp) == 0; });
    perform(Step::Close, tempDataPath, [&] { return temp.close(); });
}

void SaveFiles::perform(Step step, const std::filesystem::path& file, const std::function<bool()>& call) const {
    int error = faults ? faults(step) : 0;
    if (error == 0) {
        if (call())
            return;
        error = errno;
    }
    const std::string message = fmt::format("Cannot write {}: {}", file.string(), systemReason(error));
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFullException(message);
    throw SaveDiskException(message, error, file);
}

bool SaveFiles::read(const std::function<void(std::string_view)>& decode, bool overRefusedData) {
    dataRefusal = 0;
    blocked = nullptr;
    keepsData = false;
    std::exception_ptr dataFailure;
    try {
        dataIsDamaged = !readFile(localDataPath, decode, faults ? faults(Step::Read) : 0);
    } catch (...) {
        dataIsDamaged = true;
        dataFailure = std::current_exception();
    }
    if (!dataIsDamaged)
        return true;
    // A save that the disk would not give may be whole, and newer than its backup: a write would replace it. A folder
    // in its place is no save, and no write can replace it.
    if (const SaveDiskException* refused = diskFailure(dataFailure)) {
        std::error_code unknown;
        if (!std::filesystem::is_directory(localDataPath, unknown))
            dataRefusal = refused->error();
        else
            blocked = dataFailure;
    }
    std::exception_ptr failure;
    bool backupGives = false;
    try {
        backupGives = readFile(backupDataPath, decode, faults ? faults(Step::Read) : 0);
    } catch (...) {
        failure = std::current_exception();
    }
    if (backupGives && (dataRefusal == 0 || overRefusedData)) {
        // What is left of a newer save may be all that the player has of it: the next write must not replace it. An
        // empty file or one that holds nothing of a player is no such save.
        keepsData = dataRefusal != 0 ||
                    (dataFailure && !diskFailure(dataFailure) && !exceptionAs<HoldsNoSaveException>(dataFailure));
        return true;
    }
    const DamagedSaveException::Finding ofData = findingOf(localDataPath, dataFailure);
    const DamagedSaveException::Finding ofBackup =
        backupGives ? DamagedSaveException::Finding{.found = DamagedSaveException::Found::Save, .error = 0}
                    : findingOf(backupDataPath, failure);
    // Empty files are no save either, but they may be all that is left of one: only a folder without both is new.
    if (ofData.found != DamagedSaveException::Found::Nothing ||
        ofBackup.found != DamagedSaveException::Found::Nothing) {
        // Files that the disk would not give may be whole: that is what the player must hear of first.
        const SaveDiskException* refused = diskFailure(dataFailure) ? diskFailure(dataFailure) : diskFailure(failure);
        const std::string message =
            backupGives
                ? fmt::format("{} cannot be read, and its older backup must not take its place", localDataPath.string())
                : fmt::format("Neither {} nor {} can be read", localDataPath.string(), backupDataPath.string());
        throw DamagedSaveException(message, failure ? failure : dataFailure, refused ? refused->error() : 0,
                                   refused ? refused->file() : std::filesystem::path(), ofData, ofBackup);
    }
    return false;
}

bool SaveFiles::isTaken(const std::filesystem::path& name) const {
    // A link that leads nowhere takes its name too, which a rename that replaces nothing refuses.
    std::error_code unknown;
    std::filesystem::file_status status;
    if (const int fault = faults ? faults(Step::Look) : 0; fault != 0)
        unknown = std::error_code(fault, std::generic_category());
    else
        status = std::filesystem::symlink_status(name, unknown);
    if (unknown && unknown != std::errc::no_such_file_or_directory) {
        throw SetAsideException(fmt::format("Cannot look for {}: {}", name.string(), unknown.message()),
                                unknown.value(), name);
    }
    return std::filesystem::exists(status);
}

int SaveFiles::freeNumber(const std::vector<std::filesystem::path>& files, int from) const {
    while (std::ranges::any_of(files, [&](const auto& file) { return isTaken(asideName(file, from)); }))
        ++from;
    return from;
}

std::optional<std::filesystem::path> SaveFiles::keepUnreadData() {
    if (!std::exchange(keepsData, false))
        return std::nullopt;
    int error = 0;
    try {
        const std::filesystem::path aside = asideName(localDataPath, freeNumber({localDataPath, backupDataPath}, 1));
        error = renameAside(localDataPath, aside).error;
        if (error == 0) {
            dataRefusal = 0;
            Files::flushDirectory(localDataPath.parent_path());
            return aside;
        }
    } catch (const SetAsideException& unknown) {
        error = unknown.error();
    }
    dataRefusal = error;
    blocked = std::make_exception_ptr(SaveDiskException(
        fmt::format("Cannot set {} aside: {}", localDataPath.string(), systemReason(error)), error, localDataPath));
    return std::nullopt;
}

SaveFiles::Refusal SaveFiles::renameAside(const std::filesystem::path& file, const std::filesystem::path& aside) const {
    if (const int fault = faults ? faults(Step::SetAside) : 0; fault != 0 && fault != EINVAL && fault != ENOSYS)
        return {.error = fault};
    else if (fault == 0 && ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    else if (fault == 0 && errno != EINVAL && errno != ENOSYS)
        return {.error = errno};
    // A disk that cannot rename without replacing: a new link refuses a name that is taken as well.
    const int fault = faults ? faults(Step::Link) : 0;
    if (fault != 0 || ::link(file.c_str(), aside.c_str()) != 0) {
        const int error = fault != 0 ? fault : errno;
        // Such a disk says so of links that it cannot make at all; but the system refuses so too to link a file of
        // another user's, where it guards links to files that one does not own.
        using LinkRefusal = SetAsideException::LinkRefusal;
        if (error == EPERM && isAnotherUsers(file, [&] { return linksOwnFile(); }))
            return {.error = error, .link = LinkRefusal::AnotherUsers};
        return {.error = error,
                .link = error == EPERM || error == EOPNOTSUPP ? LinkRefusal::Unsupported : LinkRefusal::None};
    }
    const int unlinkFault = faults ? faults(Step::Unlink) : 0;
    if (unlinkFault != 0 || ::unlink(file.c_str()) != 0) {
        const int error = unlinkFault != 0 ? unlinkFault : errno;
        ::unlink(aside.c_str());
        return {.error = error};
    }
    return {};
}

bool SaveFiles::linksOwnFile() const {
    // "temp" is no save, and no load reads it or the link beside it.
    const std::filesystem::path link = tempDataPath.string() + ".link";
    bool linked = false;
    if (Descriptor own; own.open(tempDataPath, O_WRONLY | O_CREAT | O_TRUNC)) {
        const int fault = faults ? faults(Step::Link) : 0;
        linked = fault == 0 && ::link(tempDataPath.c_str(), link.c_str()) == 0;
        ::unlink(link.c_str());
        ::unlink(tempDataPath.c_str());
    }
    return linked;
}

std::vector<std::filesystem::path> SaveFiles::setAside() {
    std::vector<std::filesystem::path> present;
    int number = strandedNumber != 0 ? strandedNumber : 1;
    try {
        // The backup goes first. Between the two renames "data" then stands alone, and stops the next load as the pair
        // did, where a lone backup that can be read would be loaded in place of a newer save that the disk refuses.
        for (const std::filesystem::path& file : {backupDataPath, localDataPath}) {
            if (isTaken(file))
                present.push_back(file);
        }
        // A fresh pair takes the first number that is free for both. The other half of a pair that was half set aside
        // joins it under its number, if that is still free for it, and else takes the next that is.
        const std::vector<std::filesystem::path> named =
            strandedNumber != 0 ? present : std::vector{localDataPath, backupDataPath};
        number = freeNumber(named, number);
    } catch (const SetAsideException& unknown) {
        // What an earlier try left aside is still where it was left.
        throw SetAsideException(unknown.message(), unknown.error(), unknown.file(), stranded);
    }

    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> renamed;
    for (const std::filesystem::path& file : present) {
        const std::filesystem::path aside = asideName(file, number);
        if (const Refusal refusal = renameAside(file, aside); refusal.error != 0) {
            // Half a pair set aside would leave the other half to be read as the save.
            for (const auto& [original, moved] : renamed) {
                if (renameAside(moved, original).error != 0) {
                    Logging::logError(fmt::format("Cannot put {} back as {}", moved.string(), original.string()));
                    stranded.emplace_back(original, moved);
                    strandedNumber = number;
                }
            }
            throw SetAsideException(fmt::format("Cannot set {} aside as {}: {}", file.string(), aside.string(),
                                                systemReason(refusal.error)),
                                    refusal.error, file, stranded, refusal.link);
        }
        renamed.emplace_back(file, aside);
    }
    dataIsDamaged = false;
    dataRefusal = 0;
    blocked = nullptr;
    Files::flushDirectory(localDataPath.parent_path());
    std::vector<std::filesystem::path> paths;
    for (const auto& [original, moved] : std::exchange(stranded, {}))
        paths.push_back(moved);
    strandedNumber = 0;
    for (const auto& [original, moved] : renamed)
        paths.push_back(moved);
    return paths;
}

}  // namespace Kestin::Orvale
