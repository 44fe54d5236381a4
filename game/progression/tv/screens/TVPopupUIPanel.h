#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/lists/SubUIElement.h"

namespace Kestin::Orvale {

class RewardItemElement;

/// Offers an ad for the TV that stands in the current world, and shows what the film would bring.
class TVPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static TVPopupUIPanel& instance();

    void OnWatchButtonClicked();

protected:
    void onPanelShown(const StateParamPtr& param, int prevState) override;

private:
    TVPopupUIPanel();

    SubUIElement<RewardItemElement>& offer;
};

}  // namespace Kestin::Orvale
