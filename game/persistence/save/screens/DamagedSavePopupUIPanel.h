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

/// What the player chose: each but `Close` sets the damaged files aside first.
enum class DamagedSaveAnswer { Close, NewGame, Cloud };

/// Tells the player that the save cannot be read, why, and where its files are, before anything is done about them,
/// and offers the cloud's copy where there is one. It only asks: its close button closes the game, and so does the back
/// key once the player has confirmed it.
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

    UIElement& cloud = attach("cloud");
};

}  // namespace Kestin::Orvale
