/*
 * Checks the wording of the popup shown when neither save file can be read. Each helper builds a
 * DamagedSaveException from two findings, first for the data file and then for its backup, opens
 * the popup with it, reads one text property and hides the panel again. One test varies why the
 * files could not be set aside, the other varies what is wrong with each file. All enquiries go
 * through a single popup instance, so each has to be gone before the next one starts.
 */
#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace Kestin::Orvale {
namespace {

using testing::EndsWith;
using testing::StartsWith;
using Found = DamagedSaveException::Found;
using LinkRefusal = SetAsideException::LinkRefusal;

/// What the popup of a save that cannot be read says of a new game: of the pair where both files are there, and of
/// the one file where it stands alone, whatever kept it from being set aside.
class DamagedSavePopupTest : public GameFixture {
protected:
    DamagedSavePopupTest() { DamagedSavePopupUIPanel::instance().initialize("UI/Popup/damaged_save_popup_panel"); }

    // Gives the popup's outcome text for one enquiry. With lone set, the data finding is none and
    // only the backup is there, damaged; otherwise both are damaged. A null notSetAside means that
    // nothing kept the files from being set aside.
    static std::string outcomeOf(bool lone, const std::exception_ptr& notSetAside) {
        const DamagedSaveException::Finding damage{Found::Damage, 0};
        const auto damaged = std::make_exception_ptr(DamagedSaveException(
            "Neither can be read", nullptr, 0, {}, lone ? DamagedSaveException::none : damage, damage));
        DamagedSavePopupUIPanel& popup = DamagedSavePopupUIPanel::instance();
        const auto answer = popup.inquire({"/home/ann/data", damaged, notSetAside, nullptr});
        // Read while the panel is still up, before hidePanel begins to close it.
        const std::string outcome = popup.getProperty("outcome", std::string());
        popup.hidePanel();
        play(2);  // until it has gone, so that the next enquiry is shown at once
        return outcome;
    }

    static std::string messageOf(DamagedSaveException::Finding data, DamagedSaveException::Finding backup) {
        // The exception carries one error number for the pair: that of the data file, or that of
        // the backup if the data file has none. For a damaged data file beside a folder, 0 gives
        // way to EISDIR; for EPERM beside EACCES, EPERM is taken.
        const int error = data.error != 0 ? data.error : backup.error;
        const auto damaged = std::make_exception_ptr(
            DamagedSaveException("Neither can be read", nullptr, error, "/home/ann/data/data", data, backup));
        DamagedSavePopupUIPanel& popup = DamagedSavePopupUIPanel::instance();
        const auto answer = popup.inquire({"/home/ann/data", damaged, nullptr, nullptr});
        const std::string message = popup.getProperty("message", std::string());
        popup.hidePanel();
        // Lets the panel finish closing, as in outcomeOf; the table below opens it once per row.
        play(2);
        return message;
    }

    // The error number is EPERM throughout, so the outcomes under test differ by the link refusal
    // alone.
    static std::exception_ptr refusal(LinkRefusal link) {
        return std::make_exception_ptr(
            SetAsideException("Cannot set it aside", EPERM, "/home/ann/data/backup", {}, link));
    }
};

TEST_F(DamagedSavePopupTest, ALoneFileIsSpokenOfAsOneInEveryOutcome) {
    // The null entry is the case where setting aside did not fail; it selects the other opening
    // sentence in the checks below.
    const std::exception_ptr outcomes[] = {nullptr, refusal(LinkRefusal::None), refusal(LinkRefusal::Unsupported),
                                           refusal(LinkRefusal::AnotherUsers)};
    for (const std::exception_ptr& notSetAside : outcomes) {
        const std::string ofPair = outcomeOf(false, notSetAside);
        const std::string ofLone = outcomeOf(true, notSetAside);
        // The space after "it" matters: without it a text beginning with "its" would pass as well.
        EXPECT_THAT(ofLone,
                    notSetAside ? StartsWith("It could not be set aside") : StartsWith("A new game leaves it "));
        EXPECT_THAT(ofPair,
                    notSetAside ? StartsWith("They could not be set aside") : StartsWith("A new game leaves them "));
    }
    // Refused by the system, as an immutable file is: it is no folder that the player can make writable.
    EXPECT_THAT(outcomeOf(false, refusal(LinkRefusal::None)),
                EndsWith("Close the game, or try again once they can be moved."));
    // The same refusal as for the pair, with "it" for "they" right to the last word.
    EXPECT_THAT(outcomeOf(true, refusal(LinkRefusal::None)),
                EndsWith("Close the game, or try again once it can be moved."));
}

TEST_F(DamagedSavePopupTest, EachFileThatTheDiskRefusesIsToldByItsOwnReasonAndAFolderIsNoSaveThatMayBeWhole) {
    // EISDIR is how the system reports reading a directory as a file. It is a refusal like the
    // others, but the message must say folder and must not suggest that this file may be whole.
    const DamagedSaveException::Finding folder{Found::Refusal, EISDIR};
    const DamagedSaveException::Finding denied{Found::Refusal, EACCES};
    // EPERM is told as "not allowed by the system" and EACCES as "permission denied", so the two
    // must not be merged into one reason.
    const DamagedSaveException::Finding locked{Found::Refusal, EPERM};
    const DamagedSaveException::Finding damage{Found::Damage, 0};
    // Two equal reasons are told once for both files, while differing ones are told file by file.
    // Only a file refused for another reason than being a folder is said to be possibly whole.
    const struct {
        DamagedSaveException::Finding data;
        DamagedSaveException::Finding backup;
        const char* message;
    } cases[] = {
        {locked, denied,
         "Your save cannot be read here (not allowed by the system), and neither can its backup (permission denied), "
         "though both may be whole. Both are kept in this folder:"},
        {denied, denied,
         "Your save's files cannot be read here (permission denied), though they may be whole. They are kept in this "
         "folder:"},
        {folder, denied,
         "A folder stands in the place of \u2066data\u2069, one of your save's files, and the other cannot be read "
         "here "
         "(permission denied), though it may be whole. Both are kept in this folder:"},
        {damage, folder,
         "Your save could not be read: a folder stands in the place of \u2066backup\u2069, one of its files, and the "
         "other is "
         "damaged. Both are kept in this folder:"},
        {folder, folder,
         "Your save could not be read: folders stand in the place of both of its files, and hold no save. They are "
         "kept in this folder:"},
        {folder, DamagedSaveException::none,
         "Your save could not be read: only one of its files is here, \u2066data\u2069, and it is a folder, which "
         "holds no save. "
         "It is kept in this folder:"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(messageOf(each.data, each.backup), each.message);
}

}  // namespace
}  // namespace Kestin::Orvale
