#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/flow/widgets/WatchAdButtonElement.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

struct WorldRecord;

/// Greets the player after an absence with what the world has earned, and offers an ad that doubles it. A doubling that
/// was watched holds until Collect, further absences adding to the sum undoubled.
class IdleSummaryUIPanel final : public AnimatedUIPanelElement {
public:
    static IdleSummaryUIPanel& instance();

    void hidePanel() override;

private:
    IdleSummaryUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    std::shared_ptr<const WorldRecord> record() const;
    void showAmount();
    void collect();
    void onClickCollect();
    void onClickDoubleCollect();
    void onClickDoubleReward();

    StateControl<CurrencyType>& currencyType = attach<StateControl<CurrencyType>>();
    ButtonElement& collectButton = attach<ButtonElement>("collectButton");
    WatchAdButtonElement& watchAdButton =
        attach<WatchAdButtonElement>("watchAdButton", [this] { onClickDoubleReward(); });
    std::string mapID;
    // The welcome-back takes one answer: once Collect is taken no ad is offered, and an ad that has been asked for
    // holds Collect until it ends, so that it pays when it runs. Both taps may come in one frame.
    bool collected = false;
    bool adShowing = false;
};

}  // namespace Kestin::Orvale
