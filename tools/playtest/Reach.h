#pragma once

#include <filesystem>

/// Which of the game's states and screens a run has reached, and which properties of the shown screens no binder of
/// their templates watches, so that the play scripts together can be shown to leave none of them out.
/// scripts/reached sums the files of many runs.
namespace Playtest::Reach {

/// From before the game starts, so that the first states are heard too.
void listen();

/// Notes the properties of every shown screen and row, and of the world's overlays, and whether something in its
/// template shows them. A button's callback counts as shown when its element has any property that is watched.
void look();

/// A line per registered state, per screen template that the game knows of and per property that was looked at:
/// "state NAME yes" when the run reached it, "no" when it did not; "property SCREEN/PATH yes" when it was bound.
void write(const std::filesystem::path& file);

}  // namespace Playtest::Reach
