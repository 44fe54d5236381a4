/*
 * Shows an agent's talents tier by tier and lets the player level one up with souls. The
 * constructor makes a locked placeholder for each type and tier in the talent table;
 * onCharacterSelected then has showTiers swap in elements for the tiers that the agent has records
 * for, and watches those records. A tap goes through talentSelector to refreshDetail and
 * fillDetail, which set the detail and the upgrade button. The button calls levelUp, which hands
 * the key to GalleryController and, on success, fills the detail again.
 */
#include "game/characters/evolution/screens/TalentPageElement.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/UIElementMap.h"

namespace Kestin::Orvale {

// A tier

AgentTalentElement::AgentTalentElement(const AgentTalentInfo& row) {
    // key_ and record_ stay empty, by which the page tells a locked tier from an open one.
    icon.setSpriteName(row.spriteName());
    setInteractable(false);
    setCurrentState(ActiveInactiveState::inactive);
    typeState.setCurrentState(row.type);
    text.setText("");
    notification.setEnabled(false);
}

AgentTalentElement::AgentTalentElement(const TalentPtr& record) : key_(record->key()), record_(record) {
    const AgentTalentInfo& row = record->info();
    icon.setSpriteName(row.spriteName());
    setInteractable(true);
    setCurrentState(ActiveInactiveState::active);
    typeState.setCurrentState(record->type);
    // A maxed tier has no next level to pay for, so it leaves before a cost is asked for or
    // watched.
    if (record->isMaxed()) {
        text.setText(LocalizationInfoManager::instance().getString("Label_MAXED"));
        notification.setEnabled(false);
        return;
    }
    text.setText(formatText("{0}/{1}", record->level, row.maxLevel()));
    const auto costs = record->levelUpCost();
    notification.setEnabled(CostHandler::hasEnough(costs));
    affordableReg =
        CostHandler::registerCostEnoughChange(costs, [this](bool enough) { notification.setEnabled(enough); });
}

// The page

TalentPageElement::TalentPageElement(Action cancelAction)
    : AgentPageElement(std::move(cancelAction), false),
      upgradeButton(attach<SelectToggleButtonElement>("upgradeButton", ToggleInteracterableMode::Enable)),
      upgradeSoulCost(upgradeButton.attach<SubUIElement<SoulItemElement>>("cost")),
      character(attach<CharacterStateIconElement>("character")) {
    character.setCurrentState(ActiveInactiveState::inactive);
    selectCharacterButton.setLeftClick([this] { chooseAgent(false); });
    character.setLeftClick([this] { chooseAgent(false); });
    character.setInteractable(false);

    for (const AgentTalentInfo* row : AgentTalentInfoManager::instance().allValues())
        talentLists[row->type].placeholders[row->tier] = std::make_shared<AgentTalentElement>(*row);
    for (auto& [type, list] : talentLists) {
        // The map starts with the placeholders and keeps these keys from then on; later changes
        // only swap the element under a key.
        list.shown = MutableMap<std::string, Tier>::create();
        for (const auto& [tier, placeholder] : list.placeholders)
            list.shown->add(AgentTalentInfo::genKey(type, tier), placeholder);
        list.element = &attach<UIElementMap<AgentTalentElement>>(toText(type), list.shown);
    }
    reset();
}

void TalentPageElement::start() {
    SubPageElement::start();
    // reset() leaves the flag and the tween alone, so they go back here, and the first open tier
    // plays the show tween again.
    shownDetail = false;
    detailTween.resetTween(TWEEN_SHOW_DETAIL);
    chooseAgent(true);
}

void TalentPageElement::reset() {
    SubPageElement::reset();
    talentSelector.clear();
    character.setCurrentState(ActiveInactiveState::inactive);
    character.setInteractable(false);
    for (auto& [type, list] : talentLists) {
        // The watch goes before the placeholders come back, so that no record change can put the
        // former agent's tiers over them.
        list.recordsReg = nullptr;
        for (const auto& [tier, placeholder] : list.placeholders)
            list.shown->upsert(AgentTalentInfo::genKey(type, tier), placeholder);
    }
    // The soul watches write to the holders, so they are dropped before the holders are emptied.
    generalSoulReg = nullptr;
    specificSoulReg = nullptr;
    upgradeCostReg = nullptr;
    for (auto* holder : {&generalSoulItem, &specificSoulItem}) {
        holder->setContent(nullptr);
        holder->setProperty("count", std::string());
    }
    info = nullptr;
}

void TalentPageElement::onCharacterSelected(const AgentInfo& agent) {
    info = &agent;
    setProperty("name", agent.displayName);
    // Clearing the choice first makes refreshDetail drop the former tier's cost watch before the
    // tiers change under it.
    talentSelector.clear();
    refreshDetail();

    const auto group = GalleryController::instance().getTalentGroup(agent.index);
    for (auto& [type, list] : talentLists) {
        const SeqPtr<TalentPtr> records = group->at(type);
        showTiers(type, records);
        // Assigning the watch replaces the one for the former agent.
        list.recordsReg = records->onAnyChange([this, type, records] { showTiers(type, records); });
    }

    character.setInfo(agent);
    character.setCurrentState(ActiveInactiveState::active);
    character.setInteractable(true);

    // Covers an agent with no open tier. Otherwise fillDetail sets the button again from the cost,
    // so this must come before chooseFirstOpenTier.
    upgradeButton.setIsSelected(false);
    const std::string specific = SpecificAgentSoulItem::genKey(agent.index);
    const std::string general = GeneralAgentSoulItem::genKey(agent.rarity);
    showSouls(specificSoulItem, specific, SoulType::Specific, agent.index, specificSoulReg);
    showSouls(generalSoulItem, general, SoulType::General, agent.rarity, generalSoulReg);
    chooseFirstOpenTier();
}

// Goes by type, then by rising tier, and passes over placeholders by their empty key. With the
// first type wholly locked and tier 1 of the second open, that one is chosen.
void TalentPageElement::chooseFirstOpenTier() {
    // The page opens on what the first open tier does, so that the room beneath the talents is never left bare.
    for (const auto& [type, list] : talentLists)
        for (const auto& [tier, placeholder] : list.placeholders)
            if (const Tier shown = list.shown->getOrDefault(AgentTalentInfo::genKey(type, tier));
                shown && shown->key()) {
                onTierClicked(shown);
                return;
            }
}

void TalentPageElement::showTiers(TalentType type, const SeqPtr<TalentPtr>& records) {
    TypeList& list = talentLists.at(type);
    std::map<int, TalentPtr> byTier;
    for (const TalentPtr& record : *records)
        byTier[record->tier] = record;
    // Walks the placeholders, so a record with no row in the table is not shown. With tiers 1 to 3
    // and records for 1 and 2, tier 3 keeps or regains its placeholder.
    for (const auto& [tier, placeholder] : list.placeholders) {
        const std::string key = AgentTalentInfo::genKey(type, tier);
        const auto record = byTier.find(tier);
        const Tier current = list.shown->getOrDefault(key);
        if (record == byTier.end()) {
            if (current != placeholder)
                list.shown->upsert(key, placeholder);
        } else if (!current || current->record() != record->second) {
            // Reached when the record is another object, or when a placeholder, whose record is
            // null, stands here. The same record keeps its element, and with it the selection.
            list.shown->upsert(key, makeTier(record->second));
        }
    }
}

TalentPageElement::Tier TalentPageElement::makeTier(const TalentPtr& record) {
    const auto tier = std::make_shared<AgentTalentElement>(record);
    // The element stores this handler, so a shared pointer in it would keep the element alive for
    // ever.
    tier->setLeftClick([this, element = std::weak_ptr(tier)] {
        if (const Tier clicked = element.lock())
            onTierClicked(clicked);
    });
    return tier;
}

void TalentPageElement::onTierClicked(const Tier& tier) {
    if (talentSelector.select(tier))
        refreshDetail();
}

void TalentPageElement::showSouls(SubUIElement<SoulItemElement>& holder, const std::string& stackId, SoulType type,
                                  int index, Registration& watch) {
    auto& inventory = InventoryController::instance();
    const auto souls = inventory.getStackableMap(StackableType::AgentSoul);
    const StackablePtr stack = souls->getOrDefault(stackId);
    // A null stack casts to null, so the icon is then made from the type and index alone.
    if (const auto* held = dynamic_cast<const AgentSoulItem*>(stack.get()))
        holder.setContent(std::make_shared<SoulItemElement>(*held));
    else
        holder.setContent(std::make_shared<SoulItemElement>(type, index));
    holder.setProperty("count", toText(inventory.getStackableAmount(stackId)));
    // holder is captured by reference, so it must outlive the watch; callers pass members of the
    // page for both.
    watch = souls->monitor(stackId, [&holder, stackId] {
        holder.setProperty("count", toText(InventoryController::instance().getStackableAmount(stackId)));
    });
}

void TalentPageElement::refreshDetail() {
    // The watch sets the upgrade button for the former tier, so it must go whatever is chosen now.
    upgradeCostReg = nullptr;
    const Tier chosen = talentSelector.getCurrent();
    if (chosen && chosen->key()) {
        fillDetail(*chosen->record());
        // Going from one open tier to another only changes the content; the tween plays when the
        // detail was hidden.
        if (!shownDetail) {
            shownDetail = true;
            detailTween.startTween(TWEEN_SHOW_DETAIL);
        }
    } else if (shownDetail) {
        shownDetail = false;
        detailTween.startTween(TWEEN_HIDE_DETAIL);
    }
}

void TalentPageElement::fillDetail(const AgentTalentRecord& record) {
    const AgentTalentInfo& row = record.info();
    skillIcon.setSpriteName(row.spriteName());
    setProperty("skillName", row.displayName.toStringOrEmpty());
    setProperty("description", record.description());
    const bool maxed = record.isMaxed();
    upgradeButton.setEnabled(!maxed);
    maxedBadge.setEnabled(maxed);
    if (maxed) {
        upgradeCostReg = nullptr;
        upgradeButton.setIsSelected(false);
        // Without this a tap could still carry the key of a tier shown before.
        upgradeButton.setLeftClick(nullptr);
        nextSkill.setEnabled(false);
        return;
    }
    const auto costs = record.levelUpCost();
    // Only the first cost is shown, and only if it is an AgentSoulCost; hasEnough below weighs the
    // whole list.
    if (const auto* souls = costs.empty() ? nullptr : dynamic_cast<const AgentSoulCost*>(costs.front().get())) {
        upgradeSoulCost.setContent(std::make_shared<SoulItemElement>(*souls));
        upgradeSoulCost.setProperty("count", toText(souls->amount));
    }
    // The key is captured by value, so the handler does not depend on the record still being there
    // when the tap comes.
    upgradeButton.setLeftClick([this, key = record.key()] { levelUp(key); });
    upgradeButton.setIsSelected(CostHandler::hasEnough(costs));
    upgradeCostReg =
        CostHandler::registerCostEnoughChange(costs, [this](bool enough) { upgradeButton.setIsSelected(enough); });
    nextSkill.setEnabled(true);
    nextSkill.setProperty("description", record.nextDescription());
}

void TalentPageElement::levelUp(const TalentKey& key) {
    const Validation<bool> levelled = GalleryController::instance().levelUpTalent(key);
    if (levelled.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(levelled.exception());
        return;
    }
    // Taken out of key now, because key belongs to the click handler that is running, and
    // refreshDetail gives the button a new handler.
    const TalentType type = key.a();
    const int tier = key.b();
    if (const Tier now = talentLists.at(type).shown->getOrDefault(AgentTalentInfo::genKey(type, tier))) {
        // showTiers may have put a new element in this place while the selector still holds the
        // old one. The refresh runs whatever select returns, since the level and cost have
        // changed.
        talentSelector.select(now);
        refreshDetail();
    }
}

}  // namespace Kestin::Orvale
