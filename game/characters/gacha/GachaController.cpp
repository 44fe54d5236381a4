/*
 * Keeps the count of rolls for each gacha and turns a payment into granted rewards. startGacha
 * waits for an ad where one is required, then payAndRoll takes the cost, makes the rolls one by
 * one and dispatches the results together. Each roll draws from pools that may hold further pools,
 * and compares the count with the claim marker to see whether the guaranteed reward replaces the
 * draw. A roll meant for the recruiting screen is also recorded in unseen, which is saved and
 * restored with the counts. The list of open groups is not saved: it follows the world records.
 */
#include "game/characters/gacha/GachaController.h"

#include "game/characters/gacha/GachaRollRecord.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/containers/DrawUtil.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/services/language/LocalizedException.h"

#include <limits>
#include <set>

namespace Kestin::Orvale {

namespace {

/// Before the grant, which puts the agents into the collection.
void setAllCharacterIsNew(const GachaController::Rewards& rewards) {
    const auto collection = GalleryController::instance().collectionSet();
    std::set<std::string> seen;
    // The insert comes first in the condition, so each id is noted even if the collection has it.
    // Draws of A, A, B with B already collected give true, false, false: only the first copy in a
    // roll can be new.
    for (const RewardPtr& reward : rewards)
        if (const auto* character = reward->as<CharacterReward>())
            character->isNew = seen.insert(character->id).second && !collection->contains(character->id);
}

// Ids without a table row are dropped, and as save writes these maps out whole, they are gone from
// the next save too. Nothing is cleared here, so the maps must be empty beforehand.
void restore(MutableMap<std::string, int>& counts, const std::map<std::string, int>& saved) {
    for (const auto& [gachaId, count] : saved)
        if (GachaInfoManager::instance().containsKey(gachaId))
            counts.upsert(gachaId, count);
}

/// What is left of a kept roll once the rows that this version of the game lacks are passed over.
std::shared_ptr<const GachaRollRecord> restoreRoll(const GachaRollRecord& saved) {
    auto roll = std::make_shared<GachaRollRecord>();
    for (const GachaCardRecord& card : saved.cards)
        if (InventoryController::hasCharacterRow(card.type, card.id))
            roll->cards.push_back(card);
    for (const std::string& agentId : saved.greetings)
        if (AgentInfoManager::instance().containsKey(agentId))
            roll->greetings.push_back(agentId);
    // Three cards of which one is unknown leave a roll of two. If no card is left the roll is
    // given up, even with greetings remaining, while one that was saved without cards is kept.
    if (roll->cards.empty() && !saved.cards.empty())
        return nullptr;
    return roll;
}

}  // namespace

std::string GachaID::get(CharacterType type, int awaken) {
    if (type == CharacterType::Agent)
        throw NotSupportedException();
    return formatText("{0}_{1}", type, awaken);
}

GachaController& GachaController::instance() {
    // The object is never deleted, so the handlers that the constructor registers with this cannot
    // outlive it.
    static auto& controller = *new GachaController;
    return controller;
}

GachaController::GachaController()
    : rollCounts(MutableMap<std::string, int>::create()), claimMarkers(MutableMap<std::string, int>::create()),
      groups(KeyedSet<std::string, const GachaGroupInfo*>::create(&GachaGroupInfo::groupId)) {
    // Only the counts, the markers and the unseen roll are cleared. The groups stay, as they
    // change with the world records.
    GameStateMachine::instance().onResetUser(nullptr, [this] { reset(); });

    const auto worlds = UserProfileController::instance().worldRecordMap();
    for (const GachaGroupInfo* group : GachaGroupInfoManager::instance().allValues()) {
        if (group->unlockWorldId.empty()) {
            groups->upsert(group);
            continue;
        }
        // The state that the world has now is applied by hand, with no earlier record, so that an
        // open group is listed without firing groupUnlocked. The monitor below passes on the
        // changes.
        onWorldUpdate(*group, worlds->getOrDefault(group->unlockWorldId).get(), nullptr);
        worldUnlockReg.addRegistration(
            worlds->monitor(group->unlockWorldId, [this, group](const std::string&, const WorldRecordPtr& world,
                                                                const WorldRecordPtr& before) {
                onWorldUpdate(*group, world.get(), before.get());
            }));
    }
}

void GachaController::initialize(const ProfileData& profile) {
    // Restoring only adds and overwrites. Without this, counts of the previous profile would
    // survive under ids that the new one lacks, and so would its unseen roll.
    reset();
    restore(*rollCounts, profile.GachaRecord);
    restore(*claimMarkers, profile.GachaGuranteedRecord);
    if (profile.UnseenGachaRoll)
        unseen = restoreRoll(*profile.UnseenGachaRoll);
}

void GachaController::save(ProfileData& profile) const {
    profile.GachaRecord = {rollCounts->begin(), rollCounts->end()};
    profile.GachaGuranteedRecord = {claimMarkers->begin(), claimMarkers->end()};
    profile.UnseenGachaRoll = unseen;
}

void GachaController::reset() {
    rollCounts->clear();
    claimMarkers->clear();
    unseen.reset();
}

MapPtr<std::string, int> GachaController::gachaMap() const {
    return rollCounts;
}

MapPtr<std::string, int> GachaController::lastGuaranteedClaimMarkerMap() const {
    return claimMarkers;
}

SeqPtr<const GachaGroupInfo*> GachaController::availableGroups() const {
    return groups->values();
}

void GachaController::onWorldUpdate(const GachaGroupInfo& group, const WorldRecord* world, const WorldRecord* before) {
    if (!world || !world->unlocked) {
        // The group follows its world also out of the player's hands: a reset or a load brings worlds of another save.
        if (groups->ContainsKey(group.groupId))
            groups->remove(group.groupId);
        return;
    }
    groups->upsert(&group);
    // Only a step from a locked record to an unlocked one is announced. An update of a world that
    // was open already, or one with no earlier record, just keeps the group listed.
    if (before && !before->unlocked)
        groupUnlocked.fire(&world->info());
}

// Rolling

int GachaController::getGachaCount(const std::string& gachaID) const {
    return rollCounts->getOrDefault(gachaID);
}

std::vector<CostPtr> GachaController::getGachaCost(const std::string& gachaID, int gachaCount) const {
    const GachaInfo& gacha = GachaInfoManager::instance().at(gachaID);
    std::vector<CostPtr> price;
    for (int alternative = 0; alternative < std::ssize(gacha.getCosts()); ++alternative) {
        // The growth is read once, at the present count, and applied to the whole batch: a growth
        // of 1.5 and ten rolls give a scale of 15. The cap below turns an overflow to infinity
        // into the largest finite double.
        const double scale = gacha.growthOf(alternative, getGachaCount(gachaID)).toDouble() * gachaCount;
        price = {
            CostHandler::multiply(gacha.getCosts()[alternative], std::min(scale, std::numeric_limits<double>::max()))};
        // Leaving the loop keeps the payable alternative in price. Without a break the last one
        // computed remains, and a gacha without costs gives an empty list.
        if (CostHandler::hasEnough(price))
            break;
    }
    return price;
}

int GachaController::tryGetOffsetFromGuaranteed(const std::string& gachaId) {
    if (!rollCounts->ContainsKey(gachaId))
        rollCounts->add(gachaId, 0);
    const int count = getGachaCount(gachaId);
    // A gacha without a marker starts its wait at the present count, so its offset begins at the
    // full guaranteedCount.
    if (!claimMarkers->ContainsKey(gachaId))
        claimMarkers->add(gachaId, count);

    // With guaranteedCount 10, a marker of 20 and a count of 27, the offset is 3. It reaches 0 at
    // count 30, which roll takes as due.
    if (const GachaInfo* gacha = GachaInfoManager::instance().tryGetValue(gachaId))
        return gacha->guaranteedCount + claimMarkers->at(gachaId) - count;
    // An unknown gacha is logged and not thrown. The largest int keeps it from ever counting as
    // due.
    Logging::logException(std::make_exception_ptr(ArgumentException("GachaInfo not found: " + gachaId)));
    return std::numeric_limits<int>::max();
}

Future<std::optional<GachaController::Rewards>> GachaController::startGacha(const std::string& gachaId, int gachaCount,
                                                                            const std::vector<CostPtr>& totalCost,
                                                                            RollShowing showing) {
    const GachaInfo* gacha = GachaInfoManager::instance().tryGetValue(gachaId);
    // Checked before the ad, so that nobody watches one for a roll they cannot pay. The cost
    // itself is taken only after the ad, in payAndRoll.
    if (!gacha || !CostHandler::hasEnough(totalCost))
        return Futures::failure(LocalizedException::InvalidOperation());

    const Future<bool> allowed =
        gacha->requireAd() ? AdService::instance().ShowRewardedAd(gacha->ad) : Futures::sTrue();
    // The capture copies the cost list and the count, since the caller's references may be gone by
    // the time the ad ends. The gacha is held as a pointer to its table row.
    return allowed.tryMap([=, this](bool watched) -> std::optional<Rewards> {
        if (!watched)
            return std::nullopt;
        const auto granted = payAndRoll(*gacha, gachaCount, totalCost);
        if (granted.hasException())
            std::rethrow_exception(granted.exception());
        // Before the answer reaches anyone who might save, such as the tutorial, which saves its next step.
        if (showing == RollShowing::KeptUntilSeen)
            keepUnseenRoll(granted.value());
        return granted.value();
    });
}

Validation<GachaController::Rewards> GachaController::payAndRoll(const GachaInfo& gacha, int gachaCount,
                                                                 const std::vector<CostPtr>& totalCost) {
    if (const auto paid = CostHandler::consume(totalCost); paid.hasException())
        return Validation<Rewards>::failure(paid.exception());

    Rewards results;
    // Rolls are made singly, so the guarantee can fall due within a batch. With guaranteedCount
    // 10, a marker of 20 and a count of 25, the fifth of ten rolls reaches 30 and claims it. If no
    // other roll hits, the batch ends at count 35 with 5 to go.
    for (int made = 0; made < gachaCount; ++made)
        std::ranges::move(roll(gacha), std::back_inserter(results));
    if (!RewardDispatcher::isValid(results))
        return Validation<Rewards>::failure("Gacha Result is Invalid: " + gacha.gachaID);

    setAllCharacterIsNew(results);
    return RewardDispatcher::dispatch(results, false);
}

GachaController::Rewards GachaController::roll(const GachaInfo& gacha) {
    // Counted before the check, so that the offset includes the roll being made.
    incrementGachaCount(gacha.gachaID);
    const bool due = tryGetOffsetFromGuaranteed(gacha.gachaID) < 1;

    Rewards drawn;
    const GachaRewardPtr& guaranteed = gacha.getGuaranteedReward();
    // Drawn even when the guarantee is due. On a hit or a due roll these draws are discarded and
    // the guaranteed reward is drawn afresh below, so a roll never gives both.
    const bool hit = tryDrawRewardCheckGuaranteed(*gacha.getReward(), guaranteed, drawn);
    if (!guaranteed || !(due || hit))
        return drawn;

    // A lucky hit moves the marker just as a due claim does, so the full wait starts again from
    // this roll.
    claimMarkers->upsert(gacha.gachaID, getGachaCount(gacha.gachaID));
    return drawRewards(*guaranteed);
}

void GachaController::incrementGachaCount(const std::string& gachaId) {
    rollCounts->upsert(gachaId, getGachaCount(gachaId) + 1);
}

// The roll that is being shown

void GachaController::keepUnseenRoll(const Rewards& granted) {
    auto roll = std::make_shared<GachaRollRecord>();
    // A reference, so that the erase below acts on the inventory's own sequence.
    auto& fresh = InventoryController::instance().newCharacterSeq;
    for (const RewardPtr& reward : granted) {
        const auto* character = reward->as<CharacterReward>();
        if (!character)
            continue;
        const CharacterPtr& item = character->LinkedCharacterItem;
        roll->cards.push_back({character->characterType, character->id, item ? item->itemID : 0});
        if (character->characterType != CharacterType::Agent)
            continue;
        // Managers have been passed over by now: they get a card but no greeting. An agent whose
        // id is not among the new characters likewise gets only its card.
        if (const auto found = std::ranges::find(fresh, character->id); found != fresh.end()) {
            roll->greetings.push_back(character->id);
            fresh.erase(found);
        }
    }
    unseen = std::move(roll);
}

const GachaRollRecord& GachaController::keptRoll() const {
    if (!unseen)
        throw InvalidOperationException("No roll waits to be shown.");
    return *unseen;
}

void GachaController::greeted(const std::string& agentId) {
    if (!unseen)
        return;
    // Works on a copy because a save may still hold the old record. An agent that is not waiting
    // leaves an equal record in its place.
    auto roll = std::make_shared<GachaRollRecord>(*unseen);
    if (const auto found = std::ranges::find(roll->greetings, agentId); found != roll->greetings.end())
        roll->greetings.erase(found);
    unseen = std::move(roll);
}

// Drawing

bool GachaController::tryDrawRewardCheckGuaranteed(const GachaReward& gachaReward, const RewardPtr& guaranteedReward,
                                                   Rewards& drawResults) const {
    bool hit = false;
    // The hit is gathered over all draws, so a later miss does not undo it. The guaranteed reward
    // is itself a pool, and it can match because the callback hears of nested pools as well as of
    // their contents.
    drawResults = drawRewards(gachaReward,
                              [&](const RewardPtr& drawn) { hit |= RewardDispatcher::equal(drawn, guaranteedReward); });
    return hit;
}

GachaController::Rewards GachaController::drawRewards(const GachaReward& gachaReward,
                                                      const OnRewardDrawn& onRewardDrawn) const {
    Rewards results;
    for (const RewardPtr& drawn : drawRewardsFromPool(gachaReward.gachaPoolId, gachaReward.amount))
        appendReward(drawn, results, onRewardDrawn);
    return results;
}

// A nested pool adds its draws in its own place and not itself. If two draws give a plain reward
// and a pool of amount 3, the list gets four rewards, while the callback is called five times,
// last for the pool. The same callback goes down through every level.
void GachaController::appendReward(const RewardPtr& reward, Rewards& list, const OnRewardDrawn& onRewardDrawn) const {
    if (const auto* pool = reward->as<GachaReward>())
        std::ranges::move(drawRewards(*pool, onRewardDrawn), std::back_inserter(list));
    else
        list.push_back(reward);
    if (onRewardDrawn)
        onRewardDrawn(reward);
}

GachaController::Rewards GachaController::drawRewardsFromPool(const std::string& gachaPoolId, int amount) const {
    const GachaPoolInfo* pool = GachaPoolInfoManager::instance().tryGetValue(gachaPoolId);
    if (!pool) {
        const ArgumentException failure("GachaPoolInfo not found: " + gachaPoolId);
        // Logged as well as thrown, so the missing id is on record even if a caller swallows the
        // exception.
        Logging::logException(std::make_exception_ptr(failure));
        throw failure;
    }

    // By address, so that an entry keeps its decoded reward.
    std::vector<const GachaPoolItem*> entries;
    for (const GachaPoolItem& entry : pool->rewards)
        entries.push_back(&entry);

    Rewards drawn;
    for (const GachaPoolItem* entry : DrawUtil::drawRandomMultiple(entries, amount)) {
        // A grant leaves its notes on a character reward, so each draw needs its own.
        const auto* character = entry->getReward()->as<CharacterReward>();
        drawn.push_back(character ? std::make_shared<CharacterReward>(character->characterType, character->id)
                                  : entry->getReward());
    }
    return drawn;
}

}  // namespace Kestin::Orvale
