/*
 * Models stacks of boosts, instant cash, tokens, chests and agent souls as one base class with a
 * final class for each concrete kind. What a stack is made of is fixed at construction and
 * mirrored in its id; only the amount can change afterwards. Shared handles point to const items,
 * so a holder that wants another amount takes a `Clone`, changes that and shares it in turn.
 */
#pragma once

#include "game/config/ItemTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace ZuStage {
class JsonSerializer;
class JsonToken;
class JsonWriter;
}  // namespace ZuStage

// The items that are counted. Each class's `genKey` gives the id of a stack without making an item.
namespace Kestin::Orvale {

class AgentSoulReward;
class BoostReward;
class ChestReward;
class InstantCashReward;
class TokenCost;
class TokenReward;
// A declaration is enough, as the header holds only a reference to the row.
struct AgentInfo;

// Numbered from 0 in this order. Loading accepts the number as well as the name, so new kinds
// belong at the end.
BOOST_DEFINE_FIXED_ENUM_CLASS(StackableType, std::uint8_t, Boost, InstantCash, AgentSoul, Token, Chest)
bool isWrittenByName(StackableType);

// The const members rule out assignment: a stack can be copied into a new object but not
// overwritten with another one.
class StackableItem {
public:
    virtual ~StackableItem() = default;

    virtual StackableType type() const = 0;
    // The copy is separate and not const, and has the same id and amount.
    virtual std::shared_ptr<StackableItem> Clone() const = 0;

    // The saved form. Its "type" chooses the class; a missing or unknown one throws ArgumentException.
    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const;
    // Returns a const item; call `Clone` to get one that can be changed.
    static std::shared_ptr<const StackableItem> fromJson(const JsonToken& token, const JsonSerializer& serializer);

    const std::string id;  // the kind and its parameters, such as "Boost_2_3600"
    // Taken as given: neither the constructors nor loading checks it for zero or negative values.
    int amount;

protected:
    StackableItem(std::string id, int amount) : id(std::move(id)), amount(amount) {}
    // Protected, so that outside code cannot copy a stack through its base and lose the
    // parameters. The final classes still have public copy constructors, which their `Clone` uses.
    StackableItem(const StackableItem&) = default;
};

class BoostItem final : public StackableItem {
public:
    BoostItem(int multiplier, int duration, int amount);
    explicit BoostItem(const BoostReward& reward);
    static std::string genKey(int multiplier, int duration);

    StackableType type() const override { return StackableType::Boost; }
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<BoostItem>(*this); }

    // Const because `id` is built from it, as are the parameters of the other kinds. Changing one
    // alone would leave the item under the wrong id.
    const int multiplier;
    const int duration;  // seconds
};

class InstantCashItem final : public StackableItem {
public:
    InstantCashItem(int duration, int amount);
    explicit InstantCashItem(const InstantCashReward& reward);
    static std::string genKey(int duration);

    StackableType type() const override { return StackableType::InstantCash; }
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<InstantCashItem>(*this); }

    const int duration;  // seconds of idle income
};

class TokenItem final : public StackableItem {
public:
    TokenItem(TokenType tokenType, int amount);
    explicit TokenItem(const TokenReward& reward);
    explicit TokenItem(const TokenCost& cost);
    static std::string genKey(TokenType tokenType);

    StackableType type() const override { return StackableType::Token; }
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<TokenItem>(*this); }

    const TokenType tokenType;
};

class ChestItem final : public StackableItem {
public:
    ChestItem(ChestTier tier, int amount);
    explicit ChestItem(const ChestReward& reward);
    static std::string genKey(ChestTier tier);

    StackableType type() const override { return StackableType::Chest; }
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<ChestItem>(*this); }

    const ChestTier tier;
};

// Gathers both kinds of soul under one `StackableType`; `soulType` tells them apart.
class AgentSoulItem : public StackableItem {
public:
    StackableType type() const override { return StackableType::AgentSoul; }
    virtual SoulType soulType() const = 0;
    // Lets a view treat both kinds alike: a specific soul answers with its agent's rarity, a
    // general one with its own.
    virtual int displayRarity() const = 0;

protected:
    using StackableItem::StackableItem;
};

/// Souls of one agent. Making one for an index that has no agent throws KeyNotFoundException.
class SpecificAgentSoulItem final : public AgentSoulItem {
public:
    // Reads the agent table, unlike the other constructors from plain values, so the table must be
    // available first.
    SpecificAgentSoulItem(int index, int amount);
    explicit SpecificAgentSoulItem(const AgentSoulReward& reward);
    static std::string genKey(int index);

    SoulType soulType() const override { return SoulType::Specific; }
    int displayRarity() const override;
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<SpecificAgentSoulItem>(*this); }

    const int index;
    // Copies refer to the same row, which must outlive them all.
    const AgentInfo& info;  // before its awakening
};

/// Souls that serve any agent of a rarity.
class GeneralAgentSoulItem final : public AgentSoulItem {
public:
    GeneralAgentSoulItem(int rarity, int amount);
    explicit GeneralAgentSoulItem(const AgentSoulReward& reward);
    static std::string genKey(int rarity);

    SoulType soulType() const override { return SoulType::General; }
    int displayRarity() const override { return rarity; }
    std::shared_ptr<StackableItem> Clone() const override { return std::make_shared<GeneralAgentSoulItem>(*this); }

    // Serves both as the stack's parameter and as the rarity shown, so no table is needed.
    const int rarity;
};

using StackablePtr = std::shared_ptr<const StackableItem>;

}  // namespace Kestin::Orvale
