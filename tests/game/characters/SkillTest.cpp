/*
 * Checks how skill texts become skill objects and what those skills do to their caster. An active
 * skill tests its chance against the random source and acts through the caster, here a Fighter
 * that records hits, damage and counts. Extra hits run later on the frame loop, so the tests move
 * time on by hand to see them.
 */
#include "game/characters/skills/SkillCaster.h"
#include "game/characters/skills/SkillFactory.h"
#include "platform/scene/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Random.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using namespace SkillFactory;

template <class Skill>
std::shared_ptr<const Skill> decode(const char* text) {
    // Null when the text names a skill of another kind; a text that cannot be read throws instead.
    return std::dynamic_pointer_cast<const Skill>(decodeAgentSkill(text));
}

struct Fighter final : SkillCaster, ISkillFloor {
    ISkillFloor* skillFloor() const override { return floor; }
    BigIntFloat currentDamage() const override { return 100; }
    void attackCurrentTarget() override { ++hits; }
    void instantKillMultipleEnemy(int count) override { struck = count; }
    void attackMultipleEnemy(const BigIntFloat& damage, int count) override {
        dealt = damage;
        struck = count;
    }
    using SkillCaster::cancelScheduledHits;

    // The fighter is its own floor until a test sets this to null, which makes the attacks return
    // false.
    ISkillFloor* floor = this;
    int hits = 0;
    int struck = 0;
    BigIntFloat dealt;
};

TEST(Skill, TextsAreReadByTheirExactNames) {
    EXPECT_EQ(decode<PassiveAgentSkill>("Attack Damage(1.5)")->type(), "AttackDamage");
    EXPECT_EQ(decode<PassiveAgentSkill>("InstantReward(5)")->value, 1);
    EXPECT_EQ(decode<PassiveAgentSkill>("EnemyCount(2)")->value, 2);
    EXPECT_EQ(decodeElevatorManagerSkill("Overload(2.5)")->value, 2.5f);

    for (const char* text :
         {"attackdamage(1.5)", "EnemyCount(2.5)", "DealDamage(0.3,2)", "MoveSpeed(2)", "AttackSpeed"})
        EXPECT_THROW(decodeAgentSkill(text), Exception) << text;
    EXPECT_THROW(decodeBankManagerSkill("AttackSpeed(2)"), ArgumentException);
}

// The distance from one is what gets scaled: 1 + 0.5 * 2 = 2 and 1 - 0.1 * 3 = 0.7. The modifier
// 0.5 is refused with an error, and 1.2 comes back unchanged.
TEST(Skill, AModifierScalesTheDistanceFromOne) {
    Testing::LogCapture log;
    EXPECT_EQ(ApplySkillModifier(1.5f, 2), 2);
    EXPECT_FLOAT_EQ(ApplySkillModifier(0.9f, 3), 0.7f);
    EXPECT_EQ(ApplySkillModifier(1.2f, 0.5f), 1.2f);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Skill, TheMultiplierScalesTheChanceOrElseTheDamage) {
    Random::setSource([] { return std::uint64_t{1} << 62; });  // 0.25
    const auto kill = decode<ActiveAgentSkill>("InstantKill(0.3,2)");
    const auto sweep = decode<ActiveAgentSkill>("DealDamage(0.3,3,4)");
    // The fixed roll is 0.25. For the kill the multiplier scales the chance, 0.3 * 0.5 = 0.15,
    // which misses. The sweep keeps its 0.3 and scales its damage instead, 100 * 3 * 0.5 = 150.
    EXPECT_TRUE(kill->canApply(1));
    EXPECT_FALSE(kill->canApply(0.5f));
    EXPECT_TRUE(sweep->canApply(0.5f));

    Fighter fighter;
    EXPECT_TRUE(sweep->skillAttack(fighter, 0.5f));
    EXPECT_EQ(fighter.dealt, 150);
    EXPECT_EQ(fighter.struck, 4);
    EXPECT_TRUE(kill->skillAttack(fighter, 1));
    EXPECT_EQ(fighter.struck, 2);

    fighter.floor = nullptr;
    EXPECT_FALSE(kill->skillAttack(fighter, 1));
    EXPECT_FALSE(sweep->skillAttack(fighter, 1));
}

TEST(Skill, ExtraHitsFollowOneAnotherUntilTheAgentLeaves) {
    const auto flurry = decode<ActiveAgentSkill>("MultipleHit(1,3)");
    auto fighter = std::make_unique<Fighter>();
    flurry->skillAttack(*fighter, 1);
    FrameLoop::runFor(0.3);
    EXPECT_EQ(fighter->hits, 2);

    // Back from its pool, it owes nothing of its earlier fight.
    fighter->cancelScheduledHits();
    // One hit of the first flurry was still owed; had it survived the cancel, the count would be 6
    // and not 2 + 3 = 5.
    flurry->skillAttack(*fighter, 1);
    FrameLoop::runFor(1);
    EXPECT_EQ(fighter->hits, 5);

    flurry->skillAttack(*fighter, 1);
    // Destroyed with hits still scheduled: the run that follows must not call into the freed
    // fighter.
    fighter.reset();
    FrameLoop::runFor(1);
}

}  // namespace
}  // namespace Kestin::Orvale
