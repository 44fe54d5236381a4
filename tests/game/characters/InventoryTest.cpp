/*
 * Checks what the inventory holds and how it changes: reading saved items, stacks and currencies,
 * item IDs, assignments and character skills. Tests change it through its own calls or through
 * granted rewards, then look at the live maps, at the events heard or at the state after a reload.
 * Assignments and skill times have to agree between the running game and a loaded profile, so
 * several tests repeat the same checks on both sides of a load.
 */
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/rewards/Reward.h"
#include "tests/game/support/InventoryFixture.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/web/json/JsonProtocol.h"

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;
using Inventory = InventoryFixture;

template <class Item>
auto readItem(const char* json) {
    return Item::fromJson(JsonToken::parse(json), JsonProtocol::nullIgnoreSerializer());
}

TEST_F(Inventory, ItemsAreReadByTheirSavedKind) {
    // The ID is the largest unsigned 64-bit number; reading it through a double or a signed type
    // would alter it. The kind is matched without regard to case, and missing fields take their
    // defaults.
    const CharacterPtr read = readItem<CharacterItem>(R"({"type":"agent","itemID":18446744073709551615,"id":"x"})");
    EXPECT_EQ(read->itemID, std::numeric_limits<ItemID>::max());
    EXPECT_EQ(dynamic_cast<const AgentItem&>(*read).level, 1);
    EXPECT_EQ(read->lastSkillInvokedTime, DateTime::maxValue());
    EXPECT_EQ(readItem<CharacterItem>(R"({"type":2})")->type(), CharacterType::ElevatorManager);
    // An unknown name, a number beyond the known kinds and a missing kind are all refused rather
    // than read as some default.
    for (const char* json : {R"({"type":"Pet"})", R"({"type":3})", "{}"})
        EXPECT_THROW(readItem<CharacterItem>(json), ArgumentException) << json;
    // An index alone does not say which sort of soul it is, so soulType is required.
    EXPECT_THROW(readItem<StackableItem>(R"({"type":"AgentSoul","index":7})"), ArgumentException);

    const std::pair<const char*, const char*> stacks[]{
        {"Boost_2_3600", R"({"type":"Boost","amount":4,"multiplier":2,"duration":3600})"},
        {"InstantCash_7200", R"({"type":"InstantCash","amount":4,"duration":7200})"},
        {"Token_GoldenTicket", R"({"type":"Token","amount":4,"tokenType":"GoldenTicket"})"},
        {"Chest_Rare", R"({"type":"Chest","amount":4,"tier":"Rare"})"},
        {"AgentSoul_Specific_7", R"({"type":"AgentSoul","amount":4,"soulType":1,"index":7})"},
        {"AgentSoul_General_3", R"({"type":"AgentSoul","amount":4,"soulType":0,"rarity":3})"},
    };
    for (const auto& [id, json] : stacks) {
        EXPECT_EQ(readItem<StackableItem>(json)->id, id);
        // The text has to come back exactly, with the same field order, and without the field that
        // the other sort of soul uses.
        EXPECT_EQ(JsonProtocol::Serialize(readItem<StackableItem>(json)), json);
    }
}

TEST_F(Inventory, AStackGrowsAndIsRemovedOnceItIsUsedUp) {
    std::vector<std::string> heard;
    const auto watch = inventory()
                           .getStackableMap(StackableType::Boost)
                           ->onAnyChange([&](const std::string&, const StackablePtr& stack, const StackablePtr&) {
                               heard.push_back(stack ? toText(stack->amount) : "gone");
                           });

    grant("Boost(2,1h,5)");
    // The returned stack carries the 3 that were added, not the new total of 8.
    EXPECT_EQ(inventory().addStackable(BoostItem(2, 3600, 3)).value()->amount, 3);
    EXPECT_EQ(failureOf(inventory().consumeStackable(BoostItem(2, 3600, 9))), "Exception_NotEnoughQuantity");
    EXPECT_EQ(failureOf(inventory().consumeStackable(BoostItem(2, 3600, 0))), "Exception_InvalidOperation");
    // The duration is part of the key, so a boost of 60 seconds is another stack and is not served
    // from the one of 3600.
    EXPECT_EQ(failureOf(inventory().useBoost(2, 60)), "Exception_NotEnoughQuantity");
    EXPECT_TRUE(profile().Boost.empty());

    EXPECT_TRUE(inventory().useBoost(2, 3600).value());
    EXPECT_EQ(profile().Boost.size(), 1u);
    EXPECT_EQ(inventory().consumeStackable(BoostItem(2, 3600, 7)).value(), nullptr);
    // The refused calls are not heard. The last use is heard twice: first the amount drops to 0,
    // then the entry is removed.
    EXPECT_THAT(heard, ElementsAre("5", "8", "7", "0", "gone"));

    grant("Chest(Rare,2000000000)");
    grant("Chest(Rare,2000000000)");
    // Two grants make 4,000,000,000, more than an int can hold, so the stack stops at the largest
    // int and does not wrap to a negative amount.
    EXPECT_EQ(held("Chest_Rare"), std::numeric_limits<int>::max());
}

TEST_F(Inventory, SpendingIsCountedButAResetIsNot) {
    EXPECT_TRUE(inventory().addCurrency(CurrencyType::Soft1, -1).hasException());
    EXPECT_TRUE(inventory().consumeCurrency(CurrencyType::Soft1, 0).hasException());
    // Nothing has been granted yet, and there is no Soft1 to reset; the same call succeeds below.
    EXPECT_ANY_THROW(inventory().resetCurrency(1));

    grant("Currency(Soft1,100)");
    EXPECT_TRUE(inventory().consumeCurrency(CurrencyType::Soft1, -1).hasException());
    EXPECT_EQ(inventory().consumeCurrency(CurrencyType::Soft1, 30).value()->amount, 70);
    inventory().resetCurrency(1);
    EXPECT_EQ(inventory().getCurrency(CurrencyType::Soft1), 0);
    // Only the 30 consumed count as spent. The 70 wiped by the reset do not, and the statistic
    // itself outlasts it.
    EXPECT_EQ(StatisticController::instance().getStatistic(StatisticController::spent(CurrencyType::Soft1)), 30);
}

TEST_F(Inventory, GeneralSoulsMakeUpForAnAgentsOwn) {
    const std::string general = GeneralAgentSoulItem::genKey(agentRow(1).rarity);
    grant("Soul(Specific,1,6)");
    inventory().addStackable(GeneralAgentSoulItem(agentRow(1).rarity, 7));

    // 6 own and 7 general souls make 13, one too few. The refusal must take nothing, or the
    // amounts checked next would not fit.
    EXPECT_EQ(failureOf(inventory().consumeAgentSouls({1, 14})), "Exception_NotEnoughQuantity");
    EXPECT_EQ(failureOf(inventory().consumeAgentSouls({-1, 1})), "Invalid AgentSoulID: -1");
    inventory().consumeAgentSouls({1, 2});
    EXPECT_EQ(std::pair(held("AgentSoul_Specific_1"), held(general)), std::pair(4, 7));
    // The agent's own 4 go first and general souls cover the other 6, leaving 7 - 6 = 1.
    inventory().consumeAgentSouls({1, 10});
    EXPECT_EQ(std::pair(held("AgentSoul_Specific_1"), held(general)), std::pair(0, 1));
}

TEST_F(Inventory, InstantCashPaysThatMuchIdleIncome) {
    earnInFirstWorld();
    const BigIntFloat rate = IdleCashController::instance().GetBoostedAllWorldIdleCashRate(CurrencyType::Soft0);
    ASSERT_GT(rate, 0);

    grant("InstantCash(2h,1)");
    EXPECT_TRUE(inventory().useInstantCash(7200).value());
    // The single item was used up by the first call, so the income is paid once.
    EXPECT_TRUE(inventory().useInstantCash(7200).hasException());
    EXPECT_EQ(money(), BigInteger(rate * 7200));
    // A currency without income gets no entry at all, not even one of 0.
    EXPECT_FALSE(inventory().currencyMap()->ContainsKey(CurrencyType::Soft1));
}

TEST_F(Inventory, TheTopBarHasOneCycleHoweverOftenTheProfileIsLoaded) {
    reload();
    reload();
    std::vector<CurrencyType> shown;
    const auto watch =
        inventory().currencyDisplayVar().explicitHandle([&](CurrencyType type) { shown.push_back(type); });
    play(11);
    // The setup and both reloads each loaded the profile; a cycle left running by an earlier load
    // would add entries here.
    EXPECT_THAT(shown, ElementsAre(CurrencyType::Soft0, CurrencyType::Soft0));
}

TEST_F(Inventory, ItemIdsGoOnAboveThoseOfTheSave) {
    EXPECT_EQ(failureOf(inventory().addCharacterItem("nobody", CharacterType::BankManager)),
              "Invalid BankManager ID: nobody");
    const ItemID first = hireAgent(1);
    const ItemID second = hireAgent(1);
    // The older agent is sold so that the number of characters no longer matches the highest ID.
    // After the restart the next ID has to follow the highest saved one.
    inventory().sellCharacter(first, 1);
    restart();

    const auto reward = std::make_shared<CharacterReward>(CharacterType::Agent, agentRow(2).id);
    reward->isNew = true;
    inventory().dispatchReward(reward);
    EXPECT_EQ(reward->LinkedCharacterItem->itemID, second + 1);
    EXPECT_THAT(inventory().newCharacterSeq, ElementsAre(agentRow(2).id));
}

TEST_F(Inventory, ACharacterIsBusyWhileItIsAssigned) {
    const ItemID first = hireAgent(1);
    const ItemID second = hireAgent(1);
    // The group is fetched once and kept by the lambda, so the checks below also show that it
    // follows later assignments by itself.
    const auto available = [copies = inventory().availableSortedAgentIdGroup()->at(agentRow(1).id)] {
        std::vector<ItemID> ids;
        for (const AgentPtr& copy : copies)
            ids.push_back(copy->itemID);
        return ids;
    };

    place(first);
    EXPECT_THAT(available(), ElementsAre(second));
    place(second);
    EXPECT_THAT(available(), ElementsAre(first));
    inventory().UpdateInvasionTower(3, {}, {first});
    // The first agent is in the tower and the second on the floor, so neither is free. Both kinds
    // of assignment must be undone before both return.
    EXPECT_THAT(available(), ElementsAre());
    place(0);
    inventory().ClearInvasionTowerDictionary();
    EXPECT_THAT(available(), ElementsAre(first, second));

    const std::string& banker = BankManagerInfoManager::instance().getFirst().id;
    const ItemID leaving = hire(banker, CharacterType::BankManager);
    const ItemID arriving = hire(banker, CharacterType::BankManager);
    worlds().getBankRecord("1");
    worlds().setBankManager("1", leaving);
    // Assigning a new manager has to free the one it replaces.
    worlds().setBankManager("1", arriving);
    // The restart runs between the passes, so the first looks at the live state and the second at
    // the saved one.
    for (int loads = 0; loads < 2; ++loads, restart()) {
        EXPECT_FALSE(character(leaving)->isBusy);
        EXPECT_TRUE(character(arriving)->isBusy);
    }
}

TEST_F(Inventory, AnotherProfileInheritsNoAssignments) {
    const ItemID shared = hireAgent(1);
    // The copy is taken before any assignment and before the other two hires, so it holds one idle
    // agent.
    const ProfileData other = profile();
    place(hireAgent(2));
    inventory().UpdateInvasionTower(1, {}, {shared, hireAgent(3)});

    load(other);
    EXPECT_EQ(inventory().characterMap()->Count(), 1);
    EXPECT_FALSE(character(shared)->isBusy);
    // A tower entry left over from the previous profile would name an agent that is gone, and
    // replacing it could fail.
    EXPECT_NO_THROW(inventory().UpdateInvasionTower(1, {}, {shared}));
    EXPECT_TRUE(character(shared)->isBusy);
}

TEST_F(Inventory, ASkillRunsAndCoolsDownAlsoAcrossLoads) {
    const ItemID id = hireAgent(1);
    const auto running = TimeSpan::fromSeconds(agentRow(1).skillDuration);
    const auto cooling = TimeSpan::fromSeconds(agentRow(1).skillCooldown);
    const auto second = TimeSpan::fromSeconds(1);

    // The second round loads the profile again before each step, so the remaining time has to come
    // from what was saved. The first round ends with the skill ready, which lets the second invoke
    // it.
    for (const bool reloading : {false, true}) {
        const auto stateAfter = [&](TimeSpan time) {
            if (reloading)
                reload();
            pass(time);
            return character(id)->skillState;
        };
        EXPECT_EQ(failureOf(inventory().invokeCharacterSkill(id)), "");
        EXPECT_EQ(stateAfter(running - second), SkillState::activated);
        EXPECT_EQ(failureOf(inventory().invokeCharacterSkill(id)), "Invoke Skill Error: character skill is not ready");
        // The cooldown starts when the running time ends, not at the invocation, and each state
        // changes exactly on its last second.
        EXPECT_EQ(stateAfter(second), SkillState::cooldown);
        EXPECT_EQ(stateAfter(cooling - second), SkillState::cooldown);
        EXPECT_EQ(stateAfter(second), SkillState::ready);
    }
}

TEST_F(Inventory, ASkillWaitsForTheClockAndEndsWithItsOwner) {
    const ItemID kept = hireAgent(1);
    const ItemID sold = hireAgent(1);
    inventory().invokeCharacterSkill(kept);
    inventory().invokeCharacterSkill(sold);
    inventory().sellCharacter(sold, 1);

    SynchronizedTime::setInitialized(false);
    // 0.1 days are 8640 seconds, enough for the skill to run out and cool down, but without a
    // synchronized clock the state must stand still.
    pass(TimeSpan::fromDays(0.1));
    EXPECT_EQ(character(kept)->skillState, SkillState::activated);
    synchronize();
    frame();
    // One frame after the synchronization the skill has caught up through both stages.
    EXPECT_EQ(character(kept)->skillState, SkillState::ready);
    // The sold agent's skill was still running, and its end must not reach for a character that is
    // no longer there.
    EXPECT_THAT(log.exceptions(), ElementsAre());
}

}  // namespace
}  // namespace Kestin::Orvale
