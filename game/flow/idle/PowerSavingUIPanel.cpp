/*
 * Shows the current world's money and idle income on the power-saving screen, and leaves that
 * state when the slider is pushed far enough. The two balance displays are registered when the
 * panel is shown and end with hidePanel. Without a current world neither is set up, but the slider
 * still works.
 */
#include "game/flow/idle/PowerSavingUIPanel.h"

#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/PowerSavingState.h"
#include "game/flow/widgets/Balance.h"
#include "game/world/progress/UserProfileController.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

namespace {

constexpr float wakingValue = 0.9f;
constexpr float wakingDelay = 0.1f;  // seconds in which the slider is seen at its end

}  // namespace

REGISTER_PANEL(PowerSavingUIPanel, "UI/PowerSaving/power_saving_panel");

PowerSavingUIPanel& PowerSavingUIPanel::instance() {
    static auto& panel = *new PowerSavingUIPanel;
    return panel;
}

PowerSavingUIPanel::PowerSavingUIPanel() {
    // The tween shares the panel's "enable", and switches it on.
    attach<AutoPlayTweenElement>("", "move", true);
    StatefulUIPanelElement::setEnabled(false);
    slider.onSliderChanged = [this](float value) { checkSlider(value); };
}

void PowerSavingUIPanel::hidePanel() {
    StatefulUIPanelElement::hidePanel();
    regGroup.unregister();
}

void PowerSavingUIPanel::onPanelShown(const StateParamPtr& /*param*/, int /*prevState*/) {
    // Done before the check for a world, so a reopened screen starts with the slider at 0 in
    // either case.
    slider.setSliderValue(0, false);
    const std::string& mapID = UserProfileController::instance().mapID();
    if (mapID.empty())
        return;

    const CurrencyType currency = WorldInfoManager::instance().at(mapID).currency;
    setCurrentState(currency);
    regGroup = {Balance::showMoney(*this, "current", currency), Balance::showIdleRate(*this, "rate", currency)};
}

void PowerSavingUIPanel::checkSlider(float value) {
    // A value of 0.85 does nothing and 0.93 starts the wake-up. Further movement during the delay
    // is ignored, so one push schedules one task.
    if (value < wakingValue || resuming)
        return;
    resuming = true;
    FrameTimeScheduler::Shared().addTask(wakingDelay, [this] {
        PowerSavingState::instance().physicalBackButton();
        slider.setSliderValue(0, false);
        resuming = false;
    });
}

}  // namespace Kestin::Orvale
