/*
 * Builds one button per research node and keeps the buttons, locks and currency texts in step with
 * the controllers through two listeners. A tap selects a node and fills the info box; the upgrade
 * button shows a busy popup for a moment and then asks ResearchController for the next level. The
 * new level comes back through the map listener, which replaces the node's button, while the info
 * box is refreshed by selecting the node again. The tap handlers share the selected node's id and
 * the upgrading flag.
 */
#include "game/progression/research/screens/ResearchUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/ResearchInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/screens/ResearchState.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/foundation/numbers/ZuMath.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/lists/UIElementMap.h"

#include <utility>

namespace Kestin::Orvale {

namespace {

/// Long enough for the player to see that something is being worked out.
constexpr float upgradeDelay = 0.5f;

/// What a level of the node adds to its factor: a prestige that costs less counts down.
std::string stepText(const ResearchInfo& row) {
    // Only the first value of the row is used: 0.05 becomes 5 and reads "+5%", or "-5%" for a
    // prestige cost node. A row without values counts as 0.
    const double percent = static_cast<double>(row.values.empty() ? 0.f : row.values.front()) * 100;
    return MathExtension::toSignString(row.type == ResearchType::AwakenAgentPrestigeCost ? -percent : percent, "0.#") +
           "%";
}

}  // namespace

/// The button of one node of the tree: the stat it raises and by how much a level, how far it is researched, and the
/// lock that covers it until the node before has a level.
class ResearchNodeUI final : public ButtonElement {
public:
    // Level and look are fixed here, so a node that gains a level gets a new button instead of an
    // update. With a maximum of 5, level 0 is Open, 1 to 4 are InProgress and 5 is Done. The test
    // for 0 comes first, so an unresearched node is Open whatever its maximum.
    ResearchNodeUI(const ResearchInfo& row, int level)
        : nodeID(row.nodeID), look(level <= 0               ? ResearchNodeLook::Open
                                   : level < row.maxLevel() ? ResearchNodeLook::InProgress
                                                            : ResearchNodeLook::Done) {
        setProperty("level", formatText("{0}/{1}", level, row.maxLevel()));
        setProperty("stat", LocalizationKey("ResearchUI_Stat_" + toText(row.type)));
        setProperty("step", stepText(row));
        setProperty(BinderProperty::state, toText(look));
        icon.setSpriteName(row.spriteName);
    }

    const std::string nodeID;
    const ResearchNodeLook look;
    UIElement& overlay = attach("Overlay");
    SpriteElement& icon = attach<SpriteElement>("icon");
};

REGISTER_PANEL(ResearchUIPanel, "UI/Research/research_panel");

ResearchUIPanel& ResearchUIPanel::instance() {
    static auto& panel = *new ResearchUIPanel;
    return panel;
}

ResearchUIPanel::ResearchUIPanel()
    : nodes(attach<UIElementMap<ResearchNodeUI>>("nodes")),
      nodeMap(MutableMap<std::string, std::shared_ptr<ResearchNodeUI>>::create()) {
    backButton.setLeftClick([] { ResearchState::shared()->physicalBackButton(); });
    upgradeButton.setLeftClick([this] { onUpgradeButtonClicked(); });

    for (const CurrencyType type : CurrencyHelper::ResearchCurrencyTypes)
        showCurrency(type);
    currencyReg = InventoryController::instance().currencyMap()->registerNewValue(
        [this](const CurrencyType& type, const CurrencyPtr&, const CurrencyPtr&) {
            if (CurrencyHelper::isResearchCurrency(type))
                showCurrency(type);
        });

    // The map has to be filled before updateOverlays runs, because that walks the buttons in
    // nodeMap and would find none to unlock.
    const MapPtr<std::string, int> levels = ResearchController::instance().researchMap();
    for (const std::string& nodeID : levels->Keys())
        makeNode(nodeID);
    nodes.setMap(nodeMap);
    updateOverlays();
    levelReg = levels->registerNewValue([this](const std::string& nodeID, const int&, const int&) {
        // The replacement button brings a fresh overlay, and the nodes that hang from this one may
        // now open, so all the locks are checked again.
        makeNode(nodeID);
        updateOverlays();
    });
    setEnabled(false);
}

void ResearchUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // Each showing starts without a selection, and the box stays hidden until SelectNode fills it.
    info.setEnabled(false);
    currentNodeID.clear();
}

void ResearchUIPanel::showCurrency(CurrencyType type) {
    setProperty(toText(type), BigIntegerExtension::toDisplayString(InventoryController::instance().getCurrency(type)));
}

// Reads the row and the current level and stores the button under the node's id, in place of an
// earlier one. The click handler copies the id, since the reference need not live until the tap.
void ResearchUIPanel::makeNode(const std::string& nodeID) {
    const ResearchInfo& row = ResearchInfoManager::instance().at(nodeID);
    auto node = std::make_shared<ResearchNodeUI>(row, ResearchController::instance().GetCurrentResearchLevel(nodeID));
    node->setLeftClick([this, nodeID] { SelectNode(nodeID); });
    nodeMap->upsert(nodeID, std::move(node));
}

// Only switches overlays off, so it can be run again at any time without locking an open node. A
// root has no previous node and opens at once; any other node needs level 1 or more in the node
// before it.
void ResearchUIPanel::updateOverlays() {
    const ResearchController& research = ResearchController::instance();
    for (const auto& node : nodeMap->Values()) {
        const ResearchInfo& row = ResearchInfoManager::instance().at(node->nodeID);
        if (row.previousNodeID.empty() || research.GetCurrentResearchLevel(row.previousNodeID) >= 1)
            node->overlay.setEnabled(false);
    }
}

bool ResearchUIPanel::overlayShown(const std::string& nodeID) const {
    return nodeMap->at(nodeID)->overlay.enabled();
}

ResearchNodeLook ResearchUIPanel::nodeLook(const std::string& nodeID) const {
    return nodeMap->at(nodeID)->look;
}

std::string ResearchUIPanel::nodeStep(const std::string& nodeID) const {
    return nodeMap->at(nodeID)->getProperty("step", std::string());
}

void ResearchUIPanel::SelectNode(const std::string& nodeID) {
    const ResearchController& research = ResearchController::instance();
    const ResearchInfo& row = ResearchInfoManager::instance().at(nodeID);
    currentNodeID = nodeID;
    const int level = research.GetCurrentResearchLevel(nodeID);
    info.setProperty("level", level);
    if (level < row.maxLevel()) {
        // A node that already has a level counts as unlocked, even if the node before it has none.
        if (level > 0 || row.previousNodeID.empty() || research.GetCurrentResearchLevel(row.previousNodeID) > 0) {
            info.setCurrentState(ResearchNodeState::Unlocked);
            info.setProperty("value", row.getValueString(level + 1));
            // Costs are indexed by the level already held: going from level 2 to 3 is paid with
            // entry 2, while the value shown above is that of level 3. The test against maxLevel
            // keeps this branch to nodes that still have a next level.
            const CostPtr& cost = elementAt(row.getCosts(), level);
            // The cast gives null for another kind of cost. The text and icon are then not
            // written, but whether the player can pay is still tested below.
            if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost.get())) {
                upgradeButton.setProperty("cost", BigIntegerExtension::toDisplayString(currency->amount));
                upgradeSprite.setSpriteName("item_currency_" + toText(currency->currencyType));
            }
            const bool enough = CostHandler::hasEnough(cost);
            upgradeButton.setInteractable(enough);
            upgradeButton.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        } else {
            info.setCurrentState(ResearchNodeState::Locked);
        }
    } else {
        info.setCurrentState(ResearchNodeState::Max);
    }
    // Written for all three states, so that a locked or finished node can be read about too.
    info.setProperty("researchDescription", row.getLocalizedDescription(level));
    info.setEnabled(true);
}

void ResearchUIPanel::onUpgradeButtonClicked() {
    if (std::exchange(upgrading, true))
        return;  // a quick second tap reaches the button before the busy popup takes taps
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    upgradeTask = FrameTimeScheduler::Shared().addTask(upgradeDelay, [this] {
        // Cleared before anything else, so that every way out of this task leaves the button ready
        // for another tap.
        upgrading = false;
        LoadingPopupUIPanel::instance().hidePanel();
        // Copied once, so that the upgrade and the refresh after it concern the same node,
        // whatever listeners do to currentNodeID in between.
        const std::string nodeID = currentNodeID;
        const Validation<bool> upgraded = ResearchController::instance().UpgradeResearch(nodeID);
        // The value is read only after an exception has been ruled out. Of the two values, true
        // refreshes the box with the new level and false opens the error popup.
        if (upgraded.hasException())
            return;
        if (upgraded.value())
            SelectNode(nodeID);
        else
            ConfirmationPopupUIPanel::instance().inquire("Message_ErrorUpgradeResearch", "OK", ConfirmationType::Error);
    });
}

}  // namespace Kestin::Orvale
