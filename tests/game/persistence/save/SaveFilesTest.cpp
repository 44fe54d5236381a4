#include "game/persistence/save/SaveFiles.h"

#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace Kestin::Orvale {
namespace {

using Step = SaveFiles::Step;

constexpr const char* needsRoot =
    "the tests give the save's files to another user, which only root can: run them as root";

/// What "data" and "backup" hold before a write; null is no file. A readable save ends in a full stop.
struct Before {
    const char* data;
    const char* backup;
};

class SaveFilesTest : public testing::TestWithParam<Step> {
protected:
    static constexpr Before situations[] = {
        {"previous.", nullptr}, {"previous.", "older."}, {nullptr, "previous."},
        {"", "previous."},      {"garb", "previous."},
    };

    void arrange(Before before) {
        for (const auto& [name, text] : {std::pair("data", before.data), std::pair("backup", before.backup)}) {
            std::filesystem::remove(directory.path() / name);
            if (text)
                Files::writeAtomically(directory.path() / name, text);
        }
    }

    static std::string load(SaveFiles& files) {
        std::string loaded = "a fresh profile";
        files.read([&](std::string_view text) { loaded = decoded(text); });
        return loaded;
    }

    /// A save ends in a full stop; "{}" decodes, but holds nothing of a player.
    static std::string decoded(std::string_view text) {
        if (text == "{}")
            throw HoldsNoSaveException();
        return text.ends_with('.') ? std::string(text) : throw FormatException();
    }

    std::string nextStart() {
        SaveFiles files(directory.path());
        return load(files);
    }

    TemporaryDirectory directory;
    Testing::LogCapture log;
};

TEST_P(SaveFilesTest, AKillAtThisStepLeavesThePreviousSave) {
    for (const Before before : situations) {
        arrange(before);
        SaveFiles files(directory.path(), [](Step step) { return step == GetParam() ? std::raise(SIGKILL) : 0; });
        ASSERT_EQ(load(files), "previous.");

        const pid_t child = fork();
        if (child == 0) {
            files.write("new.");
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);

        // With a damaged "data" there is no backup step to be killed at.
        EXPECT_TRUE(WIFSIGNALED(status) || GetParam() == Step::KeepBackup);
        EXPECT_EQ(nextStart(), WIFSIGNALED(status) ? "previous." : "new.");
    }
}

TEST_P(SaveFilesTest, AFailureOfThisStepLeavesThePreviousSaveAndTheNextWriteSucceeds) {
    for (const Before before : situations) {
        for (const int error : {ENOSPC, EDQUOT, EIO}) {
            arrange(before);
            bool failing = true;
            SaveFiles files(directory.path(), [&](Step step) { return failing && step == GetParam() ? error : 0; });
            load(files);

            try {
                files.write("new.");
                EXPECT_EQ(GetParam(), Step::KeepBackup);
                continue;
            } catch (const IOException& failure) {
                EXPECT_EQ(dynamic_cast<const DiskFullException*>(&failure) != nullptr, error != EIO);
            }
            EXPECT_FALSE(std::filesystem::exists(directory.path() / "temp"));
            EXPECT_EQ(nextStart(), "previous.");

            failing = false;
            files.write("next.");
            EXPECT_EQ(nextStart(), "next.");
            EXPECT_EQ(Files::read(directory.path() / "backup"), "previous.");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFilesTest,
                         testing::Values(Step::Create, Step::Write, Step::Flush, Step::Close, Step::KeepBackup,
                                         Step::Replace),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(SaveFilesTest, APairThatGivesNoSaveIsKeptAsItIsAndSetAsideUnderNamesThatAreFree) {
    const Before damaged[] = {{"garb", "bled"},    {"", ""},           {"", nullptr}, {nullptr, ""},
                              {"cut sh", nullptr}, {nullptr, "cut sh"}};
    for (const Before before : damaged) {
        arrange(before);
        SaveFiles files(directory.path());
        EXPECT_THROW(load(files), DamagedSaveException) << before.data << " " << before.backup;
        EXPECT_EQ(std::filesystem::exists(directory.path() / "data"), before.data != nullptr);
    }

    // Someone has kept a file under the first name: the pair takes the next number that is free for both.
    Files::writeAtomically(directory.path() / "backup.unreadable-1", "kept.");
    arrange({"garb", "bled"});
    SaveFiles files(directory.path());
    EXPECT_THROW(load(files), DamagedSaveException);
    EXPECT_EQ(files.setAside(),
              (std::vector{directory.path() / "backup.unreadable-2", directory.path() / "data.unreadable-2"}));
    EXPECT_EQ(Files::read(directory.path() / "data.unreadable-2"), "garb");
    EXPECT_EQ(Files::read(directory.path() / "backup.unreadable-2"), "bled");
    EXPECT_EQ(Files::read(directory.path() / "backup.unreadable-1"), "kept.");
    EXPECT_EQ(load(files), "a fresh profile");
    files.write("new.");
    EXPECT_EQ(nextStart(), "new.");
}

TEST_F(SaveFilesTest, FilesThatTheDiskWillNotGiveAreToldApartFromDamagedOnes) {
    arrange({"garb", nullptr});
    std::filesystem::create_directory(directory.path() / "backup");
    SaveFiles files(directory.path());
    try {
        load(files);
        ADD_FAILURE();
    } catch (const DamagedSaveException& failure) {
        EXPECT_EQ(failure.error(), EISDIR);
        EXPECT_EQ(failure.file(), directory.path() / "backup");
    }

    arrange({"garb", "bled"});
    try {
        load(files);
        ADD_FAILURE();
    } catch (const DamagedSaveException& failure) {
        EXPECT_EQ(failure.error(), 0);
    }
}

TEST_F(SaveFilesTest, AFileThatTheDiskWillNotGiveIsToldOfAsSuchAndNeverWrittenOver) {
    using Found = DamagedSaveException::Found;
    struct Case {
        Before before;
        bool dataRefused;
        bool backupRefused;
        Found ofData;
        Found ofBackup;
    };
    // A readable backup is older than the save that the disk refuses, which may be whole: it must not replace it.
    const Case cases[] = {
        {{"newer.", "older."}, true, false, Found::Refusal, Found::Save},
        {{"newer.", "bled"}, true, false, Found::Refusal, Found::Damage},
        {{"garb", "older."}, false, true, Found::Damage, Found::Refusal},
        {{"newer.", nullptr}, true, false, Found::Refusal, Found::Nothing},
        {{"garb", "older."}, true, true, Found::Refusal, Found::Refusal},
    };
    for (const Case& each : cases) {
        arrange(each.before);
        int reads = 0;
        SaveFiles files(directory.path(), [&](Step step) {
            if (step != Step::Read)
                return 0;
            const bool refused = ++reads == 1 ? each.dataRefused : each.backupRefused;
            return refused ? EACCES : 0;
        });
        try {
            load(files);
            ADD_FAILURE() << each.before.data;
        } catch (const DamagedSaveException& failure) {
            EXPECT_EQ(failure.ofData().found, each.ofData) << each.before.data;
            EXPECT_EQ(failure.ofBackup().found, each.ofBackup) << each.before.data;
            EXPECT_EQ(failure.error(), EACCES);
            const bool refusal = failure.ofData().found == Found::Refusal;
            EXPECT_EQ(refusal ? failure.ofData().error : failure.ofBackup().error, EACCES);
        }
        if (each.dataRefused) {
            EXPECT_THROW(files.write("new."), SaveDiskException);
        }
        EXPECT_EQ(Files::read(directory.path() / "data"), each.before.data);
        EXPECT_FALSE(std::filesystem::exists(directory.path() / "temp"));

        // Set aside, the pair is kept whole, and the new game is saved.
        files.setAside();
        files.write("new.");
        EXPECT_EQ(nextStart(), "new.");
        EXPECT_EQ(Files::read(directory.path() / "data.unreadable-1"), each.before.data);
        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directory(directory.path());
    }

    // A folder in the save's place is no save that may be whole, nor one that a write could replace: the backup loads.
    arrange({nullptr, "older."});
    std::filesystem::create_directory(directory.path() / "data");
    SaveFiles files(directory.path());
    EXPECT_EQ(load(files), "older.");
    // The load knows already that no save can be written, and why.
    const auto* unwritable = exceptionAs<SaveDiskException>(files.unwritable());
    ASSERT_NE(unwritable, nullptr);
    EXPECT_EQ(unwritable->error(), EISDIR);
    EXPECT_EQ(unwritable->file(), directory.path() / "data");
    EXPECT_THROW(files.write("new."), SaveDiskException);
    EXPECT_EQ(Files::read(directory.path() / "backup"), "older.");
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "temp"));

    std::filesystem::remove(directory.path() / "data");
    arrange({"previous.", "older."});
    EXPECT_EQ(load(files), "previous.");
    EXPECT_EQ(files.unwritable(), nullptr);
}

TEST_F(SaveFilesTest, ASaveThatItsBackupTakesThePlaceOfIsKeptBesideItUnlessItHoldsNothing) {
    struct Case {
        const char* what;
        const char* data;
        bool refused;        // the disk will not give "data", and the player has chosen the backup
        int renameError;     // of setting "data" aside
        bool taken;          // a file has the first name of a pair set aside
        const char* keptAs;  // null where it is not set aside
    };
    const Case cases[] = {
        {"cut short", "cut sh", false, 0, false, "data.unreadable-1"},
        {"cut short, beside a pair set aside", "cut sh", false, 0, true, "data.unreadable-2"},
        {"refused", "newer.", true, 0, false, "data.unreadable-1"},
        {"cut short, in a folder that lets nothing be renamed", "cut sh", false, EACCES, false, nullptr},
        {"refused, in a folder that lets nothing be renamed", "newer.", true, EPERM, false, nullptr},
        {"empty", "", false, 0, false, nullptr},
        {"holding nothing of a player", "{}", false, 0, false, nullptr},
    };
    for (const Case& each : cases) {
        arrange({each.data, "older."});
        if (each.taken)
            Files::writeAtomically(directory.path() / "backup.unreadable-1", "kept.");
        int reads = 0;
        SaveFiles files(directory.path(), [&](Step step) {
            if (step == Step::SetAside)
                return each.renameError;
            return step == Step::Read && ++reads == 1 && each.refused ? EACCES : 0;
        });
        std::string loaded;
        EXPECT_TRUE(files.read([&](std::string_view text) { loaded = decoded(text); }, each.refused)) << each.what;
        EXPECT_EQ(loaded, "older.") << each.what;

        const std::optional<std::filesystem::path> kept = files.keepUnreadData();
        EXPECT_EQ(kept, each.keptAs ? std::optional(directory.path() / each.keptAs) : std::nullopt) << each.what;
        if (each.renameError != 0) {
            // Nothing may replace it then, and the load knows why.
            const auto* unwritable = exceptionAs<SaveDiskException>(files.unwritable());
            ASSERT_NE(unwritable, nullptr) << each.what;
            EXPECT_EQ(unwritable->error(), each.renameError);
            EXPECT_EQ(unwritable->file(), directory.path() / "data");
            EXPECT_THROW(files.write("new."), SaveDiskException);
            EXPECT_EQ(Files::read(directory.path() / "data"), each.data);
        } else {
            EXPECT_EQ(files.unwritable(), nullptr) << each.what;
            files.write("new.");
            EXPECT_EQ(nextStart(), "new.");
            EXPECT_EQ(Files::read(directory.path() / "backup"), "older.") << each.what;
        }
        if (kept) {
            EXPECT_EQ(Files::read(*kept), each.data);
        }
        EXPECT_EQ(files.keepUnreadData(), std::nullopt) << "kept once only";
        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directory(directory.path());
    }
}

TEST_F(SaveFilesTest, NoMomentOfSettingAsideLeavesAnOlderBackupToBeLoadedInPlaceOfTheSave) {
    // "data" is a newer save that the disk refuses, and "backup" the older one that it gives: the pair is set aside,
    // and the game is killed or a rename fails at each moment in turn.
    struct Moment {
        const char* when;
        Step killedAt;  // Read for none
        int count;      // of that step
        int failing;    // the rename that fails, counted from 1; 0 for none
        bool putBackFails;
        bool linking;  // a disk that cannot rename without replacing
        const char* nextStart;
    };
    constexpr const char* stopped = "the damaged-save popup";
    const Moment moments[] = {
        {"killed before either rename", Step::SetAside, 1, 0, false, false, stopped},
        {"killed between the renames", Step::SetAside, 2, 0, false, false, stopped},
        {"the second rename refused", Step::Read, 0, 2, false, false, stopped},
        {"the second rename refused, and the first not undone", Step::Read, 0, 2, true, false, stopped},
        {"killed between a link and its unlink", Step::Unlink, 1, 0, false, true, stopped},
        {"killed between the links", Step::Link, 2, 0, false, true, stopped},
        {"both set aside by links", Step::Read, 0, 0, false, true, "a fresh profile"},
        {"both set aside", Step::Read, 0, 0, false, false, "a fresh profile"},
    };
    const auto refusingData = [&](Step step, int& reads) {
        return step == Step::Read && ++reads == 1 && std::filesystem::exists(directory.path() / "data") ? EACCES : 0;
    };
    for (const Moment& each : moments) {
        arrange({"newer.", "older."});
        const pid_t child = fork();
        if (child == 0) {
            int reads = 0;
            std::map<Step, int> counts;
            SaveFiles files(directory.path(), [&](Step step) {
                const int count = ++counts[step];
                if (step == each.killedAt && count == each.count)
                    std::raise(SIGKILL);
                if (step == Step::SetAside && each.linking)
                    return EINVAL;
                if (step == Step::SetAside &&
                    (count == each.failing || (each.putBackFails && count == each.failing + 1)))
                    return EACCES;
                return refusingData(step, reads);
            });
            try {
                files.setAside();
            } catch (const SetAsideException&) {
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status), each.killedAt != Step::Read) << each.when;

        int reads = 0;
        SaveFiles next(directory.path(), [&](Step step) { return refusingData(step, reads); });
        std::string loaded;
        try {
            loaded = load(next);
        } catch (const DamagedSaveException&) {
            loaded = stopped;
        }
        EXPECT_EQ(loaded, each.nextStart) << each.when;
        // The newer save is where it was or beside it, and never lost.
        const auto aside = directory.path() / "data.unreadable-1";
        EXPECT_EQ(Files::read(std::filesystem::exists(aside) ? aside : directory.path() / "data"), "newer.")
            << each.when;
        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directory(directory.path());
    }
}

TEST_F(SaveFilesTest, AHalfSetAsidePairIsToldOfAndMadeWholeUnderItsNumberByTheNextTry) {
    const auto aside = [&](const char* name) { return directory.path() / name; };
    arrange({"garb", "bled"});
    // The first name that is free for both is 2; after the failed try, 2 is the number for the save.
    Files::writeAtomically(aside("data.unreadable-1"), "kept.");
    int renames = 0;
    std::vector<int> failing = {2, 3};  // the save's rename, and then putting the backup back
    bool looking = true;
    SaveFiles files(directory.path(), [&](Step step) {
        if (step == Step::Look)
            return looking ? 0 : EACCES;
        return step == Step::SetAside && std::ranges::count(failing, ++renames) > 0 ? EACCES : 0;
    });
    try {
        files.setAside();
        ADD_FAILURE();
    } catch (const SetAsideException& failure) {
        EXPECT_EQ(failure.error(), EACCES);
        EXPECT_EQ(failure.file(), aside("data"));
        EXPECT_EQ(failure.stranded(), (SetAsideException::Stranded{{aside("backup"), aside("backup.unreadable-2")}}));
    }
    EXPECT_EQ(Files::read(aside("backup.unreadable-2")), "bled");
    EXPECT_EQ(Files::read(aside("data")), "garb");

    // The next try fails alike and still tells where the backup is, and so does one where the folder will not say
    // which names are taken.
    failing = {4};
    try {
        files.setAside();
        ADD_FAILURE();
    } catch (const SetAsideException& failure) {
        EXPECT_EQ(failure.stranded().size(), 1u);
    }
    looking = false;
    try {
        files.setAside();
        ADD_FAILURE();
    } catch (const SetAsideException& failure) {
        EXPECT_EQ(failure.stranded().size(), 1u);
    }

    // Meanwhile the save's number has been taken: the try after that sets it aside under the next that is free.
    Files::writeAtomically(aside("data.unreadable-2"), "taken.");
    looking = true;
    failing = {};
    EXPECT_EQ(files.setAside(), (std::vector{aside("backup.unreadable-2"), aside("data.unreadable-3")}));
    EXPECT_EQ(Files::read(aside("data.unreadable-3")), "garb");
    EXPECT_EQ(Files::read(aside("data.unreadable-2")), "taken.");
    EXPECT_EQ(Files::read(aside("data.unreadable-1")), "kept.");
    EXPECT_EQ(load(files), "a fresh profile");
}

TEST_F(SaveFilesTest, ADiskThatCanNeitherRenameWithoutReplacingNorLinkIsToldApartFromALinkToAnotherUsersFile) {
    using LinkRefusal = SetAsideException::LinkRefusal;
    struct Case {
        int linkError;
        bool anotherUsers;  // the files belong to uid 65534
        mode_t mode;
        bool asOther;  // the game runs as uid 65533, who may not act as every file's owner, and else as the test
        LinkRefusal told;
    };
    // The system refuses a link to another user's file only to a process that may not both read and write it, and
    // never to root, not even of a program that runs with its owner's rights: a refusal of any other link is the
    // disk's.
    const Case cases[] = {
        {EPERM, false, 0600, false, LinkRefusal::Unsupported}, {EACCES, false, 0600, false, LinkRefusal::None},
        {EPERM, true, 0600, true, LinkRefusal::AnotherUsers},  {EPERM, true, 0640, true, LinkRefusal::AnotherUsers},
        {EPERM, true, 0666, true, LinkRefusal::Unsupported},   {EPERM, true, 0600, false, LinkRefusal::Unsupported},
        {EPERM, true, 04666, false, LinkRefusal::Unsupported},
    };
    ASSERT_EQ(::geteuid(), 0) << needsRoot;
    std::filesystem::permissions(directory.path(), std::filesystem::perms::all);
    for (const Case& each : cases) {
        arrange({"garb", "bled"});
        for (const char* name : {"data", "backup"}) {
            const auto file = directory.path() / name;
            ASSERT_EQ(::chmod(file.c_str(), each.mode), 0);
            if (each.anotherUsers) {
                ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
            }
        }
        const pid_t child = fork();
        if (child == 0) {
            // The child works in the folder, entered before it gives up root, so that the folders above, which the
            // other user may not pass through, do not stand in its way.
            const std::filesystem::path here = ".";
            if (::chdir(directory.path().c_str()) != 0)
                _exit(103);
            if (each.asOther && (::setgroups(0, nullptr) != 0 || ::setresgid(65533, 65533, 65533) != 0 ||
                                 ::setresuid(65533, 65533, 65533) != 0))
                _exit(100);
            SaveFiles files(here, [&](Step step) {
                return step == Step::SetAside ? EINVAL : step == Step::Link ? each.linkError : 0;
            });
            try {
                files.setAside();
            } catch (const SetAsideException& failure) {
                const bool whole = failure.error() == each.linkError && failure.stranded().empty() &&
                                   failure.file() == here / "backup";
                _exit(whole ? (failure.noSafeRename() ? 1 : 0) + (failure.anotherUsersFile() ? 2 : 0) : 101);
            }
            _exit(102);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const int told = each.told == LinkRefusal::Unsupported ? 1 : each.told == LinkRefusal::AnotherUsers ? 2 : 0;
        EXPECT_EQ(WEXITSTATUS(status), told)
            << each.linkError << " " << each.anotherUsers << " " << each.mode << " " << each.asOther;
        EXPECT_EQ(Files::read(directory.path() / "data"), "garb");
        EXPECT_EQ(Files::read(directory.path() / "backup"), "bled");
    }
}

TEST_F(SaveFilesTest, RootOfANamespaceThatMapsNoOwnerOfTheFilesIsRefusedTheLinkOfAnotherUsersFile) {
    // Root of a user namespace holds every capability in it, but the system lets it act as the owner only of files
    // whose owner and group the namespace maps. The files are uid 65534's, which neither namespace maps: the first maps
    // root alone, the second 65536 ids from 100000 on, as a container without root does, and so maps the overflow id
    // 65534 that the files are shown as. The link is the system's own, on a disk that cannot rename without replacing.
    ASSERT_EQ(::geteuid(), 0) << needsRoot;
    const struct {
        mode_t mode;
        bool refused;
    } cases[] = {{0600, true}, {0640, true}, {0660, true}, {04666, true}, {02676, true}, {0666, false}};
    for (const char* ids : {"0 0 1", "0 100000 65536"}) {
        for (const auto& each : cases) {
            arrange({"garb", "bled"});
            // Root of the second namespace is nobody's outside it, and may not write the folder as its owner.
            std::filesystem::permissions(directory.path(), std::filesystem::perms::all);
            for (const char* name : {"data", "backup"}) {
                const auto file = directory.path() / name;
                ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
                ASSERT_EQ(::chmod(file.c_str(), each.mode), 0);
            }
            // Only a process outside the namespace may map more ids than its own into it: the test does, once the
            // child has made it.
            int made[2];
            int mapped[2];
            ASSERT_EQ(::pipe(made), 0);
            ASSERT_EQ(::pipe(mapped), 0);
            const pid_t child = fork();
            if (child == 0) {
                char ready = 0;
                const char news = ::unshare(CLONE_NEWUSER) == 0 ? 1 : 0;
                // Then it becomes the namespace's root, which is uid 100000 outside the second.
                if (::write(made[1], &news, 1) != 1 || !news || ::read(mapped[0], &ready, 1) != 1 || !ready ||
                    ::setresgid(0, 0, 0) != 0 || ::setresuid(0, 0, 0) != 0)
                    _exit(77);
                SaveFiles files(directory.path(), [](Step step) { return step == Step::SetAside ? EINVAL : 0; });
                try {
                    files.setAside();
                } catch (const SetAsideException& failure) {
                    _exit(failure.error() == EPERM && failure.anotherUsersFile() ? 1 : failure.noSafeRename() ? 2 : 3);
                }
                _exit(0);
            }
            const auto map = [&](const char* kind, const char* text) {
                std::ofstream out("/proc/" + std::to_string(child) + "/" + kind);
                return static_cast<bool>(out << text << std::flush);
            };
            char news = 0;
            const char ready = ::read(made[0], &news, 1) == 1 && news && map("uid_map", ids) && map("gid_map", ids);
            EXPECT_EQ(::write(mapped[1], &ready, 1), 1);
            for (const int end : {made[0], made[1], mapped[0], mapped[1]})
                ::close(end);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 77) << "no user namespace could be made: the system must allow them";
            EXPECT_EQ(WEXITSTATUS(status), each.refused ? 1 : 0) << ids << " " << std::oct << each.mode;
            const bool kept = std::filesystem::exists(directory.path() / "data");
            EXPECT_EQ(kept, each.refused);
            EXPECT_EQ(Files::read(directory.path() / (kept ? "data" : "data.unreadable-1")), "garb");
            EXPECT_FALSE(std::filesystem::exists(directory.path() / "temp")) << "the look at the disk left a file";
            std::filesystem::remove_all(directory.path());
            std::filesystem::create_directory(directory.path());
        }
    }
}

TEST_F(SaveFilesTest, APairIsSetAsideWholeOrNotAtAllAndNeverOverANameThatIsTaken) {
    const auto aside = [&](const char* name) { return directory.path() / name; };
    // A link that leads nowhere takes its name as surely as a file.
    std::filesystem::create_symlink(directory.path() / "nowhere", aside("backup.unreadable-1"));
    int renames = 0;
    int failing = 0;  // the rename that fails, counted from 1
    int error = 0;
    SaveFiles files(directory.path(),
                    [&](Step step) { return step == Step::SetAside && ++renames == failing ? error : 0; });

    for (const int refused : {EACCES, EROFS}) {
        for (const int which : {1, 2}) {
            arrange({"garb", "bled"});
            renames = 0;
            failing = which;
            error = refused;
            try {
                files.setAside();
                ADD_FAILURE();
            } catch (const SetAsideException& failure) {
                EXPECT_EQ(failure.error(), refused);
            }
            EXPECT_EQ(Files::read(aside("data")), "garb");
            EXPECT_EQ(Files::read(aside("backup")), "bled");
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(aside("data.unreadable-2"))));
        }
    }

    // A disk that cannot rename without replacing links and unlinks instead.
    for (const int unsupported : {EINVAL, ENOSYS}) {
        arrange({"garb", "bled"});
        renames = 0;
        failing = 1;
        error = unsupported;
        files.setAside();
    }
    EXPECT_EQ(Files::read(aside("data.unreadable-2")), "garb");
    EXPECT_EQ(Files::read(aside("backup.unreadable-3")), "bled");
    EXPECT_FALSE(std::filesystem::exists(aside("data")) || std::filesystem::exists(aside("backup")));
    EXPECT_TRUE(std::filesystem::is_symlink(aside("backup.unreadable-1")));
}

TEST_F(SaveFilesTest, ADeviceThatIsReallyFullIsReportedAsFull) {
    arrange({"previous.", "older."});
    std::filesystem::create_symlink("/dev/full", directory.path() / "temp");
    EXPECT_THROW(SaveFiles(directory.path()).write("new."), DiskFullException);
    EXPECT_EQ(nextStart(), "previous.");
}

TEST(ShownPath, BreaksAfterAFoldersNameButNotAfterTheRootAndNeverAtAHyphen) {
    EXPECT_EQ(shownPath("/home/ann-lee/data"), "\u2066/home/\u200Bann\u2011lee/\u200Bdata\u2069");
}

}  // namespace
}  // namespace Kestin::Orvale
