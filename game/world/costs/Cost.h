#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>
#include <utility>

// Everything that the player can be asked to spend. CostHandler reads, checks and takes these.
namespace Kestin::Orvale {

struct AgentInfo;

/// The names are the commands of cost texts.
BOOST_DEFINE_ENUM_CLASS(CostType, Purchasing, Currency, Token, AgentSoul, DailyLimit)

class ICost {
public:
    virtual ~ICost() = default;

    virtual CostType type() const = 0;
    /// There is nothing to pay.
    virtual bool isEmpty() const { return false; }
    /// The spending popup asks the player first.
    virtual bool showConfirm() const { return false; }
    /// What a cost button shows.
    virtual std::string toString() const = 0;

    /// Null if the cost is of another kind.
    template <class Cost>
    const Cost* as() const {
        return dynamic_cast<const Cost*>(this);
    }

protected:
    ICost() = default;
    ICost(const ICost&) = default;
    ICost& operator=(const ICost&) = default;
};

/// Real money, which is paid through the store.
class IapCost final : public ICost {
public:
    IapCost(std::string productId, float displayCost) : productId(std::move(productId)), displayCost(displayCost) {}

    CostType type() const override { return CostType::Purchasing; }
    bool showConfirm() const override { return true; }
    std::string toString() const override;

    std::string productId;
    float displayCost;  // the table's price; the player sees the store's
};

class CurrencyCost final : public ICost {
public:
    CurrencyCost() = default;
    CurrencyCost(CurrencyType currencyType, BigInteger amount)
        : currencyType(currencyType), amount(std::move(amount)) {}

    CostType type() const override { return CostType::Currency; }
    bool isEmpty() const override { return amount.sign() <= 0; }
    std::string toString() const override;

    CurrencyType currencyType{};
    BigInteger amount;
};

class TokenCost final : public ICost {
public:
    TokenCost() = default;
    TokenCost(TokenType tokenType, int amount) : tokenType(tokenType), amount(amount) {}

    CostType type() const override { return CostType::Token; }
    bool isEmpty() const override { return amount < 1; }
    bool showConfirm() const override { return amount > 0; }
    std::string toString() const override;

    TokenType tokenType{};
    int amount = 0;
};

/// Souls of one agent. The general souls of its rarity make up for those that are missing.
class AgentSoulCost final : public ICost {
public:
    static constexpr int unbound = -1;

    AgentSoulCost(int index, int amount) : index(index), amount(amount) {}

    CostType type() const override { return CostType::AgentSoul; }
    bool isEmpty() const override { return amount < 1; }
    std::string toString() const override;

    // Of the agent before its awakening. These throw KeyNotFoundException while the cost is unbound.
    const AgentInfo& info() const;
    const std::string& spriteName() const;
    int rarity() const;

    int index;
    int amount;
};

/// One of today's uses of a limited action.
class DailyLimitCost final : public ICost {
public:
    explicit DailyLimitCost(DailyLimitType dailyLimitType) : dailyLimitType(dailyLimitType) {}

    CostType type() const override { return CostType::DailyLimit; }
    /// It has no text: this warns and gives "ERROR".
    std::string toString() const override;

    DailyLimitType dailyLimitType;
};

}  // namespace Kestin::Orvale
