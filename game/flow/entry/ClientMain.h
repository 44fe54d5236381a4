#pragma once

#include "game/Prelude.h"
#include "platform/scene/Component.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/core/Relay.h"
#include "zuengine/foundation/time/DateTime.h"

#include <optional>

namespace Kestin::Orvale {

/// The entry object, in the start scene. It sets the process up, starts the boot, and sees to the player's leaving and
/// coming back. What is static works without one, as in the tests of the rules.
class ClientMain final : public Component {
public:
    /// A shorter absence shows no idle summary.
    static constexpr int IdleCashTriggerTimeInMinutes = 5;

    /// Null until the start scene is there.
    static ClientMain* instance();

    // The settings

    /// The service mode is not Production: the outside services and the offers take their test behaviour.
    static bool debug();
    static bool useAudioEngine();
    static bool showTutorial();
    static bool allowBackend();

    // Listeners run from the newest to the oldest.

    /// With the frame's seconds.
    static Relay<float>& onUpdateRelay();
    /// With the time away, after a pause.
    static Relay<TimeSpan>& onGainFocus();
    static Relay<>& onOffFocus();

    /// Power saving begins after that many minutes without input; below 1, never.
    void onPowerSavePrefUpdated(int minutes);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    static void checkIdleTimeOnFocus(std::optional<DateTime> lastPause);

    std::optional<DateTime> lastPauseTime;  // until the focus returns
    TaskCancelAction powerSaveTaskCancelAction;
    Registration powerSaveReg;
};

}  // namespace Kestin::Orvale
