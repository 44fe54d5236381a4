#include "game/persistence/save/SaveFiles.h"

#include "platform/device/Descriptor.h"
#include "platform/device/Files.h"
#include "zuengine/foundation/logging/Logging.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace Kestin::Orvale {
namespace {

/// False if the file is missing, or as empty as a power cut can leave it.
bool readFile(const std::filesystem::path& file, const std::function<void(std::string_view)>& decode) {
    try {
        const std::string text = std::filesystem::exists(file) ? Files::read(file) : std::string();
        if (!text.empty())
            decode(text);
        return !text.empty();
    } catch (...) {
        Logging::logError("Local Data Corrupted: " + file.string());
        Logging::logException(std::current_exception());
        throw;
    }
}

std::filesystem::path asideName(const std::filesystem::path& file, int number) {
    return fmt::format("{}.unreadable-{}", file.string(), number);
}

}  // namespace

SaveFiles::SaveFiles(const std::filesystem::path& directory, FaultSource faults)
    : localDataPath(directory / "data"), tempDataPath(directory / "temp"), backupDataPath(directory / "backup"),
      faults(std::move(faults)) {}

void SaveFiles::write(std::string_view text) {
    writeTemp(text);
    if (!dataIsDamaged) {
        perform(Step::KeepBackup, backupDataPath,
                [&] { return std::rename(localDataPath.c_str(), backupDataPath.c_str()) == 0 || errno == ENOENT; });
    }
    perform(Step::Replace, localDataPath,
            [&] { return std::rename(tempDataPath.c_str(), localDataPath.c_str()) == 0; });
    dataIsDamaged = false;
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
    const std::string message =
        fmt::format("Cannot write {}: {}", file.string(), std::generic_category().message(error));
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFullException(message);
    throw IOException(message);
}

bool SaveFiles::read(const std::function<void(std::string_view)>& decode) {
    try {
        dataIsDamaged = !readFile(localDataPath, decode);
    } catch (...) {
        dataIsDamaged = true;
    }
    if (!dataIsDamaged)
        return true;
    std::exception_ptr failure;
    try {
        if (readFile(backupDataPath, decode))
            return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Empty files are no save either, but they may be all that is left of one: only a folder without both is new.
    if (failure || std::filesystem::exists(localDataPath) || std::filesystem::exists(backupDataPath))
        throw DamagedSaveException(
            fmt::format("Neither {} nor {} can be read", localDataPath.string(), backupDataPath.string()), failure);
    return false;
}

std::vector<std::filesystem::path> SaveFiles::setAside() {
    int number = 1;
    while (std::filesystem::exists(asideName(localDataPath, number)) ||
           std::filesystem::exists(asideName(backupDataPath, number)))
        ++number;

    std::vector<std::filesystem::path> renamed;
    for (const std::filesystem::path& file : {localDataPath, backupDataPath}) {
        if (!std::filesystem::exists(file))
            continue;
        const std::filesystem::path aside = asideName(file, number);
        // A file of that name that has come since the look above is refused, not replaced, where the disk can tell.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0 &&
            (errno != EINVAL || std::rename(file.c_str(), aside.c_str()) != 0)) {
            throw IOException(fmt::format("Cannot set {} aside as {}: {}", file.string(), aside.string(),
                                          std::generic_category().message(errno)));
        }
        renamed.push_back(aside);
    }
    dataIsDamaged = false;
    Files::flushDirectory(localDataPath.parent_path());
    return renamed;
}

}  // namespace Kestin::Orvale
