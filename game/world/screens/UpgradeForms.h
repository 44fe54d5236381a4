#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/characters/skills/SkillModifiers.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class CharacterStateIconElement;

/// What the level-up screen needs of its subject: a floor's agent, the bank or the elevator. A form reads its record
/// afresh at each question, so it never shows a level that has gone.
class UpgradeForm {
public:
    using LevelRise = std::function<void(int oldLevel, int newLevel)>;

    /// Null for a floor without an agent.
    static std::unique_ptr<UpgradeForm> agent(const std::string& mapID, int floor);
    static std::unique_ptr<UpgradeForm> bank(const std::string& mapID);
    static std::unique_ptr<UpgradeForm> elevator(const std::string& mapID);

    /// Every speed of the tower is told to the hundredth, as the game's other rates are: a walk that quickens by a
    /// few thousandths a level reads "2.51 m/s", and moves on by a hundredth every few levels.
    static constexpr int speedDecimals = 2;
    /// What some levels add to a speed, as its figure will read after them: "+0.01 m/s", or nothing at all where the
    /// figure will read the same.
    static std::string speedGain(float now, float later, int decimals);
    /// An agent that has been through prestige earns less for a level that it had reached before: half for each
    /// time, but at least 1.
    static TokenReward payoutAfterPrestige(const TokenReward& payout, int level,
                                           const std::vector<int>& rewardedLevels);

    virtual ~UpgradeForm() = default;

    virtual CharacterType type() const = 0;
    virtual int level() const = 0;
    virtual int cap() const = 0;
    virtual CurrencyType currency() const = 0;
    /// Null while that part of the tower is not built.
    virtual ModifierMapPtr modifier() const = 0;
    /// The factor of the skills that lower prices: 1 while none runs.
    float costModifier() const;

    /// Of `count` levels from the present one.
    virtual CurrencyCost cost(int count) const = 0;
    /// What reaching that one level costs, with the skill's factor and the agent's talent.
    virtual BigIntFloat levelCost(int level, float modifier) const = 0;
    virtual Validation<bool> levelUp(int count) const = 0;

    /// The present figures, and what `count` more levels add to them, each with its sign. `showNoGain` writes `text`
    /// for every gain: "+0" below the top level, nothing at the top, where the window shows no gain column.
    virtual void showDetail(UIElement& panel) const = 0;
    virtual void showGain(UIElement& panel, int count) const = 0;
    virtual void showNoGain(UIElement& panel, const std::string& text) const = 0;
    virtual void showIcon(CharacterStateIconElement& icon) const = 0;

    // The levels that pay tokens

    /// The payouts of the levels above `fromLevel` up to and including `toLevel`, as paid to this subject.
    virtual std::vector<RewardPtr> payoutsWithin(int fromLevel, int toLevel) const = 0;
    /// The first paying level above `level`, and its payout; 0 and null for none.
    virtual std::pair<int, std::shared_ptr<const TokenReward>> nextPayout(int level) const = 0;
    /// The last paying level up to and including `level`, or 0.
    virtual int lastPayoutLevel(int level) const = 0;

    /// Hears the record's updates that raise its level.
    virtual Registration watchLevelRise(LevelRise onRise) const = 0;

protected:
    explicit UpgradeForm(std::string mapID) : mapID(std::move(mapID)) {}

    std::string mapID;
};

}  // namespace Kestin::Orvale
