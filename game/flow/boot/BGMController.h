#pragma once

#include "game/flow/states/GameState.h"

/// Chooses the music by the game's state. A screen without a theme of its own leaves it playing.
namespace Kestin::Orvale::BGMController {

/// Once the audio system is there.
void initialize();
void onStateChanged(GameState from, GameState to);

}  // namespace Kestin::Orvale::BGMController
