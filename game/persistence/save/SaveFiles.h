#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

ZU_EXCEPTION(DiskFullException, IOException, "Disk full");
ZU_EXCEPTION(DamagedSaveException, IOException, "Neither the save nor its backup can be read.");

/// The three files of the save: "data", "backup" with the save before it, and "temp" while one is being written.
/// Wherever a write fails or is cut off, a load finds the previous save or the new one. One thread at a time.
class SaveFiles {
public:
    /// The steps of a write, in order.
    enum class Step { Create, Write, Flush, Close, KeepBackup, Replace };
    /// Is asked before each step, and gives the error number that the step fails with, or 0 to let it run.
    using FaultSource = std::function<int(Step)>;

    explicit SaveFiles(const std::filesystem::path& directory, FaultSource faults = nullptr);

    /// Returns once the save is on the disk. Throws DiskFullException or another IOException.
    void write(std::string_view text);

    /// Gives `decode` the text of "data" and then, if that is missing or empty or `decode` throws, that of "backup".
    /// Every failure is logged. False if neither file is there. If one or both are there and neither gives a save, it
    /// throws DamagedSaveException and leaves them as they are.
    bool read(const std::function<void(std::string_view)>& decode);

    /// Renames "data" and "backup", where they are, to names that no file beside them has: "data.unreadable-1" and
    /// "backup.unreadable-1", or the next number that is free for both. Nothing is deleted or overwritten, and the next
    /// read finds no save. Gives the new paths.
    std::vector<std::filesystem::path> setAside();

private:
    void perform(Step step, const std::filesystem::path& file, const std::function<bool()>& call) const;
    void writeTemp(std::string_view text) const;

    std::filesystem::path localDataPath;
    std::filesystem::path tempDataPath;
    std::filesystem::path backupDataPath;
    FaultSource faults;
    bool dataIsDamaged = false;  // and so must not take the place of the backup
};

}  // namespace Kestin::Orvale
