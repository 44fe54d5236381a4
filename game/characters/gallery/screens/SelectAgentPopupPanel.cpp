#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/characters/sorting/CharacterSortHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

constexpr char cleanUpMessage[] = "Force CleanUp";
/// The sort buttons, in the order of the bar.
constexpr std::array sortOrder{Sorting::ID, Sorting::STAR, Sorting::LV, Sorting::DPS};

bool sameAgent(const AgentItem& a, const AgentItem& b) {
    return a.itemID == b.itemID;
}

/// Adds the agent unless one with its id is there already.
void addUnique(SelectAgentPopupPanel::Agents& agents, const SelectAgentPopupPanel::AgentPtr& agent) {
    if (std::ranges::none_of(agents, [&](const auto& held) { return sameAgent(*held, *agent); }))
        agents.push_back(agent);
}

}  // namespace

bool SelectAgentItem::operator==(const SelectAgentItem& other) const {
    return AgentItem == other.AgentItem && selected == other.selected;
}

REGISTER_PANEL(SelectAgentPopupPanel, "UI/SelectCharacter/select_character_panel");

SelectAgentPopupPanel::SelectAgentItemUI::SelectAgentItemUI(const SelectAgentItem& entry, Action onClick)
    : ButtonElement(std::move(onClick)), characterStateIcon(attach<CharacterStateIconElement>("character_state_icon")) {
    const AgentItem& agent = *entry.AgentItem;
    checkmark.setEnabled(entry.selected);
    characterStateIcon.setInfo(agent.agentInfo());
    characterStateIcon.setCurrentState(ActiveInactiveState::active);
    characterStateIcon.setInteractable(false);
    setProperty("level", agent.level);
    setProperty("name", agent.agentInfo().displayName);
    setProperty("dps", agent.getDps().toString());
    setProperty("rate", formatText(LocalizationInfoManager::instance().getTimerFormatString("Ss"), std::string()));
}

SelectAgentPopupPanel& SelectAgentPopupPanel::instance() {
    static auto& panel = *new SelectAgentPopupPanel;
    return panel;
}

SelectAgentPopupPanel::SelectAgentPopupPanel()
    : agentItemList(attach<UISequence<SelectAgentItemUI>>("agentItemList")),
      sortGroup(attach<UIKeyValueSequence<Sorting, SortButtonElement>>("SortGroup")),
      agentSeq(MutableSeq<SelectAgentItem>::create()),
      sortGroupMap(MutableMap<Sorting, std::shared_ptr<SortButtonElement>>::create()) {
    dropCloseButton();
    cancelButton.setLeftClick([this] { hidePanel(); });
    autoSelectBtn.setLeftClick([this] { onClickAutoSelectBtn(); });
    unselectAllBtn.setLeftClick([this] { onClickUnselectAllBtn(); });
    confirmBtn.setLeftClick([this] { onClickConfirmBtn(); });

    std::vector<ImmutablePair<Sorting, std::shared_ptr<SortButtonElement>>> buttons;
    for (const Sorting sorting : sortOrder) {
        auto button = std::make_shared<SortButtonElement>();
        button->setCurrentState(sorting == Sorting::DPS ? SortState::Down : SortState::Off);
        button->setLeftClick([this, sorting] { onClickSort(sorting); });
        sortGroupMap->add(sorting, button);
        buttons.emplace_back(sorting, button);
    }
    sortGroup.setSequence(buttons);

    // A changed entry makes its row anew, so that each row shows and answers for the entry it was made from.
    agentItemList.setSequence(agentSeq | ZuEngine::map([this](const SelectAgentItem& entry) {
                                  return std::make_shared<SelectAgentItemUI>(
                                      entry, [this, agent = entry.AgentItem] { onClickAgent(agent); });
                              }));
    setEnabled(false);
}

Future<SelectAgentPopupPanel::Agents> SelectAgentPopupPanel::inquire(int minCount, int maxCount, const Agents& selected,
                                                                     const Agents& agentItems,
                                                                     bool displaySelectedOnTop,
                                                                     bool clampMaxToHoldAgents) {
    promise.emplace();
    selectedAgentSet.clear();
    for (const AgentPtr& agent : selected)
        addUnique(selectedAgentSet, agent);
    minUnitCount = minCount;
    maxUnitCount = maxCount;
    chosenBefore = selectedCount();
    displaySelectedFirst = displaySelectedOnTop;
    this->clampMaxToHoldAgents = clampMaxToHoldAgents;
    setProperty("max", maxUnitCount);
    showSet.clear();
    for (const AgentPtr& agent : agentItems)
        addUnique(showSet, agent);
    refreshSortAgentSeq(Sorting::DPS, displaySelectedFirst);
    showSelectedCount();
    showPanel();
    return promise->future();
}

void SelectAgentPopupPanel::refreshSortAgentSeq(Sorting sorting, bool selectedFirst) {
    agentSeq->clear();
    agentItemList.setProperty(BinderProperty::scrollValue, true);
    for (const AgentPtr& agent : selectedAgentSet)
        addUnique(showSet, agent);

    const bool ascending = sortState(sorting) == SortState::Up;
    std::vector<SelectAgentItem> entries;
    for (const AgentPtr& agent : CharacterSortHelper::SortBy(showSet, sorting, ascending))
        entries.push_back({agent, isSelected(*agent)});
    if (selectedFirst)
        std::ranges::stable_partition(entries, &SelectAgentItem::selected);
    agentSeq->addRange(entries);
    emptyHint.setEnabled(entries.empty());
}

void SelectAgentPopupPanel::onClickSort(Sorting sorting) {
    for (const Sorting other : sortOrder) {
        const auto button = sortGroupMap->at(other);
        if (other == sorting)
            button->setCurrentState(button->currentState() == SortState::Down ? SortState::Up : SortState::Down);
        else if (button->currentState() != SortState::Off)
            button->setCurrentState(SortState::Off);
    }
    refreshSortAgentSeq(sorting, displaySelectedFirst);
}

SortState SelectAgentPopupPanel::sortState(Sorting sorting) const {
    return sortGroupMap->at(sorting)->currentState();
}

void SelectAgentPopupPanel::onClickAgent(const AgentPtr& agent) {
    const int index = indexOf(*agent);
    if (index < 0)
        return;
    if (isSelected(*agent) || selectedCount() < maxUnitCount) {
        toggleSelected(agent);
        replaceEntry(index, isSelected(*agent));
    } else if (const auto row = agentItemList.sequence()->at(index)) {
        row->playError();
    }
    showSelectedCount();
}

void SelectAgentPopupPanel::onClickAutoSelectBtn() {
    int wanted = std::min(fillLimit() - selectedCount(), agentSeq->Count() - selectedCount());
    for (int index = 0; wanted > 0 && index < agentSeq->Count(); ++index) {
        const SelectAgentItem entry = agentSeq->at(index);
        if (entry.selected || isSelected(*entry.AgentItem))
            continue;
        selectedAgentSet.push_back(entry.AgentItem);
        replaceEntry(index, true);
        --wanted;
    }
    showSelectedCount();
}

void SelectAgentPopupPanel::onClickUnselectAllBtn() {
    for (int index = 0; index < agentSeq->Count(); ++index) {
        if (agentSeq->at(index).selected)
            replaceEntry(index, false);
    }
    selectedAgentSet.clear();
    showSelectedCount();
}

std::exception_ptr SelectAgentPopupPanel::refusal() const {
    // Nobody sent where nobody stood would change nothing; nobody sent where some stood calls them back.
    if (selectedCount() < std::max(minUnitCount, chosenBefore == 0 ? 1 : 0))
        return std::make_exception_ptr(LocalizedException::SelectTowerUsingAllWarning());
    if (selectedCount() > fillLimit())
        return std::make_exception_ptr(LocalizedException::InvalidOperation());
    return nullptr;
}

void SelectAgentPopupPanel::onClickConfirmBtn() {
    if (const std::exception_ptr refused = refusal()) {
        ConfirmationPopupUIPanel::instance().showException(refused);
        return;
    }
    const Agents chosen = selectedAgentSet;
    if (promise && !promise->isCompleted())
        promise->resolve(chosen);
    onClickUnselectAllBtn();
    hidePanel();
}

void SelectAgentPopupPanel::hidePanel() {
    cleanUp();
    AnimatedPopupUIPanelElement::hidePanel();
}

void SelectAgentPopupPanel::cleanUp() {
    showSet.clear();
    selectedAgentSet.clear();
    if (const auto asked = std::exchange(promise, std::nullopt); asked && !asked->isCompleted())
        asked->reject(std::make_exception_ptr(Exception(cleanUpMessage)));
}

std::vector<SelectAgentItem> SelectAgentPopupPanel::shownEntries() const {
    return agentSeq->toList();
}

bool SelectAgentPopupPanel::isSelected(const AgentItem& agent) const {
    return std::ranges::any_of(selectedAgentSet, [&](const AgentPtr& held) { return sameAgent(*held, agent); });
}

void SelectAgentPopupPanel::toggleSelected(const AgentPtr& agent) {
    if (!std::erase_if(selectedAgentSet, [&](const AgentPtr& held) { return sameAgent(*held, *agent); }))
        selectedAgentSet.push_back(agent);
}

void SelectAgentPopupPanel::replaceEntry(int index, bool selected) {
    SelectAgentItem entry = agentSeq->at(index);
    entry.selected = selected;
    agentSeq->update(index, entry);
}

int SelectAgentPopupPanel::indexOf(const AgentItem& agent) const {
    for (int index = 0; index < agentSeq->Count(); ++index) {
        if (sameAgent(*agentSeq->at(index).AgentItem, agent))
            return index;
    }
    return -1;
}

void SelectAgentPopupPanel::showSelectedCount() {
    setProperty("selected", selectedCount());
    // A button that would do nothing says so in grey. Send still takes the tap, to say what it lacks.
    autoSelectBtn.setInteractable(selectedCount() < std::min(fillLimit(), agentSeq->Count()));
    unselectAllBtn.setInteractable(selectedCount() > 0);
    confirmBtn.setCurrentState(refusal() ? ActiveInactiveState::inactive : ActiveInactiveState::active);
}

int SelectAgentPopupPanel::fillLimit() const {
    return clampMaxToHoldAgents ? std::min(maxUnitCount, ownedAgentCount() - 1) : maxUnitCount;
}

int SelectAgentPopupPanel::ownedAgentCount() const {
    return InventoryController::instance().agentMap()->Count();
}

}  // namespace Kestin::Orvale
