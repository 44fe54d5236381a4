#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// The shop.
class ShopState final : public UIPanelGameState<ShopState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(float yPos = 1) : yPos(yPos) {}
        /// Opens the list with that section, a path beneath its page, at the top.
        explicit Param(std::string section) : section(std::move(section)) {}

        float yPos = 1;  // where the list opens: 0 is its bottom and 1 its top
        std::string section;
    };

    ShopState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_Shop, GameState::Battle)) {}

    /// Closes the subscription overview if it is up over the shop, and otherwise returns to the tower.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
    void onExit(GameState nextState) override;
    /// The shop's own art, so that its banners and offers are there when it opens.
    Future<bool> preloadAction() override;
};

}  // namespace Kestin::Orvale
