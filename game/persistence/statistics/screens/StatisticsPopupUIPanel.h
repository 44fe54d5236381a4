#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// A snapshot of the player's progress: account totals, and a row for each open world. It is worked out anew at every
/// showing, and watches nothing.
class StatisticsPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    struct WorldStat {
        std::string worldID;
        int totalLevelCount = 0;
        int activeLevelCount = 0;  // with an agent, whatever the floor's status
        BigIntFloat idleIncome;    // a second, before the currency's multiplier and the boosts
        float incomeFactor = 1;

        int idleLevelCount() const { return totalLevelCount - activeLevelCount; }
    };

    class WorldStatisticsUIItem final : public UIElement {
    public:
        explicit WorldStatisticsUIItem(const WorldStat& stat);
    };

    static StatisticsPopupUIPanel& instance();

    /// In the order of the world table.
    static std::vector<WorldStat> worldStats();

private:
    StatisticsPopupUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void showTotals();

    UISequence<WorldStatisticsUIItem>& worldStatList;
};

}  // namespace Kestin::Orvale
