#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/RewardElements.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <string>

namespace Kestin::Orvale {

class RewardButtonElement;
struct ProductInfo;

/// One entry of the shop: a product, its price, its first-purchase bonus and the button that buys it. A row's watches
/// are members, so they end with it.
class ShopProductElement : public UIElement {
public:
    /// Null for the free calendar.
    const ProductInfo* info() const { return info_; }
    const std::string& productId() const;

    /// The purchase road.
    virtual void onClickedButton();
    /// The store's price replaces the table's.
    virtual void onIapInitialized();

protected:
    explicit ShopProductElement(const ProductInfo* info);

    /// Asks for the store's price once it is ready. The most derived constructor calls this, since the store may be
    /// ready already and then answers at once.
    void waitForStore();
    void onClickedBundleButton();

    StateButtonElement<std::string>& purchaseButton =
        attach<StateButtonElement<std::string>>("purchaseButton", [this] { onClickedButton(); });
    UIElement& firstPurchaseRewardElement = attach<UIElement>("firstPurchaseReward");
    Registration reg1;
    Registration reg2;

private:
    /// False once the badge is gone for good.
    bool showFirstPurchaseReward();

    const ProductInfo* info_;
    Registration firstPurchaseReg;
    Registration storeReg;
};

/// A row with the product's picture.
class ShopItemProductElement : public ShopProductElement {
protected:
    explicit ShopItemProductElement(const ProductInfo& info) : ShopProductElement(&info) {}

    SpriteElement& sprite = attach<SpriteElement>("contentSprite");
};

class ShopBoostProductElement final : public ShopItemProductElement {
public:
    explicit ShopBoostProductElement(const ProductInfo& info);
};

class ShopChestProductElement final : public ShopItemProductElement {
public:
    explicit ShopChestProductElement(const ProductInfo& info);
};

class ShopHardCurrencyProductElement final : public ShopItemProductElement {
public:
    explicit ShopHardCurrencyProductElement(const ProductInfo& info);
};

/// Idle income of the currency that the tower shows, for the reward's duration.
class ShopInstantCashProductElement final : public ShopProductElement {
public:
    explicit ShopInstantCashProductElement(const ProductInfo& info);

private:
    int seconds;
    InstantCashAmount instantCash;
    Registration languageReg;
};

/// A bundle, a permanent product or a soul pack: its banner and a card per reward.
class ShopBundleProductElement final : public ShopProductElement {
public:
    explicit ShopBundleProductElement(const ProductInfo& info);

    void onClickedButton() override;
    /// False while a one-time product is owned.
    bool purchasable() const;

private:
    void showOwned();

    UISequence<RewardButtonElement>& rewards;
    StateControl<std::string>& ownedState = attach<StateControl<std::string>>();
};

}  // namespace Kestin::Orvale
