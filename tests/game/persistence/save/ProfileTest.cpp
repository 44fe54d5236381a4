/*
 * Writes saves by hand, loads them through the game's own path and compares what the game then
 * holds or saves again. The tests cover a full profile, the change from one profile to another,
 * damaged files with and without a usable backup, saves of a newer version and the loose forms of
 * older writers. Most put the files in place first, then load, synchronise the clock and enter
 * battle, since a save is only made once all three are done. Amounts of Soft0 show which of
 * several files was loaded.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/modes/expeditions/ExpeditionRecord.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "platform/device/Files.h"
#include "tests/game/support/EveryFeatureSave.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/foundation/core/Base64.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// Objects may have more members and lists more elements, in any order.
bool holds(const json& whole, const json& part) {
    // Each wanted member must be present and match in the same way, at whatever depth.
    if (part.is_object()) {
        for (const auto& [key, value] : part.items()) {
            if (!whole.contains(key) || !holds(whole[key], value))
                return false;
        }
        return true;
    }
    // Single values are compared by their written form, so 1 does not match 1.0 or "1".
    if (!part.is_array())
        return whole.dump() == part.dump();
    // Elements are not paired off: [1, 1] is held by [1], since both find the same element.
    return std::ranges::all_of(part, [&](const json& wanted) {
        return std::ranges::any_of(whole, [&](const json& element) { return holds(element, wanted); });
    });
}

class ProfileTest : public GameFixture {
protected:
    // Nothing is loaded at first, so that a test can put its own files in the folder before the
    // game reads them.
    ProfileTest() : GameFixture(Start::Unloaded) {}

    // Reads a profile from plain JSON by giving it the Base64 form of a save file, without
    // touching the disk or the running game.
    static ProfileData decode(std::string_view text) { return SaveLoadHandler::decodeSaveData(Base64::encode(text)); }

    void put(const char* file, std::string_view text) { Files::writeAtomically(dataDirectory.path() / file, text); }
    std::string get(const char* file) const { return Files::read(dataDirectory.path() / file); }

    // The order is that of a start-up: the profile, then the clock, then the battle.
    static void start() {
        SaveLoadHandler::LoadFromLocalData();
        synchronize();
        goTo(GameState::Battle);
    }

    /// Saves as the game does, and reads the file back with each list of records sorted.
    json save() {
        // The frame lets the write finish, so the file read below is the new one.
        const Future<bool> saved = AutoSaveController::instance().SaveLocal();
        frame();
        EXPECT_TRUE(saved.value());
        json profile = json::parse(Base64::decode(get("data")));
        // The order of records in a list carries no meaning here and may change between saves.
        // Only the lists directly in the profile are sorted.
        for (json& field : profile) {
            if (field.is_array())
                std::sort(field.begin(), field.end());
        }
        return profile;
    }

    static BigInteger soft0() { return InventoryController::instance().getCurrency(CurrencyType::Soft0); }

    // The smallest save that loads, recognised later by its amount. The doubled braces are fmt's
    // way of writing single ones.
    static std::string saveWith(int soft0, std::string_view version = "0.0.1") {
        return Base64::encode(
            fmt::format(R"({{"Version":"{}","Currency":[{{"type":"Soft0","amount":"{}"}}]}})", version, soft0));
    }
};

TEST_F(ProfileTest, AHandWrittenSaveOfEveryFeatureKeepsItsProgressThroughEveryKindOfLoad) {
    put("data", Base64::encode(Testing::everyFeatureSave));
    start();
    const json first = save();

    json written = json::parse(Testing::everyFeatureSave);
    // The version is that of the writer, not progress, so it is left out of the comparison.
    written.erase("Version");
    for (const auto& [key, value] : written.items())
        EXPECT_TRUE(holds(first.at(key), value)) << key << " was " << value << "\nand is " << first[key];

    // The difference is a JSON Patch, and an empty list means that the two saves are equal. The
    // same progress has to come back from a reset, from a second load on top of the first, and
    // from loads before the clock is ready.
    resetUser();
    EXPECT_EQ(json::diff(first, save()), json::array());
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(json::diff(first, save()), json::array());

    // As at a start-up on which the player picks the cloud copy: both loads come before the clock.
    SynchronizedTime::setInitialized(false);
    SaveLoadHandler::LoadFromLocalData();
    start();
    EXPECT_EQ(json::diff(first, save()), json::array());
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_THAT(log.exceptions(), IsEmpty());
}

TEST_F(ProfileTest, NothingOfOneProfileIsLeftInTheNext) {
    // With no file in the folder this is a new player, and its save is the measure for all that
    // follows.
    start();
    const json newPlayer = save();
    const std::string newPlayerFile = get("data");
    // These values include the profile's bonuses. They are kept to show later that the full
    // profile raised them and that nothing of it stays.
    const BigIntFloat plainReward = AdjustedFloorInfo::get("1", 1)->enemyReward;
    const BigIntFloat plainLoad = AdjustedBankLevelInfo::get("1", 1)->loadPerTransporter;

    // Four rounds: two ways to load again, each with the clock ready and not ready.
    for (const auto& loadAgain : {std::function(resetUser), std::function(SaveLoadHandler::LoadFromLocalData)}) {
        for (const bool clockIsReady : {true, false}) {
            SynchronizedTime::setInitialized(clockIsReady);
            load(decode(Testing::everyFeatureSave));
            EXPECT_GT(AdjustedFloorInfo::get("1", 1)->enemyReward, plainReward);
            EXPECT_GT(AdjustedBankLevelInfo::get("1", 1)->loadPerTransporter, plainLoad);

            // Puts the new player's file where the full profile's progress could have been saved,
            // so the next load must yield exactly that player.
            put("data", newPlayerFile);
            loadAgain();
            synchronize();
            EXPECT_EQ(json::diff(newPlayer, save()), json::array());
            EXPECT_EQ(AdjustedFloorInfo::get("1", 1)->enemyReward, plainReward);
        }
    }
    pass(TimeSpan::fromDays(40));  // past every timer of the former profile
    EXPECT_THAT(log.exceptions(), IsEmpty());
}

TEST_F(ProfileTest, ADamagedSaveFallsBackToTheBackup) {
    const std::string whole = saveWith(1);
    // The entries fail at different stages. The first 40 characters are whole groups of four and
    // decode to cut-off JSON, while 41 are not valid Base64 at all. Others decode and parse but
    // hold a wrong version, an unknown type, a null record or a value of the wrong form.
    const std::string damaged[] = {
        "",
        "\n",
        whole.substr(0, 40),
        whole.substr(0, 41),
        "not Base64!",
        std::string(64, '\0'),
        saveWith(1, "one"),
        Base64::encode("[]"),
        Base64::encode("{}"),
        Base64::encode(R"({"Version":null,"Unknown":1})"),
        Base64::encode(R"({"Character":[{"type":"Pet"}]})"),
        Base64::encode(R"({"Floors":[null]})"),
        Base64::encode(R"({"Invasion":{"regions":[null]}})"),
        Base64::encode(R"({"Currency":[{"type":"Soft0","amount":5}]})"),
        Base64::encode(R"({"TimeStamp":"2030-01-01"})"),
    };
    std::vector<std::filesystem::path> told;
    const Registration watch =
        SaveLoadHandler::onBackupLoaded().register_([&](const std::filesystem::path& kept) { told.push_back(kept); });
    int keptFiles = 0;
    // Each round has a backup with its own amount, from 101 up, so a value left from the round
    // before cannot pass for this one.
    for (int number = 100; const std::string& text : damaged) {
        put("data", text);
        put("backup", saveWith(++number));
        log.clear();
        SaveLoadHandler::LoadFromLocalData();
        EXPECT_EQ(soft0(), number) << text;
        if (!text.empty()) {
            EXPECT_THAT(log.errors(),
                        testing::Contains("Local Data Corrupted: " + (dataDirectory.path() / "data").string()));
        }
        // What is left of a save that held more than nothing is kept beside it, where no later save replaces it, and
        // the player is told.
        const bool kept = !std::filesystem::exists(dataDirectory.path() / "data");
        // A missing data file means that it was moved aside. The number in the new name rises only
        // with files that were kept, not with each round.
        if (kept) {
            const auto aside = dataDirectory.path() / ("data.unreadable-" + std::to_string(++keptFiles));
            EXPECT_EQ(Files::read(aside), text);
            EXPECT_EQ(told.back(), aside);
        }
        // Neither an empty file nor an empty object holds anything worth keeping.
        if (text.empty() || text == Base64::encode("{}")) {
            EXPECT_FALSE(kept) << text;
        }
        if (text == whole.substr(0, 40) || text == "not Base64!") {
            EXPECT_TRUE(kept) << text;
        }
    }
    // The player is told once for each file kept, and not when there was nothing to keep.
    EXPECT_EQ(told.size(), static_cast<std::size_t>(keptFiles));
}

TEST_F(ProfileTest, ANewerSaveIsRefusedAndLeftAlone) {
    int refusals = 0;
    const Registration watch = SaveLoadHandler::onSaveRefused().register_([&] { ++refusals; });
    start();
    AutoSaveController::instance().init();

    // The second is one that this game cannot read: the older backup must not take its place.
    const std::string unreadable = Base64::encode(R"({"Version":"9.9.9","Currency":7})");
    for (const std::string& data : {saveWith(2, "9.9.9"), unreadable}) {
        put("data", data);
        put("backup", saveWith(1));
        // The version is still read from a save whose contents are not: "Currency":7 is no list,
        // but 9.9.9 alone decides that the save is refused and not treated as damaged.
        EXPECT_THROW(SaveLoadHandler::LoadFromLocalData(), SaveRefusedException);
        EXPECT_EQ(SaveLoadHandler::version().toString(), "9.9.9");
        synchronize();
        // Long enough for the timer, and then a pause: neither may write over the newer save or
        // its backup.
        play(100);
        AutoSaveController::instance().pause(true);
        EXPECT_EQ(get("data"), data);
        EXPECT_EQ(get("backup"), saveWith(1));
    }
    EXPECT_EQ(refusals, 2);

    put("data", saveWith(2, "9.9.9"));
    // With the version check switched off, the same kind of file loads, and its 2 shows that the
    // backup was not used.
    SaveLoadHandler::setIgnoreIOVersioning(true);
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(soft0(), 2);
}

TEST_F(ProfileTest, ADamagedPairIsNoNewerSaveAndIsSetAsideWholeForANewGame) {
    int refusals = 0;
    const Registration watch = SaveLoadHandler::onSaveRefused().register_([&] { ++refusals; });
    put("data", saveWith(5));
    start();
    AutoSaveController::instance().init();
    const std::string whole = get("data");

    // The seed is fixed, so the noise is the same in every run.
    std::mt19937 noise(7);
    std::string randomBytes(600, '\0');
    for (char& byte : randomBytes)
        byte = static_cast<char>(noise());
    // The pairs are two cut-off saves, two files of noise and two empty files. In none of them can
    // the backup stand in for the data.
    const std::pair<std::string, std::string> pairs[] = {
        {whole.substr(0, whole.size() / 2), saveWith(4).substr(0, 30)},
        {randomBytes, randomBytes.substr(100)},
        {"", ""},
    };
    const std::filesystem::path folder = dataDirectory.path();
    for (int number = 1; const auto& [data, backup] : pairs) {
        put("data", data);
        put("backup", backup);
        // Failing to load changes nothing on disk. Both files stay through the timer and the pause
        // until the call below sets them aside.
        EXPECT_THROW(SaveLoadHandler::LoadFromLocalData(), DamagedSaveException);
        synchronize();
        play(100);
        AutoSaveController::instance().pause(true);
        EXPECT_EQ(get("data"), data);
        EXPECT_EQ(get("backup"), backup);

        // Moves data and backup away together, so that the next load finds neither and begins a
        // new game: Soft0 is 0, not the 5 loaded at first.
        SaveLoadHandler::setDamagedSaveAside();
        start();
        EXPECT_EQ(soft0(), 0);
        // Writes the new game's files under the ordinary names, which must leave the files set
        // aside as they were.
        save();
        // Each pair keeps its own names, and the pairs before it theirs.
        for (int earlier = 1; earlier <= number; ++earlier) {
            const std::string suffix = ".unreadable-" + std::to_string(earlier);
            EXPECT_EQ(Files::read(folder / ("data" + suffix)), pairs[earlier - 1].first);
            EXPECT_EQ(Files::read(folder / ("backup" + suffix)), pairs[earlier - 1].second);
        }
        // Each pair uses up one number, shared by its two files, so the next number is still free.
        EXPECT_FALSE(std::filesystem::exists(folder / ("data.unreadable-" + std::to_string(number + 1))));
        ++number;
    }
    EXPECT_EQ(refusals, 0);
}

TEST_F(ProfileTest, ReadsWhatOlderAndLooserWritersLeft) {
    const ProfileData read = decode(R"({
        "Character": [{"type": "agent", "itemID": 1, "id": "pip_0"}],
        "Currency": [{"type": "2", "amount": null}, {"type": 1, "amount": "-99999999999999999999"}],
        "Banks": [{"mapID": "1", "level": null}],
        "ActiveExpedition": [{"uniqueId": 1, "tier": 2, "skipTime": 15000000}],
        "Invasion": {"regions": [{"totalDps": {"bigInteger": "25", "IsZero": true}}]},
        "InvasionTokenMultiplier": {"value1": 2}, "PackageRecord": null, "CommunityRecord": 7})");

    // Names are read whatever their case, and an enum may also be written as a number or as a
    // number in quotes.
    EXPECT_EQ(read.Character.at(0)->type(), CharacterType::Agent);
    EXPECT_EQ(read.Currency.at(0)->type, CurrencyType::InvasionToken);
    // A null amount or level gives the field's starting value: 0 here and 1 for the bank.
    EXPECT_EQ(read.Currency.at(0)->amount, 0);
    EXPECT_EQ(read.Currency.at(1)->amount.toString(), "-99999999999999999999");
    EXPECT_EQ(read.Banks.at(0)->level, 1);
    EXPECT_EQ(read.ActiveExpedition.at(0)->tier, ExpeditionTier::Uncommon);
    // The time is in ticks of 100 nanoseconds: 15,000,000 / 10,000,000 = 1.5 seconds.
    EXPECT_EQ(read.ActiveExpedition.at(0)->skipTime, TimeSpan::fromSeconds(1.5));
    // The written number counts, and the "IsZero" beside it is ignored.
    EXPECT_EQ(read.Invasion->regions->at(0)->totalDps, 25);
    EXPECT_EQ(read.InvasionTokenMultiplier, 0);
    // A null record is replaced by an object, so that code using it finds one.
    EXPECT_NE(read.PackageRecord, nullptr);
    // None of these three is in the text, so they show the defaults of an absent field.
    EXPECT_THAT((std::array{read.Version, read.CurrentMap, read.TutorialProgress}), ElementsAre("0.0.0", "1", "-1"));
}

}  // namespace
}  // namespace Kestin::Orvale
