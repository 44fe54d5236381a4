/*
 * Runs the bottom bar. Unless a tutorial is active, a tap marks the button through the shared
 * toggler and then runs its action. Showing the bar brings the mark back in line with the game's
 * current state, and the ad boost takes its own mark away when its future completes.
 */
#include "game/flow/menu/BottomUIElement.h"

#include "game/flow/battle/BattleState.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/persistence/notifiers/NotifierID.h"

namespace Kestin::Orvale {

BottomButtonElement::BottomButtonElement() {
    // Starting a tween again as it finishes is what makes it loop.
    tween.setTweenFinishCallback([this](const std::string& tweenId) { tween.startTween(tweenId); });
    setHover([this](bool hovering) {
        // Selection is read from the active state, so a hover that overwrote it would deselect the
        // button.
        if (!isSelected())
            setCurrentState(hovering ? ButtonState::hover : ButtonState::normal);
    });
    setCurrentState(ButtonState::normal);
}

void BottomButtonElement::setCurrentState(ButtonState state) {
    StateButtonElement::setCurrentState(state);
    if (state == ButtonState::hover)
        tween.resetTween(SELECTED_TWEEN_ID);
    else
        tween.startTween(SELECTED_TWEEN_ID);
}

BottomUIElement::BottomUIElement()
    : itemButton(attachButton("itemButton", [] { BattleState::instance().onClickMenuItem(); })),
      overviewButton(attachButton("overviewButton", [] { BattleState::instance().onClickMenuOverview(); })) {
    attachButton("adboostButton", [this] { onClickAdBoost(); });
    attachButton("shopButton", [] {
        BattleState::instance().onClickMenuShop();
    }).attach<NotifierElement>("notifier", NotifierID::MENU_SHOP);
    attachButton("worldButton", [] {
        BattleState::instance().onClickMenuWorld();
    }).attach<NotifierElement>("notifier", NotifierID::MENU_WORLD);
}

void BottomUIElement::showPanel() {
    // Only these two screens get their mark back; in other states nothing is marked.
    switch (GameStateMachine::instance().currentState()) {
    case GameState::UI_ItemInventory: toggler.select(itemButton); break;
    case GameState::UI_Overview: toggler.select(overviewButton); break;
    default: toggler.clear();
    }
    setEnabled(true);
}

BottomButtonElement& BottomUIElement::attachButton(std::string_view pathName, Action open) {
    auto& button = attach<BottomButtonElement>(pathName);
    button.setLeftClick([this, &button, open = std::move(open)] {
        if (TutorialController::isActive())
            return;
        // Marked before the action runs, so that an action which clears the mark, as the ad
        // boost's does, has the last word.
        toggler.select(button);
        open();
    });
    return button;
}

void BottomUIElement::onClickAdBoost() {
    BattleState::instance().onClickMenuAdBoost().onComplete(whileAlive([this](const Validation<bool>& watched) {
        // The mark goes on every outcome. An exception also opens a popup, while a plain false
        // passes without a message.
        toggler.clear();
        if (watched.hasException())
            ConfirmationPopupUIPanel::instance().showException(watched.exception());
    }));
}

}  // namespace Kestin::Orvale
