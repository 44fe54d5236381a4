#pragma once

#include "tools/playtest/script/Playthrough.h"

#include <string>

/// A player without a plan, who finds the faults that no script thought of.
namespace Playtest::Monkey {

/// No monkey ever presses the objects at that path, nor anything beneath them: the exit, for one. What a script keeps
/// the monkey off holds for its own run only (Playthrough::keepMonkeyOff).
void avoid(std::string path);

/// From now on the monkey also switches the network off and on, now and then.
void switchNetwork();

/// Seeded taps, drags, back keys and absences, and changes of the network if asked. It stops at the first logged error,
/// and says what it did last.
void play(Playthrough& play, int actions);

}  // namespace Playtest::Monkey
