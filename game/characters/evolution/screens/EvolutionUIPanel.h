#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/TutorialPageElement.h"
#include "zustage/services/statemachine/StateParam.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <boost/describe/enum.hpp>
#include <memory>

namespace Kestin::Orvale {

struct AgentInfo;
class AwakenPageElement;
class TalentPageElement;
class TransformationPageElement;

/// The menu of the evolution screen: awaken, talents and transformation, usable once the second awaken level is open.
class SelectionPageElement final : public SubPageElement {
public:
    SelectionPageElement();

private:
    void showUnlocked(int unlockedAwaken);

    StateButtonElement<ActiveInactiveState>& awakenButton =
        attach<StateButtonElement<ActiveInactiveState>>("awakenButton");
    StateButtonElement<ActiveInactiveState>& talentButton =
        attach<StateButtonElement<ActiveInactiveState>>("talentButton");
    StateButtonElement<ActiveInactiveState>& transformationButton =
        attach<StateButtonElement<ActiveInactiveState>>("transformationButton");
    Registration unlockReg;
};

/// Three pages of pictures that explain the three ways to evolve, with a tab for each.
/// The screen where agents grow beyond their levels. It shows one page at a time.
class EvolutionUIPanel final : public AnimatedUIPanelElement {
public:
    enum class UIState { Selection, Awaken, Transformation, Talent, Tutorial };
    BOOST_DESCRIBE_NESTED_ENUM(UIState, Selection, Awaken, Transformation, Talent, Tutorial)

    /// Opens a page, and the awaken page with an agent.
    struct Param : StateParamOf<Param> {
        Param(UIState targetState, const AgentInfo* selectedAgent = nullptr)
            : targetState(targetState), selectedAgent(selectedAgent) {}

        UIState targetState;
        const AgentInfo* selectedAgent;
    };

    static EvolutionUIPanel& instance();

    void goToState(UIState page);
    bool shouldDisplayTutorial() const;
    /// From a page back to the menu of pages.
    bool goBackAPage() override;
    /// Back to the menu, or out from it.
    void onCancelClicked();

    /// Kept until the awaken page has taken its agent. Null once it has.
    const std::shared_ptr<const Param>& cachedStateParam() const { return cachedStateParam_; }
    void dropCachedStateParam() { cachedStateParam_ = nullptr; }

    UIState currentPage() const { return state.currentState(); }

private:
    EvolutionUIPanel();

    std::string atlasPath() const override { return "Atlas/evolution"; }
    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    SubPageElement* pageOf(UIState page) const;

    StateControl<UIState>& state = attach<StateControl<UIState>>();
    SelectionToggler<SubPageElement> pageSelector;
    SelectionPageElement& selectionPage;
    AwakenPageElement& awakenPage;
    TransformationPageElement& transformationPage;
    TalentPageElement& talentPage;
    TutorialPageElement& tutorialPage;
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& tutorialButton = attach<ButtonElement>("tutorialButton");
    std::shared_ptr<const Param> cachedStateParam_;
};

}  // namespace Kestin::Orvale
