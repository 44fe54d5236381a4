#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"

#include <filesystem>
#include <string>

namespace Kestin::Orvale {

/// Tells the player that neither file of the save can be read, and where they are, before anything is done about them.
/// It only asks: true is a new game, false closes the game, as its close button and the back key do.
class DamagedSavePopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<std::string, bool> {
public:
    static DamagedSavePopupUIPanel& instance();

    Future<bool> inquire(const std::filesystem::path& folder) { return enquire(folder.string()); }
    void hidePanel() override { hideAndResolve(false); }

private:
    DamagedSavePopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const std::string& folder) override;
};

}  // namespace Kestin::Orvale
