#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"

#include <filesystem>
#include <optional>

namespace Kestin::Orvale {

/// Tells the player that neither file of the save can be read, and where they are, before anything is done about them.
/// It only asks: true is a new game, false closes the game, as the back key does.
class DamagedSavePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static DamagedSavePopupUIPanel& instance();

    Future<bool> inquire(const std::filesystem::path& folder);
    void hidePanel() override { hideAnswering(false); }

private:
    DamagedSavePopupUIPanel();

    void hideAnswering(bool newGame);
    /// The answer goes out once the popup is off the screen and off the stack.
    void finishHide() override;

    std::optional<Promise<bool>> promise;
    bool answer = false;
};

}  // namespace Kestin::Orvale
