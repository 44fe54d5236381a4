// What expeditions, bounties and the invasion take for granted.
#include "game/config/AllTables.h"
#include "game/config/core/InfoUtil.h"
#include "game/modes/invasion/InvasionController.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

/// The expedition screen shows only hours, minutes and seconds.
constexpr std::int64_t longestExpedition = 86399;
/// The leaderboard keeps the wave in a byte.
constexpr int mostWaves = 255;

// Each variation's time is added to the tier's base by itself, and the sum may reach 86399 seconds
// but not pass it. A base of 23 hours is 82800 seconds and leaves room for 3599 more: a variation
// of one hour makes 86400 and is reported at the variation's cell, not at the base.
void checkExpeditions(TableCheck& check) {
    expectRowForEachMember<ExpeditionInfoManager>(check);
    for (const ExpeditionInfo& tier : check.rows<ExpeditionInfo>()) {
        expectPositive(check, tier.ratio, tier.baseRewardCount);
        // A base that yields no value counts as 0, so the loop still judges the variations instead
        // of stopping at the first bad cell.
        const std::int64_t base = checkDuration(check, tier.baseDuration).value_or(0);
        expectWeighted(check, tier.durationVariation);
        for (const ExpeditionDurationVariation& extra : tier.durationVariation)
            check.expect(base + checkDuration(check, extra.time).value_or(0) <= longestExpedition, extra.time,
                         "an expedition must last under a day");
        expectWeighted(check, tier.rewardVariation);
        for (const ExpeditionRewardVariation& find : tier.rewardVariation)
            checkReward(check, find.reward);
    }
}

// The last check compares the health of the whole mission with the number of monsters that share
// it, so that each gets at least 1. With an hpMultiplier of 2 and a dps of 100 the product lies
// just under 180, because 0.9f widened to double is slightly below 0.9. So 179 monsters pass and
// 180 fail.
void checkBounty(TableCheck& check, const BountyMissionItemInfo& mission) {
    expectAwakenLevel(check, mission.awaken);
    expectPositive(check, mission.monsterCount, mission.maxAgent, mission.fightDuration, mission.rewardCount,
                   mission.respawnTime, mission.movementSpeed);
    // The loop below has nothing to say about an empty list, so emptiness needs its own check.
    expectFilled(check, mission.rewardList);
    for (const std::string& reward : mission.rewardList)
        checkReward(check, reward);

    // Against untrained agents and before any prestige, where BountyMissionController takes nine tenths.
    if (const RarityDpsInfo* yardstick = check.lookUp<RarityDpsInfoManager>(mission.rarity))
        check.expect(double{0.9f} * mission.hpMultiplier * yardstick->dps >= mission.monsterCount, mission.hpMultiplier,
                     "leaves a monster without any health");
}

void checkBounties(TableCheck& check) {
    expectRowForEachMember<BountyMissionInfoManager>(check);
    for (const BountyMissionInfo& difficulty : check.rows<BountyMissionInfo>()) {
        expectFilled(check, difficulty.list);
        // Missions are numbered from 0 within each difficulty, so a list of three holds 0, 1 and
        // 2.
        expectCounting(check, difficulty.list, &BountyMissionItemInfo::index, 0);
        for (const BountyMissionItemInfo& mission : difficulty.list)
            checkBounty(check, mission);
    }
}

void checkInvasionReward(TableCheck& check, const std::string& cell) {
    // A cell that fails the general reward check ends here, so it does not get a second message
    // about the token.
    if (!checkReward(check, cell))
        return;
    const auto reward = as<CurrencyReward>(peekReward(cell));
    std::vector<std::string> arguments;
    // The reward holds its amount as a number already, so the raw text is split again to see how
    // it was written. Even if 1e3 were read as 1000, it would differ from the text "1000" and be
    // reported. In the condition below, arguments[1] is read only after the reward has proved to
    // be InvasionToken currency.
    InfoUtil::parseCommand(cell, arguments);
    check.expect(reward && reward->currencyType == CurrencyType::InvasionToken &&
                     arguments[1] == toText(reward->amount),
                 cell, "must be Currency(InvasionToken,amount), in plain digits");
}

void checkInvasion(TableCheck& check) {
    // The sum follows the controller's constants, so raising either of them also raises the number
    // of region rows demanded here.
    constexpr int invadedRegions = InvasionController::HEAVY_INVASION_COUNT + InvasionController::SMALL_INVASION_COUNT;
    const auto& regions = check.rows<InvasionRegionInfo>();
    check.expectOfTable<InvasionRegionInfo>(regions.size() >= invadedRegions,
                                            formatText("needs at least {0} rows", invadedRegions));
    expectCounting(check, regions, &InvasionRegionInfo::regionIndex, 0);
    for (const InvasionRegionInfo& region : regions)
        expectPositive(check, region.monsterCount, region.monsterBaseHealth, region.maxAgent);

    // Waves count from 0, so the largest table allowed, with 255 rows, ends at wave 254. An empty
    // table is refused as well.
    const auto& waves = check.rows<InvasionMultiplierInfo>();
    check.expectOfTable<InvasionMultiplierInfo>(!waves.empty() && waves.size() <= mostWaves,
                                                formatText("needs 1 to {0} rows", mostWaves));
    expectCounting(check, waves, &InvasionMultiplierInfo::wave, 0);
    for (const InvasionMultiplierInfo& wave : waves) {
        expectFactor(check, wave.monsterCountMultiplier, wave.heavyInvasionMonsterCountMultiplier);
        expectPositive(check, wave.monsterHealthMultiplier, wave.heavyInvasionMonsterHealthMultiplier);
        checkInvasionReward(check, wave.normalReward);
        checkInvasionReward(check, wave.heavyReward);
    }
}

// Initialising this constant is what registers the functions above. They are local to this file
// and nothing else calls them, so a new check runs only once it is in this list.
[[maybe_unused]] const bool added = TableCheck::add({checkExpeditions, checkBounties, checkInvasion});

}  // namespace

}  // namespace Pack
