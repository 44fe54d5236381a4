#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <vector>

namespace Kestin::Orvale {

class RewardItemElement;

/// Shows several rewards at once, each card with its name and how many came, and a button that takes them.
class GridRewardPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static GridRewardPopupUIPanel& instance();

    void inquire(const std::vector<RewardPtr>& rewards);
    void hidePanel() override;

private:
    GridRewardPopupUIPanel();

    void onHideAnimationEnd() override;

    AutoExpandingUISequence<RewardItemElement>& list;
    UIElement& lines;  // "1" to "3": how many lines of cards the box is high
};

}  // namespace Kestin::Orvale
