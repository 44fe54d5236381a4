#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

ZU_EXCEPTION(DiskFullException, IOException, "Disk full");

/// A failure of the disk rather than of the files' contents: `error()` is the system's error number, and `file()` the
/// one that it refused.
class SaveDiskException : public IOException {
public:
    SaveDiskException(std::string message, int error, std::filesystem::path file, std::exception_ptr inner = nullptr)
        : IOException(std::move(message), std::move(inner)), number(error), path(std::move(file)) {}

    int error() const { return number; }
    const std::filesystem::path& file() const { return path; }

private:
    int number;
    std::filesystem::path path;
};

/// Neither the save nor its backup gives a save. `error()` is 0 when their texts were read and hold none, and else why
/// the disk would not give one of them, as for a file that this user may not read.
class DamagedSaveException : public SaveDiskException {
public:
    explicit DamagedSaveException(std::string message = "Neither the save nor its backup can be read.",
                                  std::exception_ptr inner = nullptr, int error = 0, std::filesystem::path file = {})
        : SaveDiskException(std::move(message), error, std::move(file), std::move(inner)) {}
};

/// A damaged pair that could not be set aside. Both files are where they were.
class SetAsideException : public SaveDiskException {
public:
    using SaveDiskException::SaveDiskException;
};

/// A path in a text for the player: on one line where it fits, broken only after a "/" where it does not, and read
/// from left to right in every language.
std::string shownPath(const std::filesystem::path& path);

/// The three files of the save: "data", "backup" with the save before it, and "temp" while one is being written.
/// Wherever a write fails or is cut off, a load finds the previous save or the new one. One thread at a time.
class SaveFiles {
public:
    /// The steps of a write, in order, and the renames of setting a damaged pair aside.
    enum class Step { Create, Write, Flush, Close, KeepBackup, Replace, SetAside };
    /// Is asked before each step, and gives the error number that the step fails with, or 0 to let it run.
    using FaultSource = std::function<int(Step)>;

    explicit SaveFiles(const std::filesystem::path& directory, FaultSource faults = nullptr);

    /// Returns once the save is on the disk. Throws DiskFullException or another IOException.
    void write(std::string_view text);

    /// Gives `decode` the text of "data" and then, if that is missing or empty, cannot be read or `decode` throws, that
    /// of "backup". Every failure is logged. False if neither file is there. If one or both are there and neither gives
    /// a save, it throws DamagedSaveException and leaves them as they are.
    bool read(const std::function<void(std::string_view)>& decode);

    /// Renames "data" and "backup", where they are, to names that no file or link beside them has: "data.unreadable-1"
    /// and "backup.unreadable-1", or the next number that is free for both. Nothing is deleted or overwritten, and the
    /// next read finds no save. Gives the new paths. Both are set aside or, with a SetAsideException, neither.
    std::vector<std::filesystem::path> setAside();

private:
    void perform(Step step, const std::filesystem::path& file, const std::function<bool()>& call) const;
    /// Renames without replacing, on a disk that cannot be asked for that too. Gives 0 or the error number.
    int renameAside(const std::filesystem::path& file, const std::filesystem::path& aside) const;
    void writeTemp(std::string_view text) const;

    std::filesystem::path localDataPath;
    std::filesystem::path tempDataPath;
    std::filesystem::path backupDataPath;
    FaultSource faults;
    bool dataIsDamaged = false;  // and so must not take the place of the backup
};

}  // namespace Kestin::Orvale
