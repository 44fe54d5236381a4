#include "game/persistence/save/DiskReason.h"
#include "tests/game/support/GameFixture.h"
#include "zustage/services/language/LanguageManager.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <system_error>

namespace Kestin::Orvale {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using DiskReasonTest = GameFixture;

// Each error that a save folder can meet has words of the player's language, not the system's English ones.
TEST_F(DiskReasonTest, ThePlayerReadsWhyInTheirLanguageAndOtherErrorsInTheSystemsWords) {
    for (const int error :
         {EACCES,       EPERM, EISDIR, ENOTDIR, ENOENT, EROFS,     ENOSPC, EDQUOT, EIO,    EBUSY, ETXTBSY,
          ENAMETOOLONG, ELOOP, EMLINK, EXDEV,   EEXIST, ENOTEMPTY, EFBIG,  EMFILE, ENFILE, ENOMEM}) {
        EXPECT_THAT(shownReason(error), Not(AnyOf(StartsWith("\u2068"), HasSubstr("ERR"))))
            << std::generic_category().message(error);
    }
    EXPECT_EQ(shownReason(EPERM), "not allowed by the system");
    // Kept apart from the sentence's direction and on one line, so that an Arabic one does not reorder them.
    EXPECT_EQ(shownReason(EPROTO), "\u2068Protocol\u00A0error\u2069");

    LanguageManager::instance().setLanguage("German");
    EXPECT_EQ(shownReason(EACCES), "keine Berechtigung");
    LanguageManager::instance().setLanguage("Arabic");
    EXPECT_EQ(shownReason(EISDIR), "يوجد مجلد في مكانه");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
