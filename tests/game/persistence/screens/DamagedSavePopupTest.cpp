#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace Kestin::Orvale {
namespace {

using testing::StartsWith;
using Found = DamagedSaveException::Found;
using LinkRefusal = SetAsideException::LinkRefusal;

/// What the popup of a save that cannot be read says of a new game: of the pair where both files are there, and of
/// the one file where it stands alone, whatever kept it from being set aside.
class DamagedSavePopupTest : public GameFixture {
protected:
    DamagedSavePopupTest() { DamagedSavePopupUIPanel::instance().initialize("UI/Popup/damaged_save_popup_panel"); }

    static std::string outcomeOf(bool lone, const std::exception_ptr& notSetAside) {
        const DamagedSaveException::Finding damage{Found::Damage, 0};
        const auto damaged = std::make_exception_ptr(DamagedSaveException(
            "Neither can be read", nullptr, 0, {}, lone ? DamagedSaveException::none : damage, damage));
        DamagedSavePopupUIPanel& popup = DamagedSavePopupUIPanel::instance();
        const auto answer = popup.inquire({"/home/ann/data", damaged, notSetAside, nullptr});
        const std::string outcome = popup.getProperty("outcome", std::string());
        popup.hidePanel();
        play(2);  // until it has gone, so that the next enquiry is shown at once
        return outcome;
    }

    static std::exception_ptr refusal(LinkRefusal link) {
        return std::make_exception_ptr(
            SetAsideException("Cannot set it aside", EPERM, "/home/ann/data/backup", {}, link));
    }
};

TEST_F(DamagedSavePopupTest, ALoneFileIsSpokenOfAsOneInEveryOutcome) {
    const std::exception_ptr outcomes[] = {nullptr, refusal(LinkRefusal::None), refusal(LinkRefusal::Unsupported),
                                           refusal(LinkRefusal::AnotherUsers)};
    for (const std::exception_ptr& notSetAside : outcomes) {
        const std::string ofPair = outcomeOf(false, notSetAside);
        const std::string ofLone = outcomeOf(true, notSetAside);
        EXPECT_THAT(ofLone,
                    notSetAside ? StartsWith("It could not be set aside") : StartsWith("A new game leaves it "));
        EXPECT_THAT(ofPair,
                    notSetAside ? StartsWith("They could not be set aside") : StartsWith("A new game leaves them "));
    }
}

}  // namespace
}  // namespace Kestin::Orvale
