#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <string>

/// What must be loaded before a world's tower can be built. A prestige builds the first world of an awaken level
/// without a loading screen, so those worlds are always loaded too.
namespace Kestin::Orvale::WorldAssets {

Future<> loadAtlases(const std::string& mapID);
Future<> fillPools(const std::string& mapID);

}  // namespace Kestin::Orvale::WorldAssets
