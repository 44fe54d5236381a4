#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"

#include <string>

namespace Kestin::Orvale {

/// The figures of one floor: its enemy with health, reward, respawn time and count, and the multiplier of the floor's
/// agent. It is filled once for each show.
class FarmDetailUIPanel final : public AnimatedUIPanelElement {
public:
    static FarmDetailUIPanel& instance();

    void updateFloorStatus(const std::string& mapID, int floor);

private:
    FarmDetailUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onHideAnimationEnd() override;

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    UISkeletonModelElement& model = attach<UISkeletonModelElement>();
};

}  // namespace Kestin::Orvale
