/*
 * Turns a profile into the text of a save and back, as JSON wrapped in Base64. Decoding starts
 * from a new profile and lays over it each member that the save holds, so a save without some
 * members still loads. One list of described members drives the writing, the reading and the test
 * for a save, and a member left out of it is neither written nor read.
 */
#include "game/persistence/save/ProfileData.h"

#include "game/characters/accessories/AccessoryItem.h"
#include "game/characters/gacha/GachaRollRecord.h"
#include "game/characters/gallery/AgentTalentRecord.h"
#include "game/characters/items/CharacterItem.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/characters/items/StackableItem.h"
#include "game/modes/bounty/BountyMissionRecord.h"
#include "game/modes/expeditions/ExpeditionRecord.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/statistics/StatisticsRecord.h"
#include "game/progression/achievements/AchievementRecord.h"
#include "game/progression/boosts/BoostMultiplierRecord.h"
#include "game/progression/daily/DailyRewardRecord.h"
#include "game/progression/garden/GardenRecord.h"
#include "game/progression/missions/DailyMissionRecord.h"
#include "game/progression/missions/MainMissionRecord.h"
#include "game/progression/tv/MiscRecord.h"
#include "game/shop/packages/PackageRecord.h"
#include "game/shop/products/SubscriptionRecord.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/web/json/JsonProtocol.h"

#include <algorithm>

// The saved form of a profile. It is all in this file, so that only one pays for compiling it.
namespace Kestin::Orvale {

// These names are also the keys that are looked up in a save. After a rename, the value under the
// old key is no longer found and the member keeps what a new profile has.
BOOST_DESCRIBE_STRUCT(ProfileData, (),
                      (Version, TimeStamp, Character, Stackable, Currency, Worlds, Floors, Banks, Elevators, Boost,
                       ActiveExpedition, ExpeditionChoice, Garden, GachaRecord, GachaGuranteedRecord, UnseenGachaRoll,
                       Collection, CurrentMap, TutorialProgress, UnlockedAwaken, Accessory, ActiveAccessory, Prestige,
                       DailyLimit, Statistics, StatisticDisplay, DailyReward, Achievement, MainMission, DailyMission,
                       ProductBought, Subscription, ForeverMultiplier, Talent, Notifier, isRunOneTimeNotifierSetup,
                       Misc, PackageRecord, BountyMissions, Invasion, ResearchMap, ResearchPackageCount,
                       InvasionTokenMultiplier, AccountCreationTimestamp))

namespace {

/// In these a null member keeps the record's own default.
template <class Record>
constexpr bool ignoresNulls =
    boost::mp11::mp_contains<boost::mp11::mp_list<CharacterItem, StackableItem, WorldRecord, FloorRecord, BankRecord,
                                                  ElevatorRecord, GardenRecord, ExpeditionRecord>,
                             Record>::value;

// For members that are not lists of records; for those the overload below is the more specialised
// and is chosen.
template <class T>
void readValue(const JsonToken& token, T& value) {
    value = JsonProtocol::toObject<T>(token);
}

template <class Record>
void readValue(const JsonToken& token, ProfileData::List<Record>& list) {
    const JsonSerializer& serializer =
        ignoresNulls<Record> ? JsonProtocol::nullIgnoreSerializer() : JsonProtocol::serializer();
    // Elements are appended to what the list already holds. A null element is refused like
    // anything else that is not an object, so these lists never gain a null from the JSON itself.
    for (const JsonToken& element : token.elements()) {
        if (!element.isObject())
            element.refuse("an object");
        // An abstract record cannot be constructed by its own type, so its `fromJson` supplies the
        // object.
        if constexpr (std::is_abstract_v<Record>)
            list.push_back(Record::fromJson(element, serializer));
        else
            list.push_back(serializer.read<ProfileData::One<Record>>(element));
    }
}

/// A key that is missing or null leaves the value of a new profile.
template <class T>
void readField(const JsonToken& root, std::string_view key, T& field) {
    const auto token = root.member(key);
    if (!token || token->isNull())
        return;
    try {
        readValue(*token, field);
    } catch (const Exception&) {
        // A failure in this one member is only logged, and loading goes on with the next. For any
        // other key, `failInMember` is told which member could not be read.
        if (key != "InvasionTokenMultiplier")
            JsonForms::failInMember(key);
        Logging::log("Updating invasion token saving format to int.");
    }
}

// For lists inside a record: they do not pass through the list overload of `readValue`, which
// checks elements as it reads, so they are searched once the profile is filled.
template <class Record>
void refuseNulls(const ProfileData::List<Record>& list) {
    if (std::ranges::count(list, nullptr) > 0)
        throw JsonException("A list of records holds a null.");
}

}  // namespace

// `decodeSaveData` uses `Invasion` without a null check. That relies on the record made here, and
// on `readField` passing over a null in the save.
ProfileData::ProfileData()
    : Invasion(std::make_shared<InvasionRecord>()), PackageRecord(std::make_shared<Orvale::PackageRecord>()),
      StatisticDisplay(std::make_shared<Orvale::StatisticDisplay>()) {}

std::string SaveLoadHandler::encodeSaveData(const ProfileData& files) {
    // Whether a null member is written as null or left out makes no difference to
    // `decodeSaveData`, which treats both alike.
    const JsonSerializer& serializer = JsonProtocol::nullIgnoreSerializer();
    JsonWriter writer;
    writer.beginObject();
    serializer.writeFields(writer, files);
    // Not among the described members, so decoding never looks it up.
    serializer.writeMember(writer, "bountyTicketExpansion", 0);  // reserved
    writer.endObject();
    return Base64::encode(std::move(writer).take());
}

ProfileData SaveLoadHandler::decodeSaveData(std::string_view encodedJson) {
    ProfileData profile;
    // An empty text counts as a new profile, not as an error.
    if (encodedJson.empty())
        return profile;

    const JsonToken root = JsonProtocol::Deserialize(Base64::decode(encodedJson));
    // Goes through the described members, not the keys of the save, so a key it does not know is
    // ignored.
    boost::mp11::mp_for_each<JsonForms::Fields<ProfileData>>(
        [&](auto field) { readField(root, field.name, profile.*field.pointer); });

    if (profile.ExpeditionChoice)
        refuseNulls(profile.ExpeditionChoice->choices);
    if (profile.Invasion->regions)
        refuseNulls(*profile.Invasion->regions);
    return profile;
}

// One known member with a value is enough: {"Version":null} gives false and {"Version":3} gives
// true. The values are not read into their types, so true does not promise that `decodeSaveData`
// will succeed.
bool SaveLoadHandler::holdsSave(std::string_view encodedJson) {
    const JsonToken root = JsonProtocol::Deserialize(Base64::decode(encodedJson));
    bool holds = false;
    boost::mp11::mp_for_each<JsonForms::Fields<ProfileData>>([&](auto field) {
        const std::optional<JsonToken> value = root.member(field.name);
        holds = holds || (value && !value->isNull());
    });
    return holds;
}

}  // namespace Kestin::Orvale
