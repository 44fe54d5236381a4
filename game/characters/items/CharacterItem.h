#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZuStage {
class JsonSerializer;
class JsonToken;
class JsonWriter;
}  // namespace ZuStage

// The characters that the player owns. Whatever reads a table row throws KeyNotFoundException if `id` has none.
namespace Kestin::Orvale {

class AdjustedAgentLevelInfo;
struct AgentInfo;
struct BankManagerInfo;
struct BaseCharacterInfo;
struct ElevatorManagerInfo;

/// Tells one owned character from all others. 0 stands for none.
using ItemID = std::uint64_t;

BOOST_DEFINE_FIXED_ENUM_CLASS(SkillState, std::uint8_t, ready, activated, cooldown)

class CharacterItem : public ICooldownTimed {
public:
    virtual ~CharacterItem() = default;

    /// Throws ArgumentException for an unknown type.
    static std::shared_ptr<CharacterItem> create(CharacterType type, ItemID itemID, std::string id);

    virtual CharacterType type() const = 0;
    virtual const BaseCharacterInfo& info() const = 0;
    /// The copy's `skillState` is up to date.
    virtual std::shared_ptr<CharacterItem> Clone() const = 0;

    // The last run of the skill
    DateTime startTime() const override { return lastSkillInvokedTime; }
    DateTime expiryTime() const override { return lastSkillInvokedTime + skillDuration; }
    DateTime cooldownEndTime() const override { return expiryTime() + cooldownDuration; }
    /// By the clock, whatever `skillState` says.
    SkillState currentSkillState() const;
    void updateSkillState() { skillState = currentSkillState(); }

    // The next run, in seconds
    virtual float getSkillDuration() const;
    virtual float getCooldownDuration() const;

    // The saved form. Its "type" chooses the class; a missing or unknown one throws ArgumentException.
    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const;
    static std::shared_ptr<const CharacterItem> fromJson(const JsonToken& token, const JsonSerializer& serializer);

    ItemID itemID;
    std::string id;  // of its table row
    DateTime lastSkillInvokedTime = DateTime::maxValue();
    TimeSpan skillDuration;
    TimeSpan cooldownDuration;

    // Not saved
    bool isBusy = false;  // it works on a floor, in a bank or an elevator, or defends a region
    SkillState skillState = SkillState::ready;

protected:
    CharacterItem(ItemID itemID, std::string id) : itemID(itemID), id(std::move(id)) {}
    CharacterItem(const CharacterItem&) = default;
};

class AgentItem final : public CharacterItem {
public:
    AgentItem(ItemID itemID, std::string id) : CharacterItem(itemID, std::move(id)) {}

    CharacterType type() const override { return CharacterType::Agent; }
    const BaseCharacterInfo& info() const override;
    const AgentInfo& agentInfo() const;
    std::shared_ptr<CharacterItem> Clone() const override;

    float getSkillDuration() const override;
    float getCooldownDuration() const override;
    TokenType getSellTokenType() const { return TokenType::HardCurrency; }

    // Its figures, `inc` levels above the present one
    std::shared_ptr<const AdjustedAgentLevelInfo> getLevelInfo(int inc = 0) const;
    BigIntFloat getTotalDamage(int inc = 0) const;
    BigIntFloat getDps(int inc = 0) const;
    BigIntFloat getRewardMultiplier(int inc = 0) const;
    BigInteger getRewardAddend(int inc = 0) const;

    /// The damage a second when this copy was first asked, so that it keeps its place in a sorted view.
    const BigIntFloat& dpsSortKey() const;

    int level = 1;
    std::vector<int> rewardedLevels;  // its level before each prestige

private:
    mutable const AgentInfo* row = nullptr;
    mutable std::optional<BigIntFloat> sortKey;
};

class ManagerItem : public CharacterItem {
public:
    CurrencyType getSellCurrencyType() const;

protected:
    using CharacterItem::CharacterItem;
};

class BankManagerItem final : public ManagerItem {
public:
    BankManagerItem(ItemID itemID, std::string id) : ManagerItem(itemID, std::move(id)) {}

    CharacterType type() const override { return CharacterType::BankManager; }
    const BaseCharacterInfo& info() const override;
    const BankManagerInfo& bankManagerInfo() const;
    std::shared_ptr<CharacterItem> Clone() const override;

private:
    mutable const BankManagerInfo* row = nullptr;
};

class ElevatorManagerItem final : public ManagerItem {
public:
    ElevatorManagerItem(ItemID itemID, std::string id) : ManagerItem(itemID, std::move(id)) {}

    CharacterType type() const override { return CharacterType::ElevatorManager; }
    const BaseCharacterInfo& info() const override;
    const ElevatorManagerInfo& elevatorManagerInfo() const;
    std::shared_ptr<CharacterItem> Clone() const override;

private:
    mutable const ElevatorManagerInfo* row = nullptr;
};

using CharacterPtr = std::shared_ptr<const CharacterItem>;
using AgentPtr = std::shared_ptr<const AgentItem>;

}  // namespace Kestin::Orvale
