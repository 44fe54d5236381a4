#pragma once

#include "game/Prelude.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// What stands under the horde: the countdown to its fall, a message in its place, or nothing.
BOOST_DEFINE_ENUM_CLASS(RegionProgressDisplay, counting, message, none)

class UISkeletonModelElement;

/// The detail of one region: its defenders, the horde and the time until it falls, and the reward for clearing it.
/// Between two damage passes the kill count only runs down on screen, from the expected clear time.
class InvasionRegionUI final : public UIElement {
public:
    explicit InvasionRegionUI(Action onBack);

    void SetupPanel(int regionIndex);

    void OnProgressTimerChange(float remaining);
    void OnProgressTimerUp();
    void OnCancelButtonClick();
    void OnFightButtonClicked();

    const BigInteger& currentMonsterCountShown() const { return currentMonsterCount; }

private:
    void showMessage(const char* key);
    void SetUp(const RegionRecord& region);
    void showKilled(const BigInteger& killed, const BigInteger& horde);
    void clearModels();

    Action onBack;
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& fightButton = attach<ButtonElement>("fightButton");
    UISequence<UISkeletonModelElement>& spineList;
    StateControl<ActiveInactiveState>& monsterDetail = attach<StateControl<ActiveInactiveState>>("monsterDetail");
    SpriteElement& currentFill = monsterDetail.attach<SpriteElement>("currentFill");
    UIElement& reward = monsterDetail.attach("reward");
    UIElement& clearedMark = monsterDetail.attach("clearedMark");  // stands where the horde stood, once it is gone
    StateControl<RegionProgressDisplay>& progress =
        monsterDetail.attach<StateControl<RegionProgressDisplay>>("progress");
    CountdownTimer& progressTimer = progress.attach<CountdownTimer>("progressTimer");
    UISkeletonModelElement& monsterModel;

    int currentRegionIndex = -1;
    BigInteger currentMonsterCount;
    BigIntFloat initialMonsterCount;
    double totalTimerSeconds = 0;
    Registration regionReg;
};

}  // namespace Kestin::Orvale
