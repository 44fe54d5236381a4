#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"

namespace Kestin::Orvale {

/// Offers an ad for the TV that stands in the current world.
class TVPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static TVPopupUIPanel& instance();

    void OnWatchButtonClicked();

private:
    TVPopupUIPanel();
};

}  // namespace Kestin::Orvale
