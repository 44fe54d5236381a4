#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"

namespace Kestin::Orvale {

/// Asks before a precious cost is paid. It pays nothing itself.
class ConfirmSpendingPopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<CostPtr, bool> {
public:
    static ConfirmSpendingPopupUIPanel& instance();

    /// True at once for a cost that needs no confirmation.
    Future<bool> inquire(const CostPtr& cost);
    void hidePanel() override { hideAndResolve(false); }

private:
    ConfirmSpendingPopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const CostPtr& cost) override;
};

}  // namespace Kestin::Orvale
