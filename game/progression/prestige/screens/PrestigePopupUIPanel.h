#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

namespace Kestin::Orvale {

struct AwakenPrestigeInfo;

/// Writes the income multiplier of an awaken level now and after its next prestige into "current" and "next", as the
/// prestige popup and the world map's prestige drawer both show them.
void showPrestigeSteps(UIElement& element, int awaken);
/// Writes the price of a prestige into "cost", in red while the player cannot pay it, as both of them show it.
void showPrestigeCost(UIElement& element, const CostPtr& cost, bool enough);

/// What the prestige of an awaken level gives now and after the next one, and what that costs; it performs it, and
/// offers the shop when the currency is short.
class PrestigePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static PrestigePopupUIPanel& instance();

    void inquire(int awaken);
    void setCost(const CostPtr& cost, bool enough);
    void onPrestigeClicked(int awaken);
    void hidePanel() override;

private:
    PrestigePopupUIPanel();

    StateControl<CurrencyType>& state = attach<StateControl<CurrencyType>>();
    SelectToggleButtonElement& prestigeButton =
        attach<SelectToggleButtonElement>("prestigeButton", ToggleInteracterableMode::Disabled);
    Registration onCostEnoughReg;
};

/// Follows a prestige with the new multipliers. It can be closed only once it has fully appeared.
class PrestigeCongratsPopUpUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static PrestigeCongratsPopUpUIPanel& instance();

    void inquire(int awaken, const AwakenPrestigeInfo& step);
    void hidePanel() override;

private:
    PrestigeCongratsPopUpUIPanel();

    void onShowAnimationEnd() override;

    StateControl<CurrencyType>& state = attach<StateControl<CurrencyType>>();
    ButtonElement& backButton = attach<ButtonElement>("backButton", [this] { hidePanel(); });
};

}  // namespace Kestin::Orvale
