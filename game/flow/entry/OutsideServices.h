#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

/// What the entry object and the boot ask of the services outside the game, with this build's keys and texts.
namespace Kestin::Orvale::OutsideServices {

/// Also reports each boot state from then on.
void startAnalytics(bool debug);
void stopAnalytics();

/// Attribution, the store page and the ads, once the profile is loaded.
void start();
/// Completes when the store has first answered or failed to.
Future<> startStore();

/// For a player who leaves, if the options allow it.
void scheduleReminders();
void cancelReminders();

}  // namespace Kestin::Orvale::OutsideServices
