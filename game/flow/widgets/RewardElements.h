#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/lists/SubUIElement.h"

#include <map>
#include <string>

namespace Kestin::Orvale {

class SubscriptionReward;

/// What instant cash pays, as a card writes it: "+" and the amount in the currency that the top bar shows, with its
/// sprite, or nothing while it would pay nothing. It follows that currency, and the idle income that the amount is
/// reckoned from.
class InstantCashAmount {
public:
    /// Writes into `property` of `element` from now on, in place of what it followed before. A `tag` gets the same
    /// as its text, and is shown only while it pays, so that it never stands empty; the element's "tagged" says
    /// whether it is, so that what stands beside the tag can take its room while it is away.
    void follow(UIElement& element, std::string property, int seconds, UIElement* tag = nullptr);
    void stop();

private:
    void show(CurrencyType currency);

    UIElement* element = nullptr;  // the card that holds this
    std::string property;
    int seconds = 0;
    UIElement* tag = nullptr;                   // owned by the card too
    std::map<CurrencyType, BigIntFloat> gains;  // what it pays in each currency shown so far
    RegistrationGroup watches;
};

/// Whether a card stands alone or with the reward's name beside it.
enum class CardName { Alone, Beside };

/// The card of one reward: its picture and how much of it there is. A timed reward's card says how long it lasts,
/// unless its name stands beside it: the name says so already, and the card then counts it as every other card does.
class RewardItemInnerElement : public StateControl<RewardType> {
public:
    static constexpr char clockIconPrefix[] = "<sprite name=clock3>";

    explicit RewardItemInnerElement(const IReward& reward, CardName name = CardName::Alone);
    explicit RewardItemInnerElement(const RewardPtr& reward, CardName name = CardName::Alone);

private:
    void showCount(const std::string& count);
    void showDuration(int seconds, int amount, CardName name);
    void showSubscription(const SubscriptionReward& reward);

    SpriteElement& icon = attach<SpriteElement>();
    TextElement& paid = attach<TextElement>("paid");  // what bottled time pays, on a tag of its own
    SubUIElement<SoulItemElement>& soul;
    InstantCashAmount instantCash;
    RegistrationGroup watches;
};

/// Holds one card or none.
class RewardItemElement : public SubUIElement<RewardItemInnerElement> {
public:
    RewardItemElement();
    explicit RewardItemElement(const RewardPtr& reward, CardName name = CardName::Alone);

    /// The card of a list that says beneath each card what it is: its "name" is the reward's title.
    static std::shared_ptr<RewardItemElement> named(const RewardPtr& reward);
};

/// A card that can be tapped.
class RewardButtonElement : public ButtonElement {
public:
    explicit RewardButtonElement(Action leftClick = nullptr);

    void setReward(const RewardPtr& reward);

private:
    SubUIElement<RewardItemInnerElement>& item;
};

/// A place for a card, which is `inactive` until it has one.
class RewardStateItemElement : public StateControl<ActiveInactiveState> {
public:
    RewardStateItemElement();
    explicit RewardStateItemElement(const RewardPtr& reward) : RewardStateItemElement() { setReward(reward); }

    void setReward(const RewardPtr& reward);

private:
    SubUIElement<RewardItemElement>& item;
};

/// The small picture of something that is bought with real money.
class SmallIapRewardItemElement : public SpriteElement {
public:
    using SpriteElement::SpriteElement;
};

}  // namespace Kestin::Orvale
