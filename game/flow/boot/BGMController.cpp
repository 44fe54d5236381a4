/*
 * Maps each new game state to one of two themes, or to none, and starts a theme when its bank has
 * loaded.
 */
#include "game/flow/boot/BGMController.h"

#include "game/flow/states/GameStateMachine.h"
#include "zustage/services/audio/AudioController.h"

namespace Kestin::Orvale::BGMController {
namespace {

struct Theme {
    const char* bank;
    const char* event;
};

constexpr Theme mainTheme{"main_bgm", "event:/bgm"};
constexpr Theme missionTheme{"mission_bgm", "event:/mission_bgm"};

void play(const Theme& theme) {
    static const Theme* wanted = nullptr;  // a slow bank must not bring back the theme of an earlier screen
    wanted = &theme;
    AudioController::instance()->loadBankAudio(theme.bank).onComplete([&theme] {
        // Themes are told apart by address. Both are constants that outlive the load, so the
        // reference held by the callback stays valid.
        if (wanted == &theme)
            AudioController::instance()->play(AudioChannels::BGM, theme.event);
    });
}

}  // namespace

void initialize() {
    GameStateMachine::instance().onChangedStateFromTo().addListener(onStateChanged);
}

void onStateChanged(GameState from, GameState to) {
    using enum GameState;
    IAudioSystem& audio = *AudioController::instance();
    // Unmutes on every change of state, even one that picks no theme.
    audio.setMuted(AudioChannels::BGM, false);
    if (to == BattleInitialization || to == Battle || to == UI_WorldMap) {
        // The mission bank is dropped only on the way to a state that plays the main theme.
        if (from == UI_BountyMission)
            audio.unloadSound(missionTheme.bank);
        play(mainTheme);
    } else if (to == UI_BountyMission) {
        play(missionTheme);
    }
}

}  // namespace Kestin::Orvale::BGMController
