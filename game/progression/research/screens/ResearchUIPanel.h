#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ResearchNodeState, Locked, Unlocked, Max)
/// How far a node of the tree is researched, as its button shows it; a locked one is also covered by its lock.
BOOST_DEFINE_ENUM_CLASS(ResearchNodeLook, Open, InProgress, Done)

class ResearchNodeUI;

/// The research tree: a button for every node, and a box that tells what the tapped one does and sells its next
/// level.
class ResearchUIPanel final : public AnimatedUIPanelElement {
public:
    static ResearchUIPanel& instance();

    /// What a tap on the node's button does.
    void SelectNode(const std::string& nodeID);

    // What the screen shows

    bool infoShown() const { return info.enabled(); }
    ResearchNodeState infoState() const { return info.currentState(); }
    std::string description() const { return info.getProperty("researchDescription", std::string()); }
    bool canUpgrade() const { return upgradeButton.interactable(); }
    // These throw KeyNotFoundException for an unknown node.
    bool overlayShown(const std::string& nodeID) const;
    ResearchNodeLook nodeLook(const std::string& nodeID) const;
    /// What one level of the node adds, such as "+5%".
    std::string nodeStep(const std::string& nodeID) const;

private:
    ResearchUIPanel();

    std::string atlasPath() const override { return "Atlas/research"; }
    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;

    void showCurrency(CurrencyType type);
    void makeNode(const std::string& nodeID);
    void updateOverlays();
    void onUpgradeButtonClicked();

    ButtonElement& backButton = attach<ButtonElement>("backButton");
    UIElementMap<ResearchNodeUI>& nodes;
    StateControl<ResearchNodeState>& info = attach<StateControl<ResearchNodeState>>("info");
    StateButtonElement<ActiveInactiveState>& upgradeButton =
        info.attach<StateButtonElement<ActiveInactiveState>>("upgradeButton");
    SpriteElement& upgradeSprite = upgradeButton.attach<SpriteElement>();

    std::shared_ptr<MutableMap<std::string, std::shared_ptr<ResearchNodeUI>>> nodeMap;
    std::string currentNodeID;  // shown in the info box; empty for none
    Registration currencyReg;
    Registration levelReg;
    TaskCancelAction upgradeTask;
    bool upgrading = false;  // from the tap until the upgrade has been asked for
};

}  // namespace Kestin::Orvale
