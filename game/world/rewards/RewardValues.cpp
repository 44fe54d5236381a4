// The half of RewardDispatcher that knows nothing of the player: reading, comparing and combining rewards.

#include "game/config/core/CommandArguments.h"
#include "game/config/core/InfoUtil.h"
#include "game/config/tables/GachaInfo.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

namespace Kestin::Orvale::RewardDispatcher {

using std::make_shared;

// parseCommand() yields the kind and fills args.texts, which the accessors then read by position.
// The positions have to match the order of each kind's fields(). "Boost(2,30m,1)" gives multiplier
// 2, a duration of 1800 seconds and amount 1.
RewardPtr decodeReward(std::string_view text) {
    CommandArguments args;
    switch (InfoUtil::parseCommand<RewardType>(text, args.texts)) {
    case RewardType::Currency: return make_shared<CurrencyReward>(args.member<CurrencyType>(0), args.amount(1));
    case RewardType::Token: return make_shared<TokenReward>(args.member<TokenType>(0), args.integer(1));
    case RewardType::Character: return make_shared<CharacterReward>(args.member<CharacterType>(0), args.text(1));
    case RewardType::Boost: return make_shared<BoostReward>(args.integer(0), args.seconds(1), args.integer(2));
    case RewardType::InstantCash: return make_shared<InstantCashReward>(args.seconds(0), args.integer(1));
    case RewardType::Soul:
        return make_shared<AgentSoulReward>(args.member<SoulType>(0), args.integer(1), args.integer(2));
    case RewardType::Chest: return make_shared<ChestReward>(args.member<ChestTier>(0), args.integer(1));
    case RewardType::Accessory: return make_shared<AccessoryReward>(args.text(0), args.integer(1));
    case RewardType::Subscription:
        return make_shared<SubscriptionReward>(args.member<SubscriptionType>(0), args.integer(1));
    case RewardType::DailyReward:
        return make_shared<DailyRewardReward>(args.member<DailyRewardType>(0), args.integer(1));
    case RewardType::NonConsumable: return make_shared<NonConsumableReward>(args.text(0));
    case RewardType::Gacha: return make_shared<GachaReward>(args.text(0), args.integer(1));
    }
    throw ArgumentOutOfRangeException(formatText("'{0}' is no kind of reward.", text));
}

// Keeps the order of the texts. One unreadable text throws, and the rewards decoded before it are
// dropped.
std::vector<RewardPtr> decodeRewards(const std::vector<std::string>& texts) {
    std::vector<RewardPtr> rewards;
    for (const std::string& text : texts)
        rewards.push_back(decodeReward(text));
    return rewards;
}

bool equal(const RewardPtr& a, const RewardPtr& b) {
    // The visitor learns the class of the first reward and asks for the second as that same class,
    // which gives null for another kind. Only fields() are compared, so two character rewards are
    // equal even if their isNew notes differ.
    return a && b && visitReward(*a, [&]<class Reward>(const Reward& first) {
               const Reward* second = b->as<Reward>();
               return second && first.fields() == second->fields();
           });
}

RewardPtr collapse(const RewardPtr& a, const RewardPtr& b) {
    // Equal types are what allow b to be dereferenced below as the class found for a, without
    // another null test.
    if (!a || !b || a->type() != b->type())
        throw ArgumentException();

    if (const auto* first = a->as<CurrencyReward>()) {
        const auto& second = *b->as<CurrencyReward>();
        if (first->currencyType != second.currencyType)
            throw ArgumentException("Currency Reward Type Mismatch");
        return make_shared<CurrencyReward>(first->currencyType, first->amount + second.amount);
    }
    if (const auto* first = a->as<TokenReward>()) {
        if (first->tokenType != b->as<TokenReward>()->tokenType)
            throw ArgumentException("Token Reward Type Mismatch");
        // getAmount() returns doubles, so the addition itself cannot overflow an int.
        // 2,000,000,000 twice makes 4,000,000,000 here, above the int maximum of 2,147,483,647,
        // before saturateTo() converts it.
        return make_shared<TokenReward>(first->tokenType, saturateTo<int>(a->getAmount() + b->getAmount()));
    }
    throw ArgumentException("Reward Type Not Collapsable");
}

// The first reward becomes the total as it is, so a list of one returns that same object whatever
// its kind. The test for a matching currency or token begins with the second.
RewardPtr collapse(const std::vector<RewardPtr>& rewards) {
    RewardPtr total;
    for (const RewardPtr& reward : rewards)
        total = total ? collapse(total, reward) : reward;
    return total;
}

namespace {

/// Both together when they are the same thing in two amounts; else null.
RewardPtr addedUp(const IReward& sum, const IReward& reward) {
    return visitReward(sum, [&]<class Reward>(const Reward& first) -> RewardPtr {
        // Currency is named apart because its amount is a BigInteger and it does not derive from
        // CountedReward. A daily reward has a quota but is no CountedReward either, so it is not
        // added up.
        constexpr bool counted = std::same_as<Reward, CurrencyReward> || std::derived_from<Reward, CountedReward>;
        const Reward* second = reward.as<Reward>();
        if constexpr (counted) {
            if (!second)
                return nullptr;
            // Giving the copy the first reward's amount makes the comparison of fields() ignore
            // amounts. For Boost(2,30m,1) and Boost(2,30m,3) the copy becomes (2,1800,1), which
            // matches, and the result has amount 4. With Boost(2,1h,3) the durations differ and
            // the result is null.
            Reward total = *second;
            total.amount = first.amount;
            if (total.fields() != first.fields())
                return nullptr;
            if constexpr (std::same_as<Reward, CurrencyReward>)
                total.amount = first.amount + second->amount;
            else
                total.amount = saturateTo<int>(first.getAmount() + second->getAmount());
            return make_shared<Reward>(std::move(total));
        } else {
            return nullptr;
        }
    });
}

}  // namespace

// Compares each reward with the sums so far, so the work grows with the square of the list's
// length when few are alike.
std::vector<RewardPtr> sumAlike(const std::vector<RewardPtr>& rewards) {
    std::vector<RewardPtr> sums;
    for (const RewardPtr& reward : rewards) {
        if (!reward)
            throw ArgumentNullException();
        bool added = false;
        for (RewardPtr& sum : sums)
            if (RewardPtr both = addedUp(*sum, *reward)) {
                // Replacing the entry in place keeps the order of first appearance. addedUp() made
                // a new object, so the caller's rewards, which the list may still share, stay
                // unchanged.
                sum = std::move(both);
                added = true;
                break;
            }
        if (!added)
            sums.push_back(reward);
    }
    return sums;
}

RewardPtr multiply(const RewardPtr& reward, float factor) {
    if (!reward)
        throw ArgumentNullException();
    // The visitor takes its argument by value, so the scaling touches a copy and not the shared
    // original. Only the amount is scaled: Boost(2,30m,5) times 1.5 gives 7.5, cut to 7, with the
    // multiplier and duration as they were.
    return visitReward(*reward, [&]<class Reward>(Reward copy) -> RewardPtr {
        if constexpr (std::same_as<Reward, CurrencyReward>)
            copy.amount = BigInteger(BigIntFloat(copy.amount) * factor);
        else if constexpr (std::derived_from<Reward, CountedReward>)
            copy.amount = saturateTo<int>(copy.getAmount() * factor);
        return make_shared<Reward>(std::move(copy));
    });
}

// Starts the recursion with the whole chance, 1. The amount of the gacha reward plays no part, as
// the table describes a single draw.
LootTable getLootTable(const GachaReward& gachaReward) {
    LootTable table;
    appendLootTable(make_shared<GachaReward>(gachaReward), table, 1);
    return table;
}

void appendLootTable(const RewardPtr& reward, LootTable& table, double probability) {
    const auto* pool = reward->as<GachaReward>();
    // Anything but a pool is an end of the draw and gets its own row. A reward reachable by two
    // paths therefore has two rows, whose chances are not added up here.
    if (!pool) {
        table.emplace_back(reward, probability);
        return;
    }
    // Chances multiply along the path: an item of chance 0.2 in a pool that itself has chance 0.5
    // is listed with 0.1. Pools must not contain themselves, even through others, because the
    // recursion ends only at rewards that are not pools.
    for (const GachaPoolItem& item : GachaPoolInfoManager::instance().at(pool->gachaPoolId).rewards)
        appendLootTable(item.getReward(), table, probability * item.probability());
}

}  // namespace Kestin::Orvale::RewardDispatcher
