#pragma once

#include "game/Prelude.h"
#include "game/flow/states/MenuUIType.h"
#include "zustage/ui/core/panels/UIPanelElement.h"

namespace Kestin::Orvale {

class BottomUIElement;
class LeftBarUIElement;
class TopBarUIElemnt;

/// The frame of the main screens. Its three bars follow the game for the whole run; each screen picks which show.
class MenuUIPanel final : public UIPanelElement {
public:
    static constexpr char templatePath[] = "UI/Menu/menu_panel";

    static MenuUIPanel& instance();

    void showPanel(MenuUIType flags);
    /// The arrows that send the camera to either end of the tower.
    void SetActiveArrow(bool up, bool down);

private:
    MenuUIPanel();

    TopBarUIElemnt& top;
    BottomUIElement& bottom;
    LeftBarUIElement& left;
};

}  // namespace Kestin::Orvale
