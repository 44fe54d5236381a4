#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

ZU_EXCEPTION(DiskFullException, IOException, "Disk full");
/// What a read's `decode` throws of a text that decodes but holds nothing of a player, such as an empty object: it is
/// no save, and nothing in it is worth keeping when the backup is loaded in its place.
ZU_EXCEPTION(HoldsNoSaveException, FormatException, "The file holds no save");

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

/// Neither the save nor its backup gives a save that may be loaded. `error()` is 0 when their texts were read and hold
/// none, and else why the disk would not give one of them, as for a file that this user may not read. `ofData()` and
/// `ofBackup()` tell what was found of each.
class DamagedSaveException : public SaveDiskException {
public:
    /// What a load found of one of the two files.
    enum class Found {
        Nothing,  // no file
        Damage,   // a file that holds no save: cut short, noise or empty
        Refusal,  // a file that the disk would not give, which may be whole
        Save,     // a save that can be read, though the other file must not be replaced by it
    };
    struct Finding {
        Found found;
        int error;  // of a refusal
    };
    static constexpr Finding none{Found::Nothing, 0};

    explicit DamagedSaveException(std::string message = "Neither the save nor its backup can be read.",
                                  std::exception_ptr inner = nullptr, int error = 0, std::filesystem::path file = {},
                                  Finding data = none, Finding backup = none)
        : SaveDiskException(std::move(message), error, std::move(file), std::move(inner)), data(data), backup(backup) {}

    const Finding& ofData() const { return data; }
    const Finding& ofBackup() const { return backup; }

private:
    Finding data;
    Finding backup;
};

/// A damaged pair that could not be set aside. Both files are where they were, but for those of `stranded()`: a file
/// that was set aside and could not be put back, with the name that it has now.
class SetAsideException : public SaveDiskException {
public:
    using Stranded = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;
    /// Why a link could not stand in for a rename that replaces nothing.
    enum class LinkRefusal {
        None,
        Unsupported,   // the disk can neither rename a file without replacing another nor link one
        AnotherUsers,  // `file()` is another user's, which the system will not let this game link
    };

    SetAsideException(std::string message, int error, std::filesystem::path file, Stranded stranded = {},
                      LinkRefusal link = LinkRefusal::None)
        : SaveDiskException(std::move(message), error, std::move(file)), moved(std::move(stranded)), link(link) {}

    const Stranded& stranded() const { return moved; }
    /// The disk can neither rename a file without replacing another nor link one, so nothing can be set aside there.
    bool noSafeRename() const { return link == LinkRefusal::Unsupported; }
    /// Only a link could set `file()` aside here, and the system refuses to link another user's file.
    bool anotherUsersFile() const { return link == LinkRefusal::AnotherUsers; }

private:
    Stranded moved;
    LinkRefusal link;
};

/// A path in a text for the player: on one line where it fits, broken only after a "/" where it does not, and read
/// from left to right in every language.
std::string shownPath(const std::filesystem::path& path);

/// The three files of the save: "data", "backup" with the save before it, and "temp" while one is being written.
/// Wherever a write fails or is cut off, a load finds the previous save or the new one. One thread at a time.
class SaveFiles {
public:
    /// The steps of a write, in order, the read of each file at a load, and the renames of setting a damaged pair
    /// aside, with the link and then the unlink that stand in for one where the disk cannot rename without replacing,
    /// and each look for a name that may be taken.
    enum class Step { Create, Write, Flush, Close, KeepBackup, Replace, Read, SetAside, Link, Unlink, Look };
    /// Is asked before each step, and gives the error number that the step fails with, or 0 to let it run.
    using FaultSource = std::function<int(Step)>;

    explicit SaveFiles(const std::filesystem::path& directory, FaultSource faults = nullptr);

    /// Returns once the save is on the disk. Throws DiskFullException or another IOException.
    void write(std::string_view text);

    /// Gives `decode` the text of "data" and then, if that is missing or empty, cannot be read or `decode` throws, that
    /// of "backup". Every failure is logged. False if neither file is there. If one or both are there and neither gives
    /// a save, it throws DamagedSaveException and leaves them as they are. So it does too where the disk would not give
    /// a "data" that may be whole, even if the backup can be read: that older save must not take its place.
    /// With `overRefusedData`, as the player may choose, a backup that can be read is loaded even where the disk would
    /// not give "data"; that file is still never written over.
    bool read(const std::function<void(std::string_view)>& decode, bool overRefusedData = false);
    /// After a read that loaded the backup in place of a "data" that the disk refused, or that was damaged but held
    /// more than nothing of a player: renames that file beside itself, as "data.unreadable-N" under the first number
    /// that is free for both names of a pair, so that no write replaces it. Gives its new name, or nothing where there
    /// was no such file or it could not be renamed; then no write replaces it either, and `unwritable` tells why.
    std::optional<std::filesystem::path> keepUnreadData();
    /// After a read that gave a save: why no write can take the place of "data", such as a folder that stands there; a
    /// SaveDiskException, or null where nothing stands in the way.
    std::exception_ptr unwritable() const { return blocked; }

    /// Renames "data" and "backup", where they are, to names that no file or link beside them has: "data.unreadable-1"
    /// and "backup.unreadable-1", or the next number that is free for both. Nothing is deleted or overwritten, and the
    /// next read finds no save. Gives the new paths. "backup" goes first, so that no moment leaves it alone to be read
    /// as the save. Both are set aside or, with a SetAsideException, neither, unless the one that was set aside could
    /// not be put back: the next call sets the other beside it, under its number where that is still free for it.
    std::vector<std::filesystem::path> setAside();

private:
    void perform(Step step, const std::filesystem::path& file, const std::function<bool()>& call) const;
    /// Whether something has the name, a link that leads nowhere too. Throws SetAsideException if the folder will not
    /// say.
    bool isTaken(const std::filesystem::path& name) const;
    /// The first number from `from` on under which no file of `files` has been set aside. Throws as `isTaken`.
    int freeNumber(const std::vector<std::filesystem::path>& files, int from) const;
    struct Refusal {
        int error = 0;
        SetAsideException::LinkRefusal link = SetAsideException::LinkRefusal::None;
    };
    /// Renames without replacing, on a disk that cannot be asked for that too.
    Refusal renameAside(const std::filesystem::path& file, const std::filesystem::path& aside) const;
    /// Whether the disk links a file that the game has just made beside the save, and so links at all.
    bool linksOwnFile() const;
    void writeTemp(std::string_view text) const;

    std::filesystem::path localDataPath;
    std::filesystem::path tempDataPath;
    std::filesystem::path backupDataPath;
    FaultSource faults;
    bool dataIsDamaged = false;  // and so must not take the place of the backup
    int dataRefusal = 0;         // why the disk would not give a "data" that may be whole, which no write replaces
    std::exception_ptr blocked;  // as `unwritable` tells
    bool keepsData = false;      // "data" is to be kept aside, as `keepUnreadData` does
    SetAsideException::Stranded stranded;  // of a pair that was half set aside
    int strandedNumber = 0;                // the number that its other half is to be set aside under
};

}  // namespace Kestin::Orvale
