#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <memory>

namespace Kestin::Orvale {

struct WorldInfo;
struct WorldRecord;

/// One world on the map: open (it shows its saved idle cash and travels there), ready to be unlocked (it shows the
/// price), or locked behind an awaken level that is not open yet. Selected means that it is the current world.
class WorldButtonElement final : public StateControl<ActiveInactiveLockedState>, public ISelectableElement {
public:
    static constexpr char amountLabel[] = "amount";
    static constexpr char costLabel[] = "cost";

    /// `mapSelectable` is the map's own tap target, which closes its side panels; it is spliced into the open button.
    WorldButtonElement(const WorldInfo& info, UIElement& mapSelectable);

    const WorldInfo& info() const { return info_; }
    const StateButtonElement<CurrencyType>& openButton() const { return activeButton; }
    const StateButtonElement<ActiveInactiveState>& unlockButton() const { return inactiveButton; }
    /// The coin and the figure of what the world saved, shown only while there is something and it is elsewhere.
    const UIElement& savingsPill() const { return savings; }
    const UIElement& hereBadge() const { return here; }

    void updateRecord(const std::shared_ptr<const WorldRecord>& record);
    void updateCostEnough(bool enough);
    void onUnlockedAwakenChanged(int unlockedAwaken);
    void onClickWorld();
    void onClickUnlock();

    bool isSelected() const override;
    /// True makes this the current world; false changes nothing.
    void setIsSelected(bool selected) override;

private:
    bool isCurrentWorld() const;
    void showName();
    void showSavings(const std::shared_ptr<const WorldRecord>& record);

    const WorldInfo& info_;
    TextElement& nameText = attach<TextElement>("name");
    StateButtonElement<CurrencyType>& activeButton = attach<StateButtonElement<CurrencyType>>("active");
    AutoPlayTweenElement& floatingTween = activeButton.attach<AutoPlayTweenElement>("floating", "floating", true);
    StateControl<CurrencyType>& savings = activeButton.attach<StateControl<CurrencyType>>("savings");
    UIElement& here = activeButton.attach<UIElement>("here");
    StateButtonElement<ActiveInactiveState>& inactiveButton =
        attach<StateButtonElement<ActiveInactiveState>>("inactive");
    Registration onWorldUpdatedReg;
    Registration onLocalizationReg;
    Registration onCostEnoughReg;
    Registration onAwakenUnlockReg;
    Registration onMapChangeReg;
};

}  // namespace Kestin::Orvale
