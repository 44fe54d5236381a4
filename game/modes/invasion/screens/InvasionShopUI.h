#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <map>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

class ShopBoostProductElement;
class ShopBundleProductElement;
class ShopChestProductElement;
class ShopSubscriptionProductElement;
class UISkeletonModelElement;
struct ProductInfo;

/// An agent for hire in the badge shop: its banner is the button, with the price on it.
class InvasionShopBannerElement final : public ButtonElement {
public:
    explicit InvasionShopBannerElement(const ProductInfo& product);

    /// Asks, buys behind the busy popup, and tells a failure.
    void onClicked();

private:
    const ProductInfo& product;
    UISkeletonModelElement& agent;
    Registration languageReg;
    Registration storeReg;
};

/// The invasion's own shop: what watch badges buy, and the few things for money that belong to the invasion, in one
/// list for each kind of the product's first reward. It is made once; the rows follow the controllers themselves.
class InvasionShopUI final : public TweenElement {
public:
    using Groups = std::map<RewardType, std::vector<const ProductInfo*>>;

    /// Every product of the invasion's shop category.
    explicit InvasionShopUI(Action onCancel);
    InvasionShopUI(Action onCancel, const std::vector<const ProductInfo*>& products);

    /// Products by the kind of their first reward, in table order. Products without rewards belong to no list.
    static Groups group(const std::vector<const ProductInfo*>& products);

    void show();

    /// The rows of the list for that kind, 0 for a kind that has no list; and whether that list is shown.
    int rowCount(RewardType kind) const;
    bool listShown(RewardType kind) const;
    /// For each row of that kind with a price in badges or gems, in order, whether the purse pays it; a row that it
    /// does not pay shows its price on a grey button.
    std::vector<bool> affordable(RewardType kind) const;

private:
    class PurseWatch;

    const UIElement* listOf(RewardType kind) const;
    /// The rows of that kind, each with a watch of its price at the path of the button that shows it.
    template <class Row>
    std::vector<std::shared_ptr<Row>> watchedRowsOf(const Groups& groups, RewardType kind, std::string_view price);

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ScrollRectElement& scrollView = attach<ScrollRectElement>("scrollView");
    UISequence<ShopBoostProductElement>& boostList;
    UISequence<ShopChestProductElement>& chestList;
    UISequence<InvasionShopBannerElement>& agentList;
    UISequence<ShopBundleProductElement>& bundleList;
    UISequence<ShopSubscriptionProductElement>& subscriptionList;
    ZuEngine::TaskCancelAction scrollTask;
    std::map<RewardType, std::vector<const PurseWatch*>> purses;  // owned by their rows
};

}  // namespace Kestin::Orvale
