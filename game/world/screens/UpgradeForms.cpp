/*
 * Gives an agent, a bank and a lift one common set of answers about levelling up: the price, the
 * cap, the present figures, the gain from a number of levels and the payouts on the way. The
 * static factories at the end choose the form, which is then used through UpgradeForm. Forms hold
 * ids rather than records and look the record up when asked, so that they tell the state of the
 * moment. AgentForm reads the inventory; the bank and the lift share BuildingForm, which reads the
 * user's records and a table of levels. Figures reach the panel as text in named properties.
 */
#include "game/world/screens/UpgradeForms.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "game/world/tower/OrvaleController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Kestin::Orvale {

namespace {

// The inner braces take the precision from the second argument: 2.5 with 2 decimals gives "2.50",
// trailing zero included, so that figures keep their width.
std::string fixed(float value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

/// A speed in the one unit and to the one precision that the tower's speeds are told in, so that the lift's and the
/// bank's compare; the floors and the bank's yard are measured in that unit.
std::string speed(float value, int decimals = UpgradeForm::speedDecimals) {
    return formatText(LocalizationKey("UpgradeUI_Speed").localized(), fixed(value, decimals));
}

/// What a level-up adds; nothing at all where it adds nothing, rather than a "+0".
std::string gain(const std::string& amount, bool some) {
    // Callers work out the flag from the number itself, because the finished text no longer tells
    // whether there is a gain.
    return some ? "+" + amount : std::string();
}
std::string gain(const BigIntFloat& amount) {
    return gain(amount.toString(), !amount.IsZero());
}

std::string perSecond(const std::string& gained) {
    // An empty gain stays empty, or the label would show a lone "/" and the unit of time.
    return gained.empty() ? gained : gained + "/" + LocalizationKey("timeFormatter_secondSeparator").localized();
}

std::string withCurrency(CurrencyType currency, const BigIntFloat& amount) {
    return CurrencyHelper::setRichTextSpritePrefix(currency, amount.toString());
}

TokenReward halved(const TokenReward& payout, int level, const std::vector<int>& rewardedLevels) {
    return UpgradeForm::payoutAfterPrestige(payout, level, rewardedLevels);
}

// An agent on one floor. The floor is used just to find the tower's modifiers; the rest follows
// the item id, so the form goes on telling of the same agent even if the floor gets another.
class AgentForm final : public UpgradeForm {
public:
    AgentForm(const std::string& mapID, int floor, ItemID itemID) : UpgradeForm(mapID), floor(floor), itemID(itemID) {}

    CharacterType type() const override { return CharacterType::Agent; }
    int level() const override { return agent()->level; }
    // The cap belongs to the agent's awakening and rarity, unlike a building's, so it can differ
    // from one agent to the next.
    int cap() const override { return AdjustedAgentLevelInfo::RarityMaxLvCount(awaken(), rarity()); }
    CurrencyType currency() const override { return CurrencyHelper::getCurrencyTypeFromAwaken(awaken()); }
    ModifierMapPtr modifier() const override {
        // There may be no tower at the moment. The null map is then read by costModifier as a
        // factor of 1.
        const OrvaleController* tower = OrvaleController::tryGetInstance();
        return tower ? tower->getFloorModifier(floor) : nullptr;
    }

    CurrencyCost cost(int count) const override {
        // The price of the whole step comes from the same controller that levelUp calls, whereas
        // levelCost below works out a single level from the table.
        return InventoryController::instance().getAgentUpgradeCost(itemID, count);
    }
    // The parameter hides the method modifier(): in here it is a plain factor, such as the one
    // costModifier returns.
    BigIntFloat levelCost(int at, float modifier) const override {
        const float talent =
            GalleryController::instance().getTalentBuff(TalentType::CostReduction, agent()->agentInfo().index);
        // The talent is a factor above 1 that is turned into a discount: 1.1 takes off 0.1. A
        // table price of 1000 with a modifier of 0.8 thus becomes 1000 * 0.8 * 0.9 = 720. A talent
        // of 1 leaves the price alone.
        return BigIntFloat(AdjustedAgentLevelInfo::get(awaken(), rarity(), at)->currencyCost.amount) * modifier *
               (1 - (talent - 1));
    }
    Validation<bool> levelUp(int count) const override {
        return InventoryController::instance().upgradeAgent(itemID, count);
    }

    void showDetail(UIElement& panel) const override {
        const AgentPtr shown = agent();
        // The argument is the number of levels ahead of the present one: 0 gives today's figure,
        // and showGain passes its count to the same methods.
        panel.setProperty("damage", shown->getTotalDamage(0).toString());
        panel.setProperty("attackSpeed", fixed(shown->agentInfo().attackSpeed, 2));
        panel.setProperty("totalDamage", shown->getDps(0).toString());
        // Money on top of every gloom's reward: none at all reads as such, not as a zero.
        const auto addend = shown->getRewardAddend(0);
        panel.setProperty("multiplier", addend.sign() > 0 ? withCurrency(currency(), BigIntFloat(addend))
                                                          : LocalizationKey("UpgradeUI_NoBonus").localized());
    }
    void showGain(UIElement& panel, int count) const override {
        const AgentPtr shown = agent();
        panel.setProperty("damageInc", gain(shown->getTotalDamage(count) - shown->getTotalDamage(0)));
        // The detail label shows the damage by the second without a unit, but its gain carries
        // one. perSecond is applied last, so that no gain leaves the label empty.
        panel.setProperty("totalDamageInc", perSecond(gain(shown->getDps(count) - shown->getDps(0))));
        // A level does not change how fast the agent strikes.
        panel.setProperty("attackSpeedInc", std::string());
        // Just the growth of the addend is told, not its new total: from 30 to 45 reads as a gain
        // of 15.
        const auto added = shown->getRewardAddend(count) - shown->getRewardAddend(0);
        panel.setProperty("multiplierInc", gain(BigIntegerExtension::toDisplayString(added), added.sign() > 0));
    }
    void showNoGain(UIElement& panel, const std::string& text) const override {
        // These have to be the labels that showGain fills. One left out would keep the text of an
        // earlier gain.
        for (const char* label : {"damageInc", "attackSpeedInc", "totalDamageInc", "multiplierInc"})
            panel.setProperty(label, text);
    }
    void showIcon(CharacterStateIconElement& icon) const override {
        const AgentInfo& info = agent()->agentInfo();
        icon.setCurrentState(ActiveInactiveState::active);
        icon.setInfo(info);
        icon.setInteractable(true);
        // The click holds a pointer to the info and not a copy, so the info must stay where it is
        // for as long as the icon can be clicked. A failed inquiry is dropped on purpose of the
        // empty handler: nothing further happens.
        icon.setLeftClick([own = &info] { PortraitPopupUIPanel::instance().inquire(*own).onFailure([] {}); });
    }

    // Each row is reduced by its own level, so within one range a payout already collected before
    // can be halved while a higher one is still whole.
    std::vector<RewardPtr> payoutsWithin(int fromLevel, int toLevel) const override {
        const AgentPtr shown = agent();
        std::vector<RewardPtr> payouts;
        for (const auto& row :
             AdjustedAgentLevelInfo::getAllPayoutInfoWithinRange(awaken(), rarity(), fromLevel, toLevel))
            payouts.push_back(std::make_shared<TokenReward>(halved(row->payout, row->level(), shown->rewardedLevels)));
        return payouts;
    }
    std::pair<int, std::shared_ptr<const TokenReward>> nextPayout(int at) const override {
        const auto row = AdjustedAgentLevelInfo::getNextPayoutInfo(awaken(), rarity(), at);
        // With no further payout the pair is {0, nullptr}, so the pointer has to be checked before
        // the reward is read.
        if (!row)
            return {0, nullptr};
        return {row->level(),
                std::make_shared<TokenReward>(halved(row->payout, row->level(), agent()->rewardedLevels))};
    }
    int lastPayoutLevel(int at) const override {
        const auto row = AdjustedAgentLevelInfo::getLastPayoutInfo(awaken(), rarity(), at);
        // 0 stands for no payout so far, which lets a caller use the result as the start of a
        // range without a special case.
        return row ? row->level() : 0;
    }

    Registration watchLevelRise(LevelRise onRise) const override {
        return InventoryController::instance().agentMap()->monitorUpdateOnly(
            itemID, [onRise = std::move(onRise)](const AgentPtr& now, const AgentPtr& old) {
                // Updates also come for changes other than the level, and these are passed over,
                // as is a fall in level. A jump from 9 to 12 is reported once, as (9, 12), and not
                // level by level.
                if (old->level < now->level)
                    onRise(old->level, now->level);
            });
    }

private:
    // Looked up anew each time, since an update puts another entry in the map. UpgradeForm::agent
    // has checked that the id is there before it makes the form.
    AgentPtr agent() const { return InventoryController::instance().agentMap()->at(itemID); }
    int awaken() const { return agent()->info().awaken; }
    int rarity() const { return agent()->info().rarity; }

    int floor;
    ItemID itemID;
};

/// The bank and the elevator: a level of the building, and a manager who is only shown.
template <class Info, class Record>
class BuildingForm : public UpgradeForm {
public:
    // The building has its level in its own record, whether or not a manager is assigned, so
    // levels and prices here never ask for a manager.
    int level() const override { return record()->level; }
    // The count takes no world, so one cap holds for the buildings of this kind in all worlds.
    int cap() const override { return Info::count(); }
    CurrencyType currency() const override { return WorldInfoManager::instance().at(mapID).currency; }

    BigIntFloat levelCost(int at, float modifier) const override {
        // No talent enters here, unlike an agent's price: 1000 with a modifier of 0.8 is simply
        // 800.
        return BigIntFloat(row(at)->currencyCost.amount) * modifier;
    }

    void showIcon(CharacterStateIconElement& icon) const override {
        // Null when nobody is assigned, which is what makes the slot show as empty below.
        const CharacterPtr manager =
            InventoryController::instance().getCharacterMap(managerType(), false)->getOrDefault(record()->characterId);
        icon.setCurrentState(manager ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        if (manager)
            icon.setInfo(manager->info());
        // The empty slot's "+" leads to the managers, to hire one for this building.
        icon.setInteractable(!manager);
        // The icon is handed in from outside and may still carry the click of what it showed
        // before, so the handler is cleared and not merely left unset.
        if (manager)
            icon.setLeftClick(nullptr);
        else
            icon.setLeftClick([type = managerType()] {
                // The type goes along as the parameter of the state, so that the screen opens for
                // the managers of this kind of building.
                GameStateMachine::instance().goToState(GameState::UI_Character,
                                                       std::make_shared<CharacterState::Param>(type));
            });
    }

    std::vector<RewardPtr> payoutsWithin(int fromLevel, int toLevel) const override {
        std::vector<RewardPtr> payouts;
        for (const auto& paying : Info::getAllPayoutInfoWithinRange(mapID, fromLevel, toLevel))
            payouts.push_back(std::make_shared<TokenReward>(paying->payout));
        return payouts;
    }
    std::pair<int, std::shared_ptr<const TokenReward>> nextPayout(int at) const override {
        const auto paying = Info::getNextPayoutInfo(mapID, at);
        // As for an agent, {0, nullptr} means that no payout follows. The amounts are passed on
        // whole, since there is no halving for a building.
        if (!paying)
            return {0, nullptr};
        return {paying->level(), std::make_shared<TokenReward>(paying->payout)};
    }
    int lastPayoutLevel(int at) const override {
        const auto paying = Info::getLastPayoutInfo(mapID, at);
        return paying ? paying->level() : 0;
    }

    Registration watchLevelRise(LevelRise onRise) const override {
        return records()->monitorUpdateOnly(mapID,
                                            [onRise = std::move(onRise)](const std::shared_ptr<const Record>& now,
                                                                         const std::shared_ptr<const Record>& old) {
                                                // The same rule as for an agent: only a rise is
                                                // reported, once for the whole jump, and other
                                                // changes to the record stay silent.
                                                if (old->level < now->level)
                                                    onRise(old->level, now->level);
                                            });
    }

protected:
    using UpgradeForm::UpgradeForm;

    // These three are what a building has to supply: the kind of manager, its present record for
    // reading, and the map of records for watching. Both maps are keyed by the world's id.
    virtual CharacterType managerType() const = 0;
    virtual std::shared_ptr<const Record> record() const = 0;
    virtual MapPtr<std::string, std::shared_ptr<const Record>> records() const = 0;

    typename Info::Ptr row(int at) const { return Info::get(mapID, at); }
    std::string money(const BigIntFloat& amount) const { return withCurrency(currency(), amount); }
};

class BankForm final : public BuildingForm<AdjustedBankLevelInfo, BankRecord> {
public:
    explicit BankForm(const std::string& mapID) : BuildingForm(mapID) {}

    CharacterType type() const override { return CharacterType::BankManager; }
    ModifierMapPtr modifier() const override {
        const OrvaleController* tower = OrvaleController::tryGetInstance();
        return tower ? tower->bankModifierMap() : nullptr;
    }
    CurrencyCost cost(int count) const override {
        return UserProfileController::instance().getBankLevelUpCost(mapID, count);
    }
    Validation<bool> levelUp(int count) const override {
        return UserProfileController::instance().levelUpBank(mapID, count);
    }

    void showDetail(UIElement& panel) const override {
        // Read once, so that the figures below all belong to the same level.
        const auto now = row(level());
        panel.setProperty("bank_totalTransport", money(now->totalTransportation));
        panel.setProperty("bank_transporter", std::to_string(now->transporter()));
        panel.setProperty("bank_loadPerTransporter", money(now->loadPerTransporter));
        panel.setProperty("bank_loadingSpeed", money(now->loadingSpeed));
        panel.setProperty("bank_walkingSpeed", speed(now->walkingSpeed()));
    }
    void showGain(UIElement& panel, int count) const override {
        const auto now = row(level());
        // The row at level() + count must exist, because it is read directly. The caller has to
        // keep the count within the cap; showNoGain fills the same labels without reading a row.
        const auto later = row(level() + count);
        panel.setProperty("bank_totalTransportInc",
                          perSecond(gain(later->totalTransportation - now->totalTransportation)));
        panel.setProperty("bank_loadPerTransporterInc", gain(later->loadPerTransporter - now->loadPerTransporter));
        panel.setProperty("bank_loadingSpeedInc", perSecond(gain(later->loadingSpeed - now->loadingSpeed)));
        // A whole number that often stays the same between levels: 4 to 4 leaves the label empty,
        // 4 to 5 gives "+1".
        const int carriers = later->transporter() - now->transporter();
        panel.setProperty("bank_transporterInc", gain(std::to_string(carriers), carriers > 0));
        // Speeds go through speedGain and not gain, as their difference has to agree with the
        // rounded figure that showDetail writes.
        panel.setProperty("bank_walkingSpeedInc", speedGain(now->walkingSpeed(), later->walkingSpeed(), speedDecimals));
    }
    void showNoGain(UIElement& panel, const std::string& text) const override {
        // The same five labels as in showGain; a label added there belongs here too.
        for (const char* label : {"bank_totalTransportInc", "bank_loadPerTransporterInc", "bank_loadingSpeedInc",
                                  "bank_transporterInc", "bank_walkingSpeedInc"})
            panel.setProperty(label, text);
    }

private:
    CharacterType managerType() const override { return CharacterType::BankManager; }
    BankRecordPtr record() const override { return UserProfileController::instance().getBankRecord(mapID); }
    MapPtr<std::string, BankRecordPtr> records() const override {
        return UserProfileController::instance().bankRecordMap();
    }
};

class ElevatorForm final : public BuildingForm<AdjustedElevatorLevelInfo, ElevatorRecord> {
public:
    explicit ElevatorForm(const std::string& mapID) : BuildingForm(mapID) {}

    CharacterType type() const override { return CharacterType::ElevatorManager; }
    ModifierMapPtr modifier() const override {
        const OrvaleController* tower = OrvaleController::tryGetInstance();
        return tower ? tower->warehouseModifierMap() : nullptr;
    }
    CurrencyCost cost(int count) const override {
        return UserProfileController::instance().getElevatorLevelUpCost(mapID, count);
    }
    Validation<bool> levelUp(int count) const override {
        return UserProfileController::instance().levelUpElevator(mapID, count);
    }

    void showDetail(UIElement& panel) const override {
        const auto now = row(level());
        panel.setProperty("elev_totalTransport", money(now->totalTransportation));
        panel.setProperty("elev_load", money(now->maxLoad));
        panel.setProperty("elev_loadingSpeed", money(now->loadingSpeed));
        // The lift's speed is converted first, and showGain converts both of its speeds in the
        // same way. Mixing a converted speed with a raw one would give a false gain.
        panel.setProperty("elev_moveSpeed", speed(liftSpeed(*now)));
    }
    void showGain(UIElement& panel, int count) const override {
        const auto now = row(level());
        // As with the bank, level() + count has to be a row of the table.
        const auto later = row(level() + count);
        panel.setProperty("elev_totalTransportInc",
                          perSecond(gain(later->totalTransportation - now->totalTransportation)));
        panel.setProperty("elev_loadInc", gain(later->maxLoad - now->maxLoad));
        panel.setProperty("elev_loadingSpeedInc", perSecond(gain(later->loadingSpeed - now->loadingSpeed)));
        panel.setProperty("elev_moveSpeedInc", speedGain(liftSpeed(*now), liftSpeed(*later), speedDecimals));
    }
    void showNoGain(UIElement& panel, const std::string& text) const override {
        for (const char* label :
             {"elev_totalTransportInc", "elev_loadInc", "elev_loadingSpeedInc", "elev_moveSpeedInc"})
            panel.setProperty(label, text);
    }

private:
    CharacterType managerType() const override { return CharacterType::ElevatorManager; }
    /// The table gives floors a second; told in the unit of the bank's walkers, so that the two compare.
    static float liftSpeed(const AdjustedElevatorLevelInfo& at) {
        const OrvaleController* tower = OrvaleController::tryGetInstance();
        // With floors 4 units high, 0.5 floors a second is told as 2 units a second. Without a
        // tower the height is unknown and the factor is 1, so the number stays in floors.
        return at.movementSpeed() * (tower ? tower->floorHeight() : 1.0f);
    }
    ElevatorRecordPtr record() const override { return UserProfileController::instance().getElevatorRecord(mapID); }
    MapPtr<std::string, ElevatorRecordPtr> records() const override {
        return UserProfileController::instance().elevatorRecordMap();
    }
};

}  // namespace

std::string UpgradeForm::speedGain(float now, float later, int decimals) {
    // The difference of the two texts, so that the gain and the figure after it never disagree by a rounding.
    const auto shown = [decimals](float value) {
        // Formatted and read back, the value is rounded exactly as the label rounds it. With two
        // decimals, 2.344 and 2.356 read as 2.34 and 2.36 and the gain is 0.02, where the raw
        // difference of 0.012 would have said 0.01.
        const std::string text = fixed(value, decimals);
        double read = 0;
        // Neither this nor the format in fixed depends on the locale, so the decimal point is
        // understood whatever the player's language.
        std::from_chars(text.data(), text.data() + text.size(), read);
        return read;
    };
    // Two speeds with the same text give exactly 0 and so an empty gain. What binary fractions
    // leave behind in other differences disappears when speed() formats the result.
    const double added = shown(later) - shown(now);
    // In its figure's unit, so that "+0.03" never stands beside "2.54 m/s" with none.
    return added > 0 ? "+" + speed(static_cast<float>(added), decimals) : std::string();
}

TokenReward UpgradeForm::payoutAfterPrestige(const TokenReward& payout, int level,
                                             const std::vector<int>& rewardedLevels) {
    // Each earlier run that got to this level or beyond halves the payout once more. For level 50
    // and earlier levels {60, 50, 30} that is twice, so 20 becomes 5.
    const auto times = std::ranges::count_if(rewardedLevels, [level](int before) { return before >= level; });
    // nearbyint rounds half to even
    const double amount = std::nearbyint(std::ldexp(static_cast<double>(payout.amount), -static_cast<int>(times)));
    // The lower bound keeps a reward from vanishing: 1 halved is 0.5, which rounds to 0 and is
    // raised to 1. Halves go to the even number, so 5 halved once gives 2, and 3 gives 2 as well.
    return {payout.tokenType, std::max(1, static_cast<int>(amount))};
}

float UpgradeForm::costModifier() const {
    const ModifierMapPtr modifiers = modifier();
    // Both a missing map and a map without this skill mean the full price, as a factor of 1.
    return modifiers ? modifiers->getOrDefault(SkillType::CostReduction, 1) : 1;
}

std::unique_ptr<UpgradeForm> UpgradeForm::agent(const std::string& mapID, int floor) {
    const ItemID itemID = UserProfileController::instance().getFloorRecord(mapID, floor)->characterID;
    // No form without an agent: the floor may have none, which is id 0, or its id may not be in
    // the inventory. The caller must check for null; a form that is returned can rely on the agent
    // being found.
    if (itemID == 0 || !InventoryController::instance().agentMap()->getOrDefault(itemID))
        return nullptr;
    return std::make_unique<AgentForm>(mapID, floor, itemID);
}

std::unique_ptr<UpgradeForm> UpgradeForm::bank(const std::string& mapID) {
    // No empty case here, unlike agent(): a bank without a manager can still be levelled, and just
    // its icon shows the empty slot. The same goes for the lift.
    return std::make_unique<BankForm>(mapID);
}

std::unique_ptr<UpgradeForm> UpgradeForm::elevator(const std::string& mapID) {
    return std::make_unique<ElevatorForm>(mapID);
}

}  // namespace Kestin::Orvale
