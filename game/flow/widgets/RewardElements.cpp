/*
 * Builds the cards that picture a reward and say how much of it there is. RewardItemInnerElement
 * picks its sprite and text by the reward's concrete type, and the outer elements hold such a card
 * in a slot and replace it whole when they are given another reward. Texts that can go stale are
 * followed: InstantCashAmount rewrites the cash when the displayed currency or the idle income
 * changes, and a duration is rewritten when the language does.
 */
#include "game/flow/widgets/RewardElements.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

namespace {

constexpr std::string_view contentLabel = "content";
constexpr std::string_view taggedLabel = "tagged";

// Lets the constructor that takes a pointer delegate to the one that takes a reference: a null
// reward throws before any part of the card is built.
const IReward& required(const RewardPtr& reward) {
    return reward ? *reward : throw ArgumentNullException();
}

}  // namespace

void InstantCashAmount::follow(UIElement& shownOn, std::string shownAs, int paidSeconds, UIElement* shownTag) {
    // Besides ending the old watches this empties the cached gains, which were reckoned for the
    // previous number of seconds.
    stop();
    element = &shownOn;
    property = std::move(shownAs);
    seconds = paidSeconds;
    tag = shownTag;
    const auto& displayed = InventoryController::instance().currencyDisplayVar();
    // show reads the fields set above, so they are filled before this call and before any watch
    // can fire.
    show(displayed.getValue());
    watches.addRegistration(displayed.explicitHandle([this](CurrencyType currency) { show(currency); }));
    watches.addRegistration(IdleCashController::instance().totalMultipliedIdleCash()->onAnyChange(
        [this](CurrencyType currency, const BigIntFloat&, const BigIntFloat&) {
            // erase tells whether a gain was cached. A currency that was never shown has none, so
            // its change is ignored; one that was shown earlier but is not displayed now just
            // loses its stale gain, which is reckoned afresh when it is next shown.
            if (gains.erase(currency) > 0 &&
                currency == InventoryController::instance().currencyDisplayVar().getValue())
                show(currency);
        }));
}

// The watches go before the pointers, because show writes through `element` without a check.
// `property` and `seconds` keep their old values until follow sets them again.
void InstantCashAmount::stop() {
    watches.unregister();
    gains.clear();
    element = nullptr;
    tag = nullptr;
}

void InstantCashAmount::show(CurrencyType currency) {
    auto gain = gains.find(currency);
    // The gain is calculated once for each currency and reused until a change of income erases it,
    // so switching back and forth between currencies does not repeat the work.
    if (gain == gains.end())
        gain = gains.emplace(currency, InventoryController::instance().calculateInstantCash(seconds, currency)).first;
    // A save that earns nothing yet would be paid nothing: the card then shows only the time it holds, not a "+0".
    const bool pays = !gain->second.IsZero();
    const std::string text =
        pays ? CurrencyHelper::toRichTextSprite(currency) + "+" + gain->second.toString() : std::string();
    element->setProperty(property, text);
    // Without a tag the amount stands in the element's property alone, and "tagged" is not
    // written.
    if (!tag)
        return;
    tag->setProperty(BinderProperty::text, text);
    tag->setEnabled(pays);
    element->setProperty(taggedLabel, pays);
}

RewardItemInnerElement::RewardItemInnerElement(const RewardPtr& reward, CardName name)
    : RewardItemInnerElement(required(reward), name) {}

RewardItemInnerElement::RewardItemInnerElement(const IReward& reward, CardName name)
    : StateControl(reward.type()), soul(attach<SubUIElement<SoulItemElement>>()) {
    // Starts out empty, so that rewards without a count, such as a NonConsumableReward or a
    // CharacterReward, leave no text.
    setProperty(contentLabel, std::string());
    // Each cast yields null unless the reward is of that type, and the first match decides the
    // card.
    if (const auto* currency = reward.as<CurrencyReward>()) {
        icon.setSpriteName(SpriteResolver::getSpriteName(*currency));
        showCount(BigIntegerExtension::toDisplayString(currency->amount));
    } else if (const auto* token = reward.as<TokenReward>()) {
        icon.setSpriteName(SpriteResolver::getSpriteName(*token));
        showCount(toText(token->amount));
    } else if (const auto* boost = reward.as<BoostReward>()) {
        icon.setSpriteName(SpriteResolver::getSpriteName(*boost));
        showDuration(boost->duration, boost->amount, name);
    } else if (const auto* chest = reward.as<ChestReward>()) {
        icon.setSpriteName(SpriteResolver::getSpriteName(*chest));
        showCount(toText(chest->amount));
    } else if (const auto* cash = reward.as<InstantCashReward>()) {
        icon.setSpriteName(SpriteResolver::getSpriteName(*cash));
        showDuration(cash->duration, cash->amount, name);
        // The content label already tells the duration, so the cash goes to the "amount" property
        // and to the `paid` tag. Both belong to this card, as does instantCash, which keeps
        // pointers to them.
        instantCash.follow(*this, "amount", cash->duration, &paid);
    } else if (const auto* souls = reward.as<AgentSoulReward>()) {
        // Souls are drawn by an element of their own in the `soul` slot, so `icon` gets no sprite
        // here.
        soul.setContent(std::make_shared<SoulItemElement>(*souls));
        showCount(toText(souls->amount));
    } else if (reward.as<NonConsumableReward>()) {
        icon.setSpriteName(SpriteResolver::getSmallSpriteName(reward));
    } else if (const auto* subscription = reward.as<SubscriptionReward>()) {
        showSubscription(*subscription);
    } else if (const auto* character = reward.as<CharacterReward>()) {
        if (const BaseCharacterInfo* info = CharacterInfoResolver::getCharacterInfo(*character))
            icon.setSpriteName(info->iconName);
    } else {
        // An unknown type is logged and not thrown, so the card still exists, with its state set
        // and its content empty.
        Logging::logError("Reward Type Not Handled: " + toText(reward.type()));
    }
}

void RewardItemInnerElement::showCount(const std::string& count) {
    setProperty(contentLabel, "x" + count);
}

void RewardItemInnerElement::showDuration(int seconds, int amount, CardName name) {
    // With the name beside it, a boost of amount 2 reads "x2" whatever its duration. A count has
    // no words to translate, so no language watch is needed.
    if (name == CardName::Beside) {
        showCount(toText(amount));
        return;
    }
    // The closure is copied into the watch and holds `seconds` by value, so it can write the
    // duration again after this call has returned.
    const auto write = [this, seconds] {
        setProperty(contentLabel, clockIconPrefix + LocalizationResolver::localizeDuration(seconds));
    };
    write();
    watches.addRegistration(
        LanguageManager::instance().registerOnLanguageChange([write](const ZuLanguage&) { write(); }));
}

void RewardItemInnerElement::showSubscription(const SubscriptionReward& reward) {
    icon.setSpriteName(SpriteResolver::getSmallSpriteName(reward));
    const SubscriptionInfo* row = SubscriptionInfoManager::instance().tryGetValue(reward.subscriptionType);
    // A missing row is logged as an exception but not thrown, so the card keeps its sprite and has
    // no count. Otherwise the first of the row's rewards gives the count, and a row without
    // rewards leaves it empty.
    if (!row)
        Logging::logException(
            std::make_exception_ptr(ArgumentException(formatText("invalid subscription reward {0}", reward.type()))));
    else if (!row->getRewards().empty())
        showCount(row->getRewards().front()->getLocalizedAmount());
}

RewardItemElement::RewardItemElement() = default;

RewardItemElement::RewardItemElement(const RewardPtr& reward, CardName name)
    : SubUIElement(std::make_shared<RewardItemInnerElement>(reward, name)) {}

std::shared_ptr<RewardItemElement> RewardItemElement::named(const RewardPtr& reward) {
    auto card = std::make_shared<RewardItemElement>(reward, CardName::Beside);
    // The name goes on the outer element, not on the inner card that it holds. It is written once,
    // from the title as it is at this moment.
    card->setProperty("name", reward->title());
    return card;
}

RewardButtonElement::RewardButtonElement(Action leftClick)
    : ButtonElement(std::move(leftClick)), item(attach<SubUIElement<RewardItemInnerElement>>()) {}

// Each call builds a new card, since a card's type and texts are fixed by its constructor.
void RewardButtonElement::setReward(const RewardPtr& reward) {
    item.setContent(std::make_shared<RewardItemInnerElement>(reward));
}

RewardStateItemElement::RewardStateItemElement()
    : StateControl(ActiveInactiveState::inactive), item(attach<SubUIElement<RewardItemElement>>()) {}

// The slot holds a RewardItemElement, which in turn holds the inner card. A second call replaces
// the card and leaves the state active.
void RewardStateItemElement::setReward(const RewardPtr& reward) {
    setCurrentState(ActiveInactiveState::active);
    item.setContent(std::make_shared<RewardItemElement>(reward));
}

}  // namespace Kestin::Orvale
