/*
 * Builds the one constant object for each tutorial step and finds a step again from its number.
 * All but StartUp go through createState, which takes both number and name from a TutorialID. find
 * hands out the addresses of these same objects, so a pointer from it and a pointer to the named
 * constant are equal. The numbering of TutorialID, the constants and the list in find have to
 * change together.
 */
#include "game/flow/tutorial/TutorialStateID.h"

#include <array>

namespace Kestin::Orvale {

namespace {

using ID = TutorialID;

}  // namespace

// Built directly and not through createState, which would take the name from an enumerator; number
// 0 matches its first place in find.
const TutorialStateID TutorialStateID::StartUp{0, ""};
// These run as static initialisers. Another file's static initialiser may take the address of a
// constant, but cannot rely on its number or name being set yet.
const TutorialStateID TutorialStateID::A1_IntroMovie = createState(ID::A1_IntroMovie);
const TutorialStateID TutorialStateID::A2_StartingLineOne = createState(ID::A2_StartingLineOne);
const TutorialStateID TutorialStateID::A3_StartingLineTwo = createState(ID::A3_StartingLineTwo);
const TutorialStateID TutorialStateID::A4_StartingLineThree = createState(ID::A4_StartingLineThree);
const TutorialStateID TutorialStateID::T1_UnlockFirstFloor = createState(ID::T1_UnlockFirstFloor);
const TutorialStateID TutorialStateID::T2_GachaIcon = createState(ID::T2_GachaIcon);
const TutorialStateID TutorialStateID::T3_RollFreeGacha = createState(ID::T3_RollFreeGacha);
const TutorialStateID TutorialStateID::T3B_PostRollGachaState = createState(ID::T3B_PostRollGachaState);
const TutorialStateID TutorialStateID::T3C_Click_Evolved = createState(ID::T3C_Click_Evolved);
const TutorialStateID TutorialStateID::T3D_Click_OK_On_New_Agent = createState(ID::T3D_Click_OK_On_New_Agent);
const TutorialStateID TutorialStateID::T4_GoBackToMainScreen = createState(ID::T4_GoBackToMainScreen);
const TutorialStateID TutorialStateID::T5_ClickTower = createState(ID::T5_ClickTower);
const TutorialStateID TutorialStateID::T5A_ClickPortrait = createState(ID::T5A_ClickPortrait);
const TutorialStateID TutorialStateID::T5B_InteractAgent = createState(ID::T5B_InteractAgent);
const TutorialStateID TutorialStateID::T5C_BackToTowerSelection = createState(ID::T5C_BackToTowerSelection);
const TutorialStateID TutorialStateID::T6_AttachTower = createState(ID::T6_AttachTower);
const TutorialStateID TutorialStateID::UpgradeInterval = createState(ID::UpgradeInterval);
const TutorialStateID TutorialStateID::T7A_GoToUpgradePanel = createState(ID::T7A_GoToUpgradePanel);
const TutorialStateID TutorialStateID::T7A2_UpgradePanelOpened = createState(ID::T7A2_UpgradePanelOpened);
const TutorialStateID TutorialStateID::T7B_UpgradeTower = createState(ID::T7B_UpgradeTower);
// The closing step borrows the number and text of TotalTutorialNum, so its name is not taken from
// the constant. The end is recorded under that same id.
const TutorialStateID TutorialStateID::CleanUp = createState(ID::TotalTutorialNum);

// Does no search: the number is the position in the list. A new step therefore has to go in at the
// place of its TutorialID number, and the array size has to grow with it. Even a step that nothing
// leads to keeps its place, since dropping T7A2_UpgradePanelOpened would shift T7B_UpgradeTower
// and CleanUp down by one.
const TutorialStateID* TutorialStateID::find(int id) {
    static const std::array<const TutorialStateID*, 22> all{&StartUp,
                                                            &A1_IntroMovie,
                                                            &A2_StartingLineOne,
                                                            &A3_StartingLineTwo,
                                                            &A4_StartingLineThree,
                                                            &T1_UnlockFirstFloor,
                                                            &T2_GachaIcon,
                                                            &T3_RollFreeGacha,
                                                            &T3B_PostRollGachaState,
                                                            &T3C_Click_Evolved,
                                                            &T3D_Click_OK_On_New_Agent,
                                                            &T4_GoBackToMainScreen,
                                                            &T5_ClickTower,
                                                            &T5A_ClickPortrait,
                                                            &T5B_InteractAgent,
                                                            &T5C_BackToTowerSelection,
                                                            &T6_AttachTower,
                                                            &UpgradeInterval,
                                                            &T7A_GoToUpgradePanel,
                                                            &T7A2_UpgradePanelOpened,
                                                            &T7B_UpgradeTower,
                                                            &CleanUp};
    // std::ssize is signed, so the comparison holds for negative numbers too: -1 and 22 give null,
    // 0 gives StartUp and 21 gives CleanUp.
    return id >= 0 && id < std::ssize(all) ? all[id] : nullptr;
}

}  // namespace Kestin::Orvale
