// The steps that wait for events of the bus: what each shows and says, what it waits for and where it leads.

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialState.h"
#include "platform/assets/ComponentRegistry.h"

#include <optional>
#include <vector>

namespace Kestin::Orvale {

namespace {

namespace Events = TutorialEvents;

// How a step leaves camera, scrolling and menu bars. _onEnter applies it after the common entry,
// so that it has the last word over the step's screen; NoScrollFirst alone is applied before.
enum class Setup {
    Intro,          // no world camera, no scrolling, no menu bars
    Tower,          // the world camera, no scrolling, the top and left bars
    NoScroll,       // no scrolling
    NoScrollFirst,  // no scrolling, before the step's screen is shown
    Unchanged,      // as the step's screen leaves it
};

// The roll step ends on a roll paid with a ticket, so the player must own one. Entering the step
// again does not pile tickets up: 0 becomes 1, while 1 or more stays as it is.
void giveTicketIfNone() {
    auto& inventory = InventoryController::instance();
    if (inventory.getStackableAmount(TokenItem::genKey(TokenType::GachaTicket)) < 1)
        static_cast<void>(inventory.addStackable(TokenItem(TokenType::GachaTicket, 1)));
}

}  // namespace

// Filled by position in rows(), so a field added or moved here has to be added or moved in each
// line there. A row owns nothing: the id, the next step and the texts are references, pointers and
// views, and what they refer to must live as long as the table.
struct TutorialEventState::Row {
    const TutorialStateID& id;
    GameState screen;
    TutorialUIState hint;
    std::string_view voice;
    Setup setup;
    void (*onEnter)();                    // after the common entry, before listening
    std::string_view click;               // an intro line's tap, which plays the intro on to its next pause
    std::string_view goal;                // the event that ends the step
    std::optional<GameState> goalScreen;  // or the screen whose opening ends it
    // Null leaves the tutorial standing in this step.
    const TutorialStateID* next;
    bool nextSkipsTween;
    // Need not be the row's own step; without a value, reaching the goal records nothing.
    std::optional<TutorialID> saves;  // on reaching the goal
};

namespace {

using ID = TutorialStateID;
using UI = TutorialUIState;
using Saved = TutorialID;
constexpr GameState Battle = GameState::Battle;
constexpr GameState Gacha = GameState::UI_Gacha;
constexpr GameState Roster = GameState::UI_Character;
constexpr GameState Upgrade = GameState::UI_Upgrade;
// Fits both optional columns, the goal screen and the saved step.
constexpr std::nullopt_t none = std::nullopt;

TutorialUIPanel& overlay() {
    return TutorialUIPanel::instance();
}

// Only the first intro step calls this. The pause callback that it installs also serves the second
// and third step, whose goal is again the arrival at a pause.
void playIntro() {
    overlay().SetTutorialTimelinePlay();
}

void showFirstLine() {
    overlay().ShowFirstDialog();
}

void showSecondLine() {
    overlay().ShowSecondDialog();
}

void showThirdLine() {
    overlay().ShowThirdDialog();
}

// Runs on entry, because the closing row has no goal that could save anything; the end is thus on
// record before the end button is pressed. It goes through the controller since the state's own
// flagWatchedTutorial is protected.
void recordTheEnd() {
    TutorialController::flagWatchedTutorial(TutorialID::TotalTutorialNum);
}

// The table is built on the first call and never freed or changed, so references to its rows stay
// valid to the end of the program. The order of the lines is only for reading: lookup goes by id
// and the path by the next column. T5B_InteractAgent and UpgradeInterval are led to from here but
// have classes of their own, which lead back to T5C_BackToTowerSelection and T7A_GoToUpgradePanel.
const std::vector<TutorialEventState::Row>& rows() {
    static const auto& table = *new std::vector<TutorialEventState::Row>{
        {ID::A1_IntroMovie, Battle, UI::A1_IntroMovie, "", Setup::Intro, playIntro, "",
         Events::onMovieCheckPointArrived, none, &ID::A2_StartingLineOne, false, none},
        {ID::A2_StartingLineOne, Battle, UI::A1_IntroMovie, "TutorialA1_introMovie_1", Setup::Intro, showFirstLine,
         Events::onDialogOneClicked, Events::onMovieCheckPointArrived, none, &ID::A3_StartingLineTwo, false, none},
        {ID::A3_StartingLineTwo, Battle, UI::A1_IntroMovie, "TutorialA1_introMovie_2", Setup::Intro, showSecondLine,
         Events::onDialogTwoClicked, Events::onMovieCheckPointArrived, none, &ID::A4_StartingLineThree, false, none},
        {ID::A4_StartingLineThree, Battle, UI::A1_IntroMovie, "TutorialA1_introMovie_3", Setup::Intro, showThirdLine,
         Events::onDialogThreeClicked, Events::onMovieEnd, none, &ID::T1_UnlockFirstFloor, false,
         Saved::A4_StartingLineThree},
        {ID::T1_UnlockFirstFloor, Battle, UI::T1_UnlockFirstFloor, "Tutorial1_UnlockFirstFloor", Setup::Tower, nullptr,
         "", Events::onFloorUnlocked, none, &ID::T2_GachaIcon, true, Saved::T1_UnlockFirstFloor},
        {ID::T2_GachaIcon, Battle, UI::T2_GachaIcon, "Tutorial2_GachaIcon", Setup::NoScroll, nullptr, "",
         Events::onGachaSelected, none, &ID::T3_RollFreeGacha, false, Saved::T2_GachaIcon},
        // Saving the return to the tower here means that a restart after the roll resumes at the tower.
        {ID::T3_RollFreeGacha, Gacha, UI::T3_RollFreeGacha, "Tutorial3_RollFreeGacha", Setup::Unchanged,
         giveTicketIfNone, "", Events::onRollGachaTicketSelected, none, &ID::T3B_PostRollGachaState, false,
         Saved::T4_GoBackToMainScreen},
        {ID::T3B_PostRollGachaState, Gacha, UI::None, "", Setup::Unchanged, nullptr, "", Events::onGachaFinish, none,
         &ID::T3C_Click_Evolved, false, none},
        {ID::T3C_Click_Evolved, Gacha, UI::T3C_Click_Evolved, "", Setup::Unchanged, nullptr, "",
         Events::onGachaClickEvolved, none, &ID::T3D_Click_OK_On_New_Agent, false, none},
        {ID::T3D_Click_OK_On_New_Agent, Gacha, UI::T3D_Click_OK_On_New_Agent, "", Setup::Unchanged, nullptr, "",
         Events::onGachaResultOK, none, &ID::T4_GoBackToMainScreen, false, none},
        {ID::T4_GoBackToMainScreen, Gacha, UI::T4_GoBackToMainScreen, "Tutorial4_GoBackToMainScreen", Setup::Unchanged,
         nullptr, "", Events::onGachaToBattleMapResumed, none, &ID::T5_ClickTower, false, Saved::T4_GoBackToMainScreen},
        {ID::T5_ClickTower, Battle, UI::T5_ClickTower, "Tutorial5_ClickTower", Setup::Tower, nullptr, "",
         Events::onTowerSelected, none, &ID::T5A_ClickPortrait, false, none},
        {ID::T5A_ClickPortrait, Battle, UI::T5A_ClickPortrait, "Tutorial5A_ClickPortrait", Setup::NoScroll, nullptr, "",
         Events::onPortraitSelected, none, &ID::T5B_InteractAgent, false, none},
        {ID::T5C_BackToTowerSelection, Roster, UI::T5C_BackToTowerSelection, "Tutorial5B_ExitPortrait", Setup::NoScroll,
         nullptr, "", Events::onPortraitSelected, none, &ID::T6_AttachTower, true, Saved::T5C_BackToTowerSelection},
        {ID::T6_AttachTower, Roster, UI::T6_AttachTower, "Tutorial6_AttachTower", Setup::Unchanged, nullptr, "",
         Events::onTowerSelectedToEquip, none, &ID::UpgradeInterval, false, Saved::T6_AttachTower},
        {ID::T7A_GoToUpgradePanel, Battle, UI::T7A_GoToUpgradePanel, "Tutorial7A_GoToUpgradePanel",
         Setup::NoScrollFirst, nullptr, "", "", Upgrade, &ID::T7B_UpgradeTower, false, none},
        {ID::T7B_UpgradeTower, Upgrade, UI::T7B_UpgradeTower, "Tutorial7B_UpgradeTower", Setup::Tower, nullptr, "",
         Events::onAgentUpgradeClicked, none, &ID::CleanUp, false, Saved::T7B_UpgradeTower},
        // Nothing enters it; it is here so that every number has its row.
        {ID::T7A2_UpgradePanelOpened, Upgrade, UI::None, "", Setup::Unchanged, nullptr, "", "", none, nullptr, false,
         none},
        // The end: the tutorial is over once the end button of its picture is pressed.
        {ID::CleanUp, Battle, UI::End, "TutorialEnd", Setup::Unchanged, recordTheEnd, "", "", none, nullptr, false,
         none},
    };
    return table;
}

}  // namespace

REGISTER_COMPONENT(TutorialEventState);

// Searched anew on each call and not kept, so `step` can be filled in after construction. The
// getters below rest on it and throw as it does.
const TutorialEventState::Row& TutorialEventState::row() const {
    for (const Row& candidate : rows())
        if (candidate.id.id() == static_cast<int>(step))
            return candidate;
    // Reached when `step` is still None or names a step with a class of its own, such as
    // UpgradeInterval.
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

// The order matters: an early scroll lock, the common entry, the setup, the row's own action, and
// listening last. The local `step` is the table row and hides the member of that name.
void TutorialEventState::_onEnter(const TutorialStateID* prevState, const Value& param) {
    const Row& step = row();
    // The common entry may change the screen, and here scrolling has to be off before that
    // happens.
    if (step.setup == Setup::NoScrollFirst)
        setCameraScroll(false);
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
    case Setup::NoScrollFirst:
    case Setup::Unchanged: break;
    }
    // The action must not itself raise the row's goal event, since the step starts to listen only
    // below.
    if (step.onEnter)
        step.onEnter();
    if (!step.click.empty())
        listen(step.click);
    if (!step.goal.empty())
        listen(step.goal);
}

// An intro line takes two events. For A2_StartingLineOne, the tap onDialogOneClicked only lets the
// timeline run on; its next pause raises onMovieCheckPointArrived, and that is the goal which
// leads to the second line.
void TutorialEventState::onEvent(std::string_view eventId) {
    const Row& step = row();
    if (!step.click.empty() && eventId == step.click) {
        overlay().ContinueTimeline();
        return;
    }
    if (eventId == step.goal)
        onReachGoal();
}

// An empty goalScreen equals no screen, so rows without one never end here. For
// T7A_GoToUpgradePanel, opening UI_Upgrade ends the step, whichever screen came before.
void TutorialEventState::onMainStateMachineChangedStateFromTo(GameState /*from*/, GameState to) {
    if (row().goalScreen == to)
        onReachGoal();
}

// Replaces the common version without calling it, so the row alone decides what is saved and where
// to go. Saving comes first and the move last, as the move leaves this state. T3_RollFreeGacha,
// for example, saves T4_GoBackToMainScreen but goes to T3B_PostRollGachaState.
void TutorialEventState::onReachGoal() {
    const Row& step = row();
    if (step.saves)
        flagWatchedTutorial(*step.saves);
    if (step.next)
        goToTutorialState(*step.next, step.nextSkipsTween);
}

}  // namespace Kestin::Orvale
