// The steps that wait for events of the bus: what each shows and says, what it waits for and where it leads.

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/tutorial/TutorialState.h"
#include "platform/assets/ComponentRegistry.h"

#include <array>
#include <functional>

namespace Kestin::Orvale {

namespace {

namespace Events = TutorialEvents;

enum class Setup {
    Intro,      // no world camera, no scrolling, no menu bars
    Tower,      // the world camera, no scrolling, the top and left bars
    NoScroll,   // no scrolling
    Unchanged,  // as the step's screen leaves it
};

void giveTicketIfNone() {
    auto& inventory = InventoryController::instance();
    if (inventory.getStackableAmount(TokenItem::genKey(TokenType::GachaTicket)) < 1)
        static_cast<void>(inventory.addStackable(TokenItem(TokenType::GachaTicket, 1)));
}

}  // namespace

struct TutorialEventState::Row {
    const TutorialStateID& id;
    GameState screen;
    TutorialUIState hint;
    std::string_view voice;
    Setup setup;
    std::function<void()> onEnter;  // after the common entry, before listening
    std::string_view first;         // an event that acts, or nothing
    std::function<void()> onFirst;
    std::string_view goal;  // the event that ends the step
    const TutorialStateID* next;
    bool nextSkipsTween;
    bool saves;  // its own number, on reaching the goal
    std::optional<TutorialID> savesInstead;
};

namespace {

using ID = TutorialStateID;
using UI = TutorialUIState;

TutorialUIPanel& overlay() {
    return TutorialUIPanel::instance();
}

const std::array<TutorialEventState::Row, 17>& rows() {
    static const auto& table = *new std::array<TutorialEventState::Row, 17>{{
        {ID::A1_IntroMovie,
         GameState::Battle,
         UI::A1_IntroMovie,
         "",
         Setup::Intro,
         [] { overlay().SetTutorialTimelinePlay(); },
         "",
         nullptr,
         Events::onMovieCheckPointArrived,
         &ID::A2_StartingLineOne,
         false,
         false,
         {}},
        {ID::A2_StartingLineOne,
         GameState::Battle,
         UI::A1_IntroMovie,
         "TutorialA1_introMovie_1",
         Setup::Intro,
         [] { overlay().ShowFirstDialog(); },
         Events::onDialogOneClicked,
         [] { overlay().ContinueTimeline(); },
         Events::onMovieCheckPointArrived,
         &ID::A3_StartingLineTwo,
         false,
         false,
         {}},
        {ID::A3_StartingLineTwo,
         GameState::Battle,
         UI::A1_IntroMovie,
         "TutorialA1_introMovie_2",
         Setup::Intro,
         [] { overlay().ShowSecondDialog(); },
         Events::onDialogTwoClicked,
         [] { overlay().ContinueTimeline(); },
         Events::onMovieCheckPointArrived,
         &ID::A4_StartingLineThree,
         false,
         false,
         {}},
        {ID::A4_StartingLineThree,
         GameState::Battle,
         UI::A1_IntroMovie,
         "TutorialA1_introMovie_3",
         Setup::Intro,
         [] { overlay().ShowThirdDialog(); },
         Events::onDialogThreeClicked,
         [] { overlay().ContinueTimeline(); },
         Events::onMovieEnd,
         &ID::T1_UnlockFirstFloor,
         false,
         true,
         {}},
        {ID::T1_UnlockFirstFloor,
         GameState::Battle,
         UI::T1_UnlockFirstFloor,
         "Tutorial1_UnlockFirstFloor",
         Setup::Tower,
         nullptr,
         "",
         nullptr,
         Events::onFloorUnlocked,
         &ID::T2_GachaIcon,
         true,
         true,
         {}},
        {ID::T2_GachaIcon,
         GameState::Battle,
         UI::T2_GachaIcon,
         "Tutorial2_GachaIcon",
         Setup::NoScroll,
         nullptr,
         "",
         nullptr,
         Events::onGachaSelected,
         &ID::T3_RollFreeGacha,
         false,
         true,
         {}},
        // Saving the return to the tower here means that a restart after the roll resumes at the tower.
        {ID::T3_RollFreeGacha, GameState::UI_Gacha, UI::T3_RollFreeGacha, "Tutorial3_RollFreeGacha", Setup::Unchanged,
         giveTicketIfNone, "", nullptr, Events::onRollGachaTicketSelected, &ID::T3B_PostRollGachaState, false, false,
         TutorialID::T4_GoBackToMainScreen},
        {ID::T3B_PostRollGachaState,
         GameState::UI_Gacha,
         UI::None,
         "",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         Events::onGachaFinish,
         &ID::T3C_Click_Evolved,
         false,
         false,
         {}},
        {ID::T3C_Click_Evolved,
         GameState::UI_Gacha,
         UI::T3C_Click_Evolved,
         "",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         Events::onGachaClickEvolved,
         &ID::T3D_Click_OK_On_New_Agent,
         false,
         false,
         {}},
        {ID::T3D_Click_OK_On_New_Agent,
         GameState::UI_Gacha,
         UI::T3D_Click_OK_On_New_Agent,
         "",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         Events::onGachaResultOK,
         &ID::T4_GoBackToMainScreen,
         false,
         false,
         {}},
        {ID::T4_GoBackToMainScreen,
         GameState::UI_Gacha,
         UI::T4_GoBackToMainScreen,
         "Tutorial4_GoBackToMainScreen",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         Events::onGachaToBattleMapResumed,
         &ID::T5_ClickTower,
         false,
         true,
         {}},
        {ID::T5_ClickTower,
         GameState::Battle,
         UI::T5_ClickTower,
         "Tutorial5_ClickTower",
         Setup::Tower,
         nullptr,
         "",
         nullptr,
         Events::onTowerSelected,
         &ID::T5A_ClickPortrait,
         false,
         false,
         {}},
        {ID::T5A_ClickPortrait,
         GameState::Battle,
         UI::T5A_ClickPortrait,
         "Tutorial5A_ClickPortrait",
         Setup::NoScroll,
         nullptr,
         "",
         nullptr,
         Events::onPortraitSelected,
         &ID::T5B_InteractAgent,
         false,
         false,
         {}},
        {ID::T5C_BackToTowerSelection,
         GameState::UI_Character,
         UI::T5C_BackToTowerSelection,
         "Tutorial5B_ExitPortrait",
         Setup::NoScroll,
         nullptr,
         "",
         nullptr,
         Events::onPortraitSelected,
         &ID::T6_AttachTower,
         true,
         true,
         {}},
        {ID::T6_AttachTower,
         GameState::UI_Character,
         UI::T6_AttachTower,
         "Tutorial6_AttachTower",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         Events::onTowerSelectedToEquip,
         &ID::UpgradeInterval,
         false,
         true,
         {}},
        {ID::T7B_UpgradeTower,
         GameState::UI_Upgrade,
         UI::T7B_UpgradeTower,
         "Tutorial7B_UpgradeTower",
         Setup::Tower,
         nullptr,
         "",
         nullptr,
         Events::onAgentUpgradeClicked,
         &ID::CleanUp,
         false,
         true,
         {}},
        // Nothing enters it; it is here so that every number has its row.
        {ID::T7A2_UpgradePanelOpened,
         GameState::UI_Upgrade,
         UI::None,
         "",
         Setup::Unchanged,
         nullptr,
         "",
         nullptr,
         "",
         nullptr,
         false,
         false,
         {}},
    }};
    return table;
}

}  // namespace

REGISTER_COMPONENT(TutorialEventState);

const TutorialEventState::Row& TutorialEventState::row() const {
    for (const Row& candidate : rows())
        if (candidate.id.id() == static_cast<int>(step))
            return candidate;
    throw KeyNotFoundException(formatText("No tutorial step for {0}", step));
}

const TutorialStateID& TutorialEventState::state() const {
    return row().id;
}

GameState TutorialEventState::mainGameState() const {
    return row().screen;
}

const TutorialStateID* TutorialEventState::nextTutorialState() const {
    return row().next;
}

TutorialUIState TutorialEventState::tutorialUIState() const {
    return row().hint;
}

std::string TutorialEventState::audioId() const {
    return std::string(row().voice);
}

void TutorialEventState::_onEnter(const TutorialStateID* prevState, const Value& param) {
    const Row& step = row();
    TutorialState::_onEnter(prevState, param);
    switch (step.setup) {
    case Setup::Intro:
        setCameraActive(false);
        setCameraScroll(false);
        setPanels(false);
        break;
    case Setup::Tower:
        setCameraActive(true);
        setCameraScroll(false);
        setPanels(true);
        break;
    case Setup::NoScroll: setCameraScroll(false); break;
    case Setup::Unchanged: break;
    }
    if (step.onEnter)
        step.onEnter();
    if (!step.first.empty())
        listen(step.first);
    if (!step.goal.empty())
        listen(step.goal);
}

void TutorialEventState::onEvent(std::string_view eventId) {
    const Row& step = row();
    if (!step.first.empty() && eventId == step.first) {
        if (step.onFirst)
            step.onFirst();
        return;
    }
    if (eventId == step.goal)
        onReachGoal();
}

void TutorialEventState::onReachGoal() {
    const Row& step = row();
    if (step.savesInstead)
        flagWatchedTutorial(*step.savesInstead);
    else if (step.saves)
        flagWatchedTutorial(this->step);
    if (step.next)
        goToTutorialState(*step.next, step.nextSkipsTween);
}

}  // namespace Kestin::Orvale
