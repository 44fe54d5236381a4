/*
 * Shows the menu frame with the bars that the flags name. The bars are attached once, with the
 * panel, and are set before the panel itself is shown.
 */
#include "game/flow/menu/MenuUIPanel.h"

#include "game/flow/menu/BottomUIElement.h"
#include "game/flow/menu/LeftBarUIElement.h"
#include "game/flow/menu/TopBarUIElemnt.h"
#include "game/flow/states/Registry.h"

namespace Kestin::Orvale {

REGISTER_PANEL(MenuUIPanel, MenuUIPanel::templatePath);

MenuUIPanel& MenuUIPanel::instance() {
    static auto& panel = *new MenuUIPanel;
    return panel;
}

MenuUIPanel::MenuUIPanel()
    : top(attach<TopBarUIElemnt>("top")), bottom(attach<BottomUIElement>("bottom")),
      left(attach<LeftBarUIElement>("left")) {}

void MenuUIPanel::showPanel(MenuUIType flags) {
    // The bottom bar is shown through its own showPanel, not setEnabled alone, because that also
    // renews the mark for the current screen.
    if (hasFlag(flags, MenuUIType::BottomBar))
        bottom.showPanel();
    else
        bottom.setEnabled(false);
    top.setEnabled(hasFlag(flags, MenuUIType::TopBar));
    left.setEnabled(hasFlag(flags, MenuUIType::LeftBar));
    UIPanelElement::showPanel();
}

void MenuUIPanel::SetActiveArrow(bool up, bool down) {
    left.setActiveArrow(up, down);
}

}  // namespace Kestin::Orvale
