#pragma once

#include "game/config/tables/ResearchInfo.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zuengine/observable/ObservableFwd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kestin::Orvale {

struct ProfileData;

/// Holds the levels of the research tree's nodes, and counts the packages of research currency that were bought.
class ResearchController {
public:
    /// A package's currency and amount.
    using PackageKey = ImmutablePair<CurrencyType, int>;

    /// Research opens once the player holds this much `Soft0`. It is not paid.
    static constexpr std::int64_t unlockCost = 8'470'000'000'000'000;

    static ResearchController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    // The tree

    /// The level of every node of the table.
    MapPtr<std::string, int> researchMap() const;
    int GetCurrentResearchLevel(const std::string& nodeID) const;
    /// The node is a root, or it or the node that it hangs from has a level.
    bool isLinked(const ResearchInfo& node) const;
    Validation<bool> UpgradeResearch(const std::string& nodeID);

    /// The product of all nodes with that effect on that target: a world's id, or "all".
    float getMultiplier(ResearchType type, const std::string& id) const;
    /// For the effects whose target is an awaken level.
    float getAwakenMultiplier(ResearchType type, int awaken) const;

    // Packages

    /// A package that was never bought has no entry.
    MapPtr<PackageKey, int> packageBoughtMap() const;
    int GetPackageBoughtCount(CurrencyType currency, int amount) const;
    void AddPackageBoughtCount(CurrencyType currency, int amount);

private:
    ResearchController();

    void reset();
    static void ProcessPostUpgradeCalculation(ResearchType type);

    std::shared_ptr<MutableMap<std::string, int>> levels;
    std::shared_ptr<MutableMap<PackageKey, int>> packagesBought;
};

}  // namespace Kestin::Orvale
