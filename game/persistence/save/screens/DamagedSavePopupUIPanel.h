#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace Kestin::Orvale {

struct ProfileData;

/// What the player is told of a save that gave nothing to load.
struct DamagedSaveEnquiry {
    std::filesystem::path folder;
    std::exception_ptr damaged;  // the DamagedSaveException
    std::exception_ptr
        notSetAside;  // a SetAsideException, if a new game was asked for and the files stayed where they are
    std::shared_ptr<const ProfileData> cloud;  // the cloud's copy of the progress, if there is one
};

/// What the player chose: a new game and the cloud's copy set the damaged files aside first, and the backup, offered
/// where only "data" is refused by the disk, sets that file aside.
enum class DamagedSaveAnswer { Close, NewGame, Cloud, Backup };

/// Tells the player that the save cannot be read, why, and where its files are, before anything is done about them,
/// and offers the cloud's copy where there is one, and the backup where it can be read and only the save cannot. It
/// only asks: its close button closes the game, and so does the back key once the player has confirmed it.
class DamagedSavePopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<DamagedSaveEnquiry, DamagedSaveAnswer> {
public:
    static DamagedSavePopupUIPanel& instance();

    Future<DamagedSaveAnswer> inquire(const DamagedSaveEnquiry& enquiry) { return enquire(enquiry); }
    void hidePanel() override { hideAndResolve(DamagedSaveAnswer::Close); }

private:
    DamagedSavePopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void onBackKey() override;
    void setData(const DamagedSaveEnquiry& enquiry) override;

    UIElement& backup = attach("backup");
    UIElement& cloud = attach("cloud");
};

}  // namespace Kestin::Orvale
