#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "game/shop/packages/PackageRecord.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <string>

namespace Kestin::Orvale {

class CharacterReward;
class IReward;
class UIOnDemandPopupPackageElement;
struct PackageInfo;

/// One reward of an offer: its picture, name and amount.
class PackageItemElement final : public StateControl<bool> {
public:
    explicit PackageItemElement(const IReward& reward);
};

/// A character of an offer, with its portrait, stars and awaken level.
class PackageCharacterElement final : public UIElement {
public:
    explicit PackageCharacterElement(const CharacterReward& reward);
};

/// The current limited-time offer: its own picture, what it holds, its price and, once it runs, its countdown.
/// Its first show over the tower starts that countdown, or else closing it or pressing buy.
class PackagePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static PackagePopupUIPanel& instance();

    /// Shows the offer when the chain says it is due.
    void inquire();
    void OnPurchaseClicked();
    void onPackageUpdated(const PackagePtr& record);
    void setupModel(const PackageInfo& row);
    void displayPackage(const PackageInfo& row);

    /// Accessories, gacha draws and the like have none: ArgumentOutOfRangeException.
    static std::string getRewardSprite(const IReward& reward);

private:
    /// The shop's own art, which its pictures and banners use.
    std::string atlasPath() const override { return "Atlas/iap"; }
    PackagePopupUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;

    UIOnDemandPopupPackageElement& frame;
    ButtonElement& openButton = attach<ButtonElement>("openButton", [this] { OnPurchaseClicked(); });
    UIElement& timerContainer = openButton.attach<UIElement>("timer");
    DeadlineTimer& timer = timerContainer.attach<DeadlineTimer>("timer_text");
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    StateControl<int> characterGroupDisplay;  // shown under two paths
    UISequence<PackageCharacterElement>& characters;
    UISequence<PackageItemElement>& items;
    Registration packageIapReg;
    Registration iapReg;
    Registration packageReg;
};

}  // namespace Kestin::Orvale
