#pragma once

namespace Kestin::Orvale {

/// Loads the shipped tables and a profile far beyond any real player's: every floor of every world at work, far more
/// agents than anyone keeps, and an invasion under way. The clock is synchronised to the device's.
void loadLateGame();

}  // namespace Kestin::Orvale
