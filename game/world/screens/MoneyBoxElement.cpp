/*
 * Plays a money box as a small state machine. follow notes whether the pile is loading, empty or
 * stashed and starts no animation itself; the end of an animation then picks the next one from its
 * name and that note.
 */
#include "game/world/screens/MoneyBoxElement.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

namespace {

constexpr char ANIM_EMPTY[] = "idle";
constexpr char ANIM_POP_MONEY[] = "add_money";
constexpr char ANIM_STASH[] = "idle_money";
constexpr char ANIM_OFFLOAD_MONEY[] = "pour_money2";

}  // namespace

MoneyBoxElement::MoneyBoxElement() {
    setAnimationEndCallBack([this](const std::string& ended) { onAnimationEnd(ended); });
}

void MoneyBoxElement::initialize() {
    // A binder that starts late is given both kinds of animation, and the last world's must not win.
    removeProperty(BinderProperty::unloopAnimationState);
    playAnimation(ANIM_EMPTY, true);
    showAccessory();
    onAccessoryChangedReg = AccessoryController::instance().activeAccessoryMap()->monitorNewValue(
        AccessoryType::MoneyBox, [this](const std::string&) { showAccessory(); });
}

void MoneyBoxElement::follow(const FloorRecord& record) {
    // Loading goes before the amount, so money above zero does not count as a stash while it is
    // being loaded.
    if (record.loadingMoney)
        current = MoneyBoxState::Loading;
    else
        current = record.currentMoney.sign() > 0 ? MoneyBoxState::Stash : MoneyBoxState::Empty;
}

// When money arrives, the box goes from idle through add_money to the idle_money loop. When the
// stash ends, idle_money leads to pour_money2, and from there an empty pile goes back to idle and
// any other to add_money. An idle loop that ends without a stash matches no branch, so nothing new
// is played.
void MoneyBoxElement::onAnimationEnd(const std::string& ended) {
    const bool stashed = current == MoneyBoxState::Stash;
    if (ended == ANIM_OFFLOAD_MONEY && current == MoneyBoxState::Empty)
        playAnimation(ANIM_EMPTY, true);
    else if (ended == ANIM_OFFLOAD_MONEY || (ended == ANIM_EMPTY && stashed))
        playAnimation(ANIM_POP_MONEY, false);
    else if (ended == ANIM_POP_MONEY && stashed)
        playAnimation(ANIM_STASH, true);
    else if (ended == ANIM_POP_MONEY || (ended == ANIM_STASH && !stashed))
        playAnimation(ANIM_OFFLOAD_MONEY, false);
}

void MoneyBoxElement::showAccessory() {
    const std::string& skin = AccessoryController::instance().getActiveAccessory(AccessoryType::MoneyBox)->info().skin;
    accessory.setEnabled(!skin.empty());
    accessory.setSpriteName(skin);
}

}  // namespace Kestin::Orvale
