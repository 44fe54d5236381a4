#pragma once

#include "game/Prelude.h"
#include "game/modes/expeditions/ExpeditionRecord.h"
#include "game/modes/expeditions/screens/ExpeditionUIState.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zustage/ui/core/panels/PanelAnimation.h"
#include "zustage/ui/core/panels/UIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SelectableElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class LockedFeatureButton;
class SidePanelElement;
class WorldButtonElement;
class WorldCollectPanelElement;
class WorldPrestigePanelElement;

/// The hub between the towers: a button for every world, the drawers that collect the other worlds' idle cash and
/// list the prestige, the day's ad boost, and the ways to the side features.
class WorldMapUIPanel final : public UIPanelElement {
public:
    static WorldMapUIPanel& instance();

    void hidePanel() override;
    /// Closes the open drawer, if there is one, and says whether there was.
    bool goBackAPage() override;
    void updateUnlockLabel(int unlockedAwaken);
    /// With the amount of `Soft0` that the player holds. A feature that has once been unlocked stays so.
    void checkUnlockExpedition(const BigInteger& soft0);
    void checkUnlockBountyMission(const BigInteger& soft0);
    void checkUnlockResearch(const BigInteger& soft0);
    /// Shows the state of that trip on the expedition button, or of none.
    void updateExpeditionState(const ExpeditionPtr& expedition);

private:
    WorldMapUIPanel();
    ~WorldMapUIPanel() override;

    std::string atlasPath() const override { return "Atlas/worldmap"; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onCurrentWorldChanged(const std::string& worldId);
    void showUnlockWords();
    /// Opens the drawer, or closes it if it is open. Opening clears its red dot, if it has one.
    void onPressSidePanel(SidePanelElement& panel, const char* notifier = nullptr);

    TweenElement& tween = attach<TweenElement>();  // "show_panel" brings the worlds in
    AutoPlayTweenElement& cloud = attach<AutoPlayTweenElement>("cloud", "cloud", true);
    SelectableElement selectable;  // the map's ground, and spliced into each open world: a tap closes the drawers
    ButtonElement plusButton;      // one, in each currency
    UIElementMap<WorldButtonElement>& mainland;
    WorldCollectPanelElement& collectPanel;
    WorldPrestigePanelElement& prestigePanel;
    std::vector<UIElement*> awakenLocks;
    std::vector<ButtonElement*> featureButtonElements;
    std::unique_ptr<LockedFeatureButton> expeditionButton;
    std::unique_ptr<LockedFeatureButton> bountyButton;
    std::unique_ptr<LockedFeatureButton> researchButton;
    UIElement* bountyUnlockWord = nullptr;  // over the bounties' price alone
    UIElement* bountyPairWord = nullptr;    // over the bounties' price and research's beside it
    UIElement* researchUnlockWord = nullptr;
    StateControl<ExpeditionUIState>* expeditionState = nullptr;
    CountdownTimer* expeditionTimer = nullptr;
    SelectionToggler<SidePanelElement> panelSelector;
    SelectionToggler<WorldButtonElement> currentWorldSelector;
    TaskCancelAction showTask;
    TaskCancelAction idleTask;
    RegistrationGroup watches;
};

}  // namespace Kestin::Orvale
