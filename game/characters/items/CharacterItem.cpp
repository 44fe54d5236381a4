/*
 * Makes owned characters by type, tells the phase of a skill from the clock, and ties each
 * character to its table row. A row is looked up on first use and its address kept in the item, so
 * `id` must be final before anything reads `info()`. `Clone` copies that address along with the
 * other fields and then brings the skill state up to date.
 */
#include "game/characters/items/CharacterItem.h"

#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

template <class Table>
const typename Table::RowType& cachedRow(const typename Table::RowType*& cache, const std::string& id) {
    // A failed lookup throws before the cache is set, so the next call tries again. Once set, the
    // pointer is not checked against `id`, and it relies on the row staying in place while the
    // item lives.
    if (!cache)
        cache = &Table::instance().at(id);
    return *cache;
}

// `Item` must be the object's real class, or the copy would lose the derived part. The callers are
// final classes passing themselves.
template <class Item>
std::shared_ptr<Item> freshCopy(const Item& item) {
    auto copy = std::make_shared<Item>(item);
    copy->updateSkillState();
    return copy;
}

}  // namespace

std::shared_ptr<CharacterItem> CharacterItem::create(CharacterType type, ItemID itemID, std::string id) {
    switch (type) {
    case CharacterType::Agent: return std::make_shared<AgentItem>(itemID, std::move(id));
    case CharacterType::BankManager: return std::make_shared<BankManagerItem>(itemID, std::move(id));
    case CharacterType::ElevatorManager: return std::make_shared<ElevatorManagerItem>(itemID, std::move(id));
    }
    // Reached by a value outside the enum's cases, such as a number cast to the type.
    throw ArgumentException("Invalid Character type");
}

SkillState CharacterItem::currentSkillState() const {
    const TimeSpan elapsed = SynchronizedTime::now() - lastSkillInvokedTime;
    // A start that lies in the future counts as ready. This covers a character whose skill has
    // never run, since its start time defaults to the maximum date.
    if (elapsed < TimeSpan::zero())
        return SkillState::ready;
    if (elapsed < skillDuration)
        return SkillState::activated;
    // Each phase excludes its end. With a duration of 10 s and a cooldown of 30 s, 5 s after the
    // start is activated, 10 s is cooldown and 40 s is ready.
    return elapsed < skillDuration + cooldownDuration ? SkillState::cooldown : SkillState::ready;
}

float CharacterItem::getSkillDuration() const {
    return static_cast<float>(info().skillDuration);
}

float CharacterItem::getCooldownDuration() const {
    return static_cast<float>(info().skillCooldown);
}

// Agents. Their figures are in AgentFigures.cpp.

const BaseCharacterInfo& AgentItem::info() const {
    return agentInfo();
}

const AgentInfo& AgentItem::agentInfo() const {
    return cachedRow<AgentInfoManager>(row, id);
}

std::shared_ptr<CharacterItem> AgentItem::Clone() const {
    const auto copy = freshCopy(*this);
    // The copy may be given another level, so it must work out its own key when first asked.
    copy->sortKey.reset();
    return copy;
}

// Managers

CurrencyType ManagerItem::getSellCurrencyType() const {
    return CurrencyHelper::getCurrencyTypeFromAwaken(info().awaken);
}

const BaseCharacterInfo& BankManagerItem::info() const {
    return bankManagerInfo();
}

const BankManagerInfo& BankManagerItem::bankManagerInfo() const {
    return cachedRow<BankManagerInfoManager>(row, id);
}

std::shared_ptr<CharacterItem> BankManagerItem::Clone() const {
    return freshCopy(*this);
}

const BaseCharacterInfo& ElevatorManagerItem::info() const {
    return elevatorManagerInfo();
}

const ElevatorManagerInfo& ElevatorManagerItem::elevatorManagerInfo() const {
    return cachedRow<ElevatorManagerInfoManager>(row, id);
}

std::shared_ptr<CharacterItem> ElevatorManagerItem::Clone() const {
    return freshCopy(*this);
}

}  // namespace Kestin::Orvale
