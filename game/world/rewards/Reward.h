#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Value.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

// Everything that the game can grant. RewardDispatcher reads, checks and grants these. Each kind's `fields()` are the
// arguments of its text, in order, and are all that makes two rewards equal.
namespace Kestin::Orvale {

class CharacterItem;
struct AccessoryInfo;

class ICountable {
public:
    virtual double getAmount() const = 0;
    virtual std::string getLocalizedAmount() const = 0;

protected:
    ~ICountable() = default;
};

class IReward : public ICountable {
public:
    virtual ~IReward() = default;

    virtual RewardType type() const = 0;
    /// The name of what is granted, as a text key or a key's text with its parts, so that a card made once follows a
    /// change of language.
    virtual Value title() const = 0;
    /// That name in the present language.
    std::string localizedTitle() const;
    /// The title and the amount, unless the kind has better to say.
    virtual std::string localizedDescription() const;

    double getAmount() const override { return 1; }
    std::string getLocalizedAmount() const override;

    /// The text that decodes to an equal reward.
    std::string encode() const;

    /// Null if the reward is of another kind.
    template <class Reward>
    const Reward* as() const {
        return dynamic_cast<const Reward*>(this);
    }

protected:
    IReward() = default;
    IReward(const IReward&) = default;
    IReward& operator=(const IReward&) = default;
};

/// The base of the kinds that come in a plain number.
class CountedReward : public IReward {
public:
    double getAmount() const override { return amount; }

    int amount;

protected:
    explicit CountedReward(int amount = 0) : amount(amount) {}
};

class CurrencyReward final : public IReward {
public:
    CurrencyReward() = default;
    CurrencyReward(CurrencyType currencyType, BigInteger amount)
        : currencyType(currencyType), amount(std::move(amount)) {}

    RewardType type() const override { return RewardType::Currency; }
    Value title() const override;
    double getAmount() const override { return amount.toDouble(); }
    std::string getLocalizedAmount() const override;
    /// The currency's icon and the amount.
    std::string toString() const;
    auto fields() const { return std::tie(currencyType, amount); }

    CurrencyType currencyType{};
    BigInteger amount;
};

class TokenReward final : public CountedReward {
public:
    TokenReward() = default;
    TokenReward(TokenType tokenType, int amount) : CountedReward(amount), tokenType(tokenType) {}

    RewardType type() const override { return RewardType::Token; }
    Value title() const override;
    /// The token's icon and the amount.
    std::string toString() const;
    auto fields() const { return std::tie(tokenType, amount); }

    TokenType tokenType{};
};

class CharacterReward final : public IReward {
public:
    CharacterReward(CharacterType characterType, std::string id) : characterType(characterType), id(std::move(id)) {}

    RewardType type() const override { return RewardType::Character; }
    Value title() const override;
    std::string localizedDescription() const override { return localizedTitle(); }
    auto fields() const { return std::tie(characterType, id); }

    CharacterType characterType;
    std::string id;

    // Notes that a grant leaves for the screens that present it.
    mutable bool isNew = false;  // set by the gacha: the player has never owned this character
    mutable std::shared_ptr<const CharacterItem> LinkedCharacterItem;  // what the grant created
};

class BoostReward final : public CountedReward {
public:
    BoostReward(int multiplier, int duration, int amount)
        : CountedReward(amount), multiplier(multiplier), duration(duration) {}

    RewardType type() const override { return RewardType::Boost; }
    Value title() const override;
    std::string localizedDescription() const override { return localizedTitle(); }
    auto fields() const { return std::tie(multiplier, duration, amount); }

    int multiplier;
    int duration;  // seconds
};

class InstantCashReward final : public CountedReward {
public:
    InstantCashReward(int duration, int amount) : CountedReward(amount), duration(duration) {}

    RewardType type() const override { return RewardType::InstantCash; }
    Value title() const override;
    std::string localizedDescription() const override { return localizedTitle(); }
    auto fields() const { return std::tie(duration, amount); }

    int duration;  // seconds of idle income
};

class AgentSoulReward final : public CountedReward {
public:
    AgentSoulReward(SoulType soulType, int content, int amount)
        : CountedReward(amount), soulType(soulType), content(content) {}

    RewardType type() const override { return RewardType::Soul; }
    Value title() const override;
    auto fields() const { return std::tie(soulType, content, amount); }

    /// The agent of a specific soul. A general one throws NotSupportedException.
    int index() const;
    /// The rarity of a general soul. A specific one throws NotSupportedException.
    int rarity() const;
    int displayRarity() const;

    SoulType soulType;
    int content;
};

class ChestReward final : public CountedReward {
public:
    ChestReward(ChestTier tier, int amount) : CountedReward(amount), tier(tier) {}

    RewardType type() const override { return RewardType::Chest; }
    Value title() const override;
    auto fields() const { return std::tie(tier, amount); }

    ChestTier tier;
};

class AccessoryReward final : public CountedReward {
public:
    AccessoryReward(std::string id, int amount) : CountedReward(amount), id(std::move(id)) {}

    RewardType type() const override { return RewardType::Accessory; }
    Value title() const override;
    auto fields() const { return std::tie(id, amount); }

    const AccessoryInfo& info() const;

    std::string id;
};

class SubscriptionReward final : public IReward {
public:
    SubscriptionReward(SubscriptionType subscriptionType, int duration)
        : subscriptionType(subscriptionType), duration(duration) {}

    RewardType type() const override { return RewardType::Subscription; }
    Value title() const override;
    std::string localizedDescription() const override;
    auto fields() const { return std::tie(subscriptionType, duration); }

    SubscriptionType subscriptionType;
    int duration;  // days
};

class DailyRewardReward final : public IReward {
public:
    DailyRewardReward(DailyRewardType dailyRewardType, int quota) : dailyRewardType(dailyRewardType), quota(quota) {}

    RewardType type() const override { return RewardType::DailyReward; }
    Value title() const override;
    std::string localizedDescription() const override;
    double getAmount() const override { return quota; }
    auto fields() const { return std::tie(dailyRewardType, quota); }

    DailyRewardType dailyRewardType;
    int quota;  // days of the login calendar
};

/// A product that is owned for good.
class NonConsumableReward final : public IReward {
public:
    explicit NonConsumableReward(std::string id) : id(std::move(id)) {}

    RewardType type() const override { return RewardType::NonConsumable; }
    Value title() const override;
    std::string localizedDescription() const override;
    auto fields() const { return std::tie(id); }

    std::string id;
};

/// So many draws from a pool. It is never granted itself: the gacha turns it into other rewards.
class GachaReward final : public CountedReward {
public:
    GachaReward(std::string gachaPoolId, int amount) : CountedReward(amount), gachaPoolId(std::move(gachaPoolId)) {}

    RewardType type() const override { return RewardType::Gacha; }
    Value title() const override { return std::string(); }
    std::string localizedDescription() const override { return {}; }
    auto fields() const { return std::tie(gachaPoolId, amount); }

    std::string gachaPoolId;
};

/// Null stays null; a reward of another kind throws InvalidCastException.
template <class Reward>
std::shared_ptr<const Reward> rewardAs(const RewardPtr& reward) {
    auto cast = std::dynamic_pointer_cast<const Reward>(reward);
    return cast || !reward ? cast : throw InvalidCastException();
}

/// Calls `visitor` with the reward as its own class.
template <class Visitor>
auto visitReward(const IReward& reward, Visitor visitor) {
    switch (reward.type()) {
    case RewardType::Currency: return visitor(static_cast<const CurrencyReward&>(reward));
    case RewardType::Token: return visitor(static_cast<const TokenReward&>(reward));
    case RewardType::Character: return visitor(static_cast<const CharacterReward&>(reward));
    case RewardType::Boost: return visitor(static_cast<const BoostReward&>(reward));
    case RewardType::InstantCash: return visitor(static_cast<const InstantCashReward&>(reward));
    case RewardType::Soul: return visitor(static_cast<const AgentSoulReward&>(reward));
    case RewardType::Chest: return visitor(static_cast<const ChestReward&>(reward));
    case RewardType::Accessory: return visitor(static_cast<const AccessoryReward&>(reward));
    case RewardType::Subscription: return visitor(static_cast<const SubscriptionReward&>(reward));
    case RewardType::DailyReward: return visitor(static_cast<const DailyRewardReward&>(reward));
    case RewardType::NonConsumable: return visitor(static_cast<const NonConsumableReward&>(reward));
    case RewardType::Gacha: return visitor(static_cast<const GachaReward&>(reward));
    }
    throw ArgumentOutOfRangeException();
}

}  // namespace Kestin::Orvale
