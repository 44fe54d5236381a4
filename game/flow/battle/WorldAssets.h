#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <string>

namespace Kestin::Orvale {
struct AgentInfo;
}

/// What must be loaded before a world's tower can be built. A prestige builds the first world of an awaken level
/// without a loading screen, so those worlds are always loaded too.
namespace Kestin::Orvale::WorldAssets {

Future<> loadAtlases(const std::string& mapID);
Future<> fillPools(const std::string& mapID);

/// The pools of an agent that has just joined, so that it needs no load once it is placed. No copy is made yet, and
/// the pools expire if the agent never goes to work.
Future<> preloadAgent(const AgentInfo& agent);

}  // namespace Kestin::Orvale::WorldAssets
