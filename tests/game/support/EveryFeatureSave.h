#pragma once

namespace Testing {

/// A save that uses every feature, made at the fixture's start time. It is written by hand and stands for the files
/// that players already have: add to it, but do not change it to suit the code.
inline constexpr char everyFeatureSave[] = R"json({
"Version": "0.0.1", "TimeStamp": 640424880000000000, "AccountCreationTimestamp": 1900000000123,
"CurrentMap": "2", "TutorialProgress": "TotalTutorialNum",
"Character": [
  {"type": "Agent", "itemID": 18446744073709551001, "id": "pip_0", "level": 42, "rewardedLevels": [30, 12],
   "lastSkillInvokedTime": 640424879640000000, "skillDuration": 900000000, "cooldownDuration": 6000000000},
  {"type": "Agent", "itemID": 2, "id": "maud_0", "level": 7, "rewardedLevels": []},
  {"type": "BankManager", "itemID": 3, "id": "penny"},
  {"type": "ElevatorManager", "itemID": 4, "id": "hoist"}],
"Stackable": [
  {"type": "Boost", "multiplier": 2, "duration": 3600, "amount": 3},
  {"type": "InstantCash", "duration": 14400, "amount": 2},
  {"type": "Token", "tokenType": "HardCurrency", "amount": 512},
  {"type": "Chest", "tier": "Rare", "amount": 1},
  {"type": "AgentSoul", "soulType": 1, "index": 1, "amount": 6},
  {"type": "AgentSoul", "soulType": 0, "rarity": 2, "amount": 9}],
"Currency": [{"type": "Soft0", "amount": "123456789012345678901234567890"}, {"type": "InvasionToken", "amount": "40"}],
"Accessory": [{"id": "Bank_1", "level": 2, "amount": 1}, {"id": "Transporter_1", "level": 3, "amount": 0}],
"ActiveAccessory": {"Bank": "Bank_1", "Transporter": "Transporter_1"},
"GachaRecord": {"Agent_Daily": 11}, "GachaGuranteedRecord": {"Agent_Daily": 10},
"UnseenGachaRoll": {"cards": [{"type": "Agent", "id": "maud_0", "itemID": 2}], "greetings": ["maud_0"]},
"Collection": ["pip_0", "maud_0", "cobb_0"], "UnlockedAwaken": 1,
"Talent": [{"type": "CostReduction", "tier": 1, "agentIndex": 1, "level": 2}],
"Worlds": [
  {"mapID": "1", "unlocked": true, "savedIdleCash": "98765", "lastIdleCashUpdate": 640424880000000000, "lastCollected": 640424700000000000, "watchedDoubling": "1234"},
  {"mapID": "2", "unlocked": true, "savedIdleCash": "0", "lastIdleCashUpdate": 640424880000000000, "lastCollected": 640424736000000000}],
"Floors": [
  {"mapID": "1", "row": 1, "characterID": 18446744073709551001, "status": "Normal", "currentMoney": "250"},
  {"mapID": "1", "row": 2, "characterID": 0, "status": "Blocked", "currentMoney": "0", "skipped": false,
   "startUnblockTime": "2030-06-05T11:00:00+00:00", "unblockDuration": "1.02:00:00"}],
"Banks": [{"mapID": "1", "level": 31, "characterId": 3}],
"Elevators": [{"mapID": "1", "level": 28, "characterId": 4, "elevatorCurrentFloor": 1, "elevatorCurrentMoney": "17",
  "warehouseCurrentMoney": "900"}],
"Boost": [{"uniqueId": "6f9619ff-8b86-d011-b42d-00c04fc964ff", "boostType": "AdBoost", "multiplier": 2,
  "_startTime": 640424844000000000, "duration": 14400, "key": "AdBoost_2_7200"}],
"Garden": [{"type": 3, "level": 2, "startUpgradeTime": "2030-06-05T11:30:00+00:00", "constructionTime": "04:00:00"}],
"Prestige": {"0": 2, "1": 1},
"ResearchMap": {"wicks": 2, "tallow": 1}, "ResearchPackageCount": {"ResearchGreen,10": 4},
"DailyLimit": {"AdBoost_watchAd": 1, "BountyMission_tickets": 0},
"DailyReward": [{"type": 0, "lastTimeStamp": 640424844000000000, "lastIndex": 3, "quota": 27},
  {"type": 1, "lastTimeStamp": 640424016000000000, "lastIndex": 1, "quota": 6}],
"Achievement": [{"type": 0, "id": "", "claimedIndex": 0}],
"MainMission": {"id": 19, "progress": "3"},
"DailyMission": [{"type": 0, "progress": 1, "claimed": false}, {"type": 4, "progress": 1, "claimed": true}],
"Misc": {"shownRating": true, "lastRatingIndex": 2},
"ActiveExpedition": [{"uniqueId": 9, "tier": "Rare", "_startTime": 640424844000000000, "duration": 216000000000,
  "skipTime": "02:00:00", "rewardBonus": 1, "encodedRewards": ["Chest(Rare,1)", "Token(HardCurrency,30)"]}],
"ExpeditionChoice": {"choices": [{"tier": "Common", "duration": 18000000000}], "refeshTime": 640424862000000000},
"BountyMissions": [{"difficulty": 2, "index": 0, "rewards": ["Token(GachaTicket,1)"]},
  {"difficulty": 0, "index": 0, "rewards": []}, {"difficulty": 1, "index": 0, "rewards": []},
  {"difficulty": 3, "index": 0, "rewards": []}, {"difficulty": 4, "index": 0, "rewards": []}],
"Invasion": {"index": 12, "currentInvasionEndDate": 640426608000000000, "score": 4, "submitted": false, "regions": [
  {"regionIndex": 5, "state": 2, "towerList": [2], "totalDps": {"bigInteger": "12345678", "accuracy": 6},
   "currentTotalMonsterHp": "700", "monsterHp": "100", "monsterCount": "10", "totalMonsterHp": "1000",
   "lastUpdateTime": 640424808000000000, "cleared": false}]},
"ProductBought": {"Double_Forever_Income": 1, "BountyTicket_Expansion": 1},
"Subscription": [{"type": 2, "duration": 30, "_startTime": 640422288000000000, "lastCollected": 640424844000000000}],
"ForeverMultiplier": {"value1": 2, "value2": 4}, "InvasionTokenMultiplier": 2,
"PackageRecord": {"currentId": "Package_Popup_starter", "hasPop": true, "endTime": 640424988000000000},
"Statistics": {"spentCash": {"Soft0": "5000000000000000000000", "ResearchGreen": "15"}, "installTime": 640416240000000000,
  "gardenUnlocked": true, "expeditionUnlocked": true, "tvFirstBoostUnlocked": true, "bountyMissionUnlocked": true,
  "researchUnlocked": true, "fbFirstLinked": true, "totalActivePlayTime": 987654321001, "totalLoginDay": 9,
  "lastRewardBountyTicketTimeStamp": 640424871000000000, "totalAdWatched": 14},
"Notifier": ["garden"], "isRunOneTimeNotifierSetup": true, "bountyTicketExpansion": 0
})json";

}  // namespace Testing
