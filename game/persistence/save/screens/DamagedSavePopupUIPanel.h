#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"

#include <exception>
#include <filesystem>
#include <string>

namespace Kestin::Orvale {

/// What the player is told of a save that gave nothing to load.
struct DamagedSaveEnquiry {
    std::filesystem::path folder;
    std::exception_ptr damaged;  // the DamagedSaveException
    std::exception_ptr
        notSetAside;  // a SetAsideException, if a new game was asked for and the files stayed where they are
};

/// Tells the player that neither file of the save can be read, why, and where they are, before anything is done about
/// them. It only asks: true is a new game, false closes the game, as its close button and the back key do.
class DamagedSavePopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<DamagedSaveEnquiry, bool> {
public:
    static DamagedSavePopupUIPanel& instance();

    Future<bool> inquire(const DamagedSaveEnquiry& enquiry) { return enquire(enquiry); }
    void hidePanel() override { hideAndResolve(false); }

private:
    DamagedSavePopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const DamagedSaveEnquiry& enquiry) override;
};

}  // namespace Kestin::Orvale
