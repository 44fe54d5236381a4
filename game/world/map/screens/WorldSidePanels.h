#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/Variable.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CanvasGroupElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <memory>
#include <string>

// The two drawers at the sides of the world map: one collects what the other worlds saved up, one lists the prestige
// of each awaken level. At most one of them is open.
namespace Kestin::Orvale {

struct WorldRecord;

/// A drawer: its tab is the button, and its "content" slides out while it is selected.
class SidePanelElement : public ButtonElement, public ISelectableElement {
public:
    bool isSelected() const override { return selected; }
    void setIsSelected(bool selected) override;
    /// Closed at once, as the map opens.
    void reset();
    /// The cross in the drawer's corner.
    ButtonElement& closeButton() { return closeButton_; }

protected:
    SidePanelElement();

    UIElement& content = attach<UIElement>("content");

private:
    TweenElement& tween = content.attach<TweenElement>();
    CanvasGroupElement& canvasGroup = content.attach<CanvasGroupElement>();
    ButtonElement& closeButton_ = content.attach<ButtonElement>("closeButton");
    bool selected = false;
};

/// One unlocked world and its saved idle cash. The row of the current world stands out.
class WorldCollectItemElement final : public StateControl<CurrencyType> {
public:
    WorldCollectItemElement(const std::shared_ptr<const WorldRecord>& record, const IVariable<std::string>& mapVar);

private:
    StateControl<ActiveInactiveState>& state = attach<StateControl<ActiveInactiveState>>("state");
    StateControl<CurrencyType>& saved = state.attach<StateControl<CurrencyType>>("saved");  // the coin and the sum
    UIElement& nothingSaved = state.attach<UIElement>("nothingSaved");
    Registration mapReg;
};

/// Lists what each world has saved. Its collect button, which pays every other world's savings doubled for an ad, is
/// offered only while another world has saved something, and shows what it paid.
class WorldCollectPanelElement final : public SidePanelElement {
public:
    WorldCollectPanelElement();

    void onWorldChange(const std::string& worldId) { mapVar.setValue(worldId); }
    void onClickCollectButton();
    void onClickBoostButton();

private:
    void offerCollect();

    Variable<std::string> mapVar;
    UISequence<WorldCollectItemElement>& worlds;
    ButtonElement& collectButton;
    SelectToggleButtonElement& watchAdButton;
    UIElement& alone;  // says why, while the player has no other world
    Registration adLimitReg;
    Registration savingsReg;
    Registration mapReg;
};

/// The prestige of one awaken level as the prestige popup explains it, with its price, and the way to that popup; its
/// button is grey while the player cannot pay. It is made again whenever the level's prestige changes.
class WorldPrestigeItemElement final : public StateControl<int> {
public:
    explicit WorldPrestigeItemElement(int awaken);

private:
    Registration costReg;
};

class WorldPrestigePanelElement final : public SidePanelElement {
public:
    WorldPrestigePanelElement();

private:
    UISequence<WorldPrestigeItemElement>& levels;
};

}  // namespace Kestin::Orvale
