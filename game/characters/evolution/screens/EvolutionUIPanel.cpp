/*
 * Runs the evolution screen as one panel with five pages, of which pageSelector holds one at a
 * time. Requests come in through onPanelShown or a button and end in goToState, which sets state
 * and pageSelector together; goBackAPage reads state to tell where the player is. The tutorial
 * takes the place of the menu while its notifier is set and the unlocked awaken level is 1, so the
 * way in and the way back both depend on that test.
 */
#include "game/characters/evolution/screens/EvolutionUIPanel.h"

#include "game/characters/evolution/screens/AwakenPageElement.h"
#include "game/characters/evolution/screens/TalentPageElement.h"
#include "game/characters/evolution/screens/TransformationPageElement.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/EvolutionState.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "zuengine/observable/core/Seq.h"

namespace Kestin::Orvale {

namespace {

// Shared by the clearing in onPanelShown and the test in shouldDisplayTutorial, which must use the
// same key.
constexpr char evolutionNotifier[] = "evolution";

}  // namespace

REGISTER_PANEL(EvolutionUIPanel, "UI/Evolution/evolution_panel");

// The menu

SelectionPageElement::SelectionPageElement() {
    awakenButton.setLeftClick([] { EvolutionUIPanel::instance().goToState(EvolutionUIPanel::UIState::Awaken); });
    talentButton.setLeftClick([] { EvolutionUIPanel::instance().goToState(EvolutionUIPanel::UIState::Talent); });
    transformationButton.setLeftClick(
        [] { EvolutionUIPanel::instance().goToState(EvolutionUIPanel::UIState::Transformation); });
    const IVariable<int>& unlocked = GalleryController::instance().unlockedAwakenVar();
    // The buttons are set from the present value, then follow later changes while unlockReg is
    // held.
    showUnlocked(unlocked.getValue());
    unlockReg = unlocked.explicitHandle([this](int awaken) { showUnlocked(awaken); });
}

void SelectionPageElement::showUnlocked(int unlockedAwaken) {
    const bool open = unlockedAwaken >= 1;
    for (auto* button : {&awakenButton, &talentButton, &transformationButton}) {
        button->setCurrentState(open ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        button->setInteractable(open);
    }
}

// The explanations

// The frame

EvolutionUIPanel& EvolutionUIPanel::instance() {
    // Allocated and never deleted, so no destructor of the panel runs at program exit.
    static auto& panel = *new EvolutionUIPanel;
    return panel;
}

// The cancel actions call instance() on a tap and must not run sooner: until this constructor
// returns, the static in instance() is still being initialised, and entering it again then is
// undefined behaviour.
EvolutionUIPanel::EvolutionUIPanel()
    : selectionPage(attach<SelectionPageElement>("Selection")),
      awakenPage(attach<AwakenPageElement>("Awaken", [] { instance().onCancelClicked(); })),
      transformationPage(attach<TransformationPageElement>("Transformation")),
      talentPage(attach<TalentPageElement>("Talent", [] { instance().onCancelClicked(); })),
      tutorialPage(
          attach<TutorialPageElement>("Tutorial", std::array{"awakenButton", "talentButton", "transformationButton"})) {
    // The tutorial page has a way back of its own, which is the frame's.
    tutorialPage.attach<ButtonElement>("cancelButton").setLeftClick([this] { onCancelClicked(); });
    cancelButton.setLeftClick([this] { onCancelClicked(); });
    tutorialButton.setLeftClick([this] { goToState(UIState::Tutorial); });
    // The casts give the list one element type, which the braces need for deduction.
    for (SubPageElement* page :
         {static_cast<SubPageElement*>(&selectionPage), static_cast<SubPageElement*>(&awakenPage),
          static_cast<SubPageElement*>(&transformationPage), static_cast<SubPageElement*>(&talentPage),
          static_cast<SubPageElement*>(&tutorialPage)})
        page->reset();
    // The damage order needs the accessories, which a reload brings in after the agents.
    GameStateMachine::instance().onResetUser([this] { transformationPage.forgetOrders(); }, nullptr);
    setEnabled(false);
}

void EvolutionUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // Read before the notifier is cleared, since the answer depends on it.
    const bool tutorialDue = shouldDisplayTutorial();
    NotifyController::instance().setNotifier(evolutionNotifier, false);

    if (const auto asked = std::dynamic_pointer_cast<const Param>(param)) {
        // Stored before the page is started or selected, so that the page can read the request as
        // it opens.
        cachedStateParam_ = asked;
        SubPageElement* page = pageOf(asked->targetState);
        if (page && pageSelector.getCurrent().get() == page && asked->targetState == state.currentState()) {
            // The page that was left open would keep what it showed; it must take the new request.
            page->reset();
            page->start();
            return;
        }
        goToState(asked->targetState);
    } else {
        goToState(tutorialDue ? UIState::Tutorial : UIState::Selection);
    }
}

void EvolutionUIPanel::goToState(UIState page) {
    // Only the menu is swapped; a request for Awaken opens Awaken even while the tutorial is due.
    if (page == UIState::Selection && shouldDisplayTutorial())
        page = UIState::Tutorial;
    state.setCurrentState(page);
    if (SubPageElement* element = pageOf(page))
        pageSelector.select(*element);
    else
        pageSelector.clear();
}

bool EvolutionUIPanel::shouldDisplayTutorial() const {
    return NotifyController::instance().notifierSet()->contains(evolutionNotifier) &&
           GalleryController::instance().unlockedAwakenVar().getValue() == 1;
}

// Tells whether the page changed. With the tutorial due, Talent goes to Tutorial and gives true,
// while Tutorial leads to itself and gives false, so onCancelClicked then leaves the screen.
bool EvolutionUIPanel::goBackAPage() {
    const UIState page = state.currentState();
    if (page == UIState::Selection)
        return false;
    goToState(UIState::Selection);
    // The tutorial stands in for the selection until it has been read.
    return state.currentState() != page;
}

void EvolutionUIPanel::onCancelClicked() {
    if (!goBackAPage())
        EvolutionState::instance().physicalBackButton();
}

// Null for a value outside the enum, on which goToState clears the selector.
SubPageElement* EvolutionUIPanel::pageOf(UIState page) const {
    switch (page) {
    case UIState::Selection: return &selectionPage;
    case UIState::Awaken: return &awakenPage;
    case UIState::Transformation: return &transformationPage;
    case UIState::Talent: return &talentPage;
    case UIState::Tutorial: return &tutorialPage;
    }
    return nullptr;
}

}  // namespace Kestin::Orvale
