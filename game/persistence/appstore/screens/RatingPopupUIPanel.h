#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>

namespace Kestin::Orvale {

/// Asks for one to five stars. Five lead to the store's review and a thank-you page, whose OK gives one income boost
/// the first time; anything less, or "later", just closes it.
class RatingPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    enum class UIState : std::uint8_t { normal, thanks };
    BOOST_DESCRIBE_NESTED_ENUM(UIState, normal, thanks)

    static constexpr int starCount = 5;

    static RatingPopupUIPanel& instance();

    /// Shows it if the rules allow it now. `closeBeneath` is the close of the window beneath it, which would stand
    /// above that of the reward that the thanks bring: it is hidden while the reward is up.
    void inquire(ButtonElement* closeBeneath = nullptr);

    /// From 0; -1 is none.
    void SetRatingStar(int rating);
    void ClearRating() { SetRatingStar(-1); }
    void OnSubmit(bool confirm);
    void OnClickedOK();
    void hidePanel() override;

private:
    using Star = StateButtonElement<ActiveInactiveState>;

    RatingPopupUIPanel();

    ButtonElement* closeBeneath = nullptr;  // until the popup hides

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    int activeStars() const;

    StateControl<UIState>& state = attach<StateControl<UIState>>();
    ButtonElement& confirmButton = attach<ButtonElement>("confirmButton", [this] { OnSubmit(true); });
    ButtonElement& laterButton = attach<ButtonElement>("laterButton", [this] { OnSubmit(false); });
    ButtonElement& okButton = attach<ButtonElement>("okButton", [this] { OnClickedOK(); });
    AutoPlayTweenElement& shiningTween = attach<AutoPlayTweenElement>("shine", "shine", true);
    std::shared_ptr<MutableSeq<std::shared_ptr<Star>>> starSeq;
    UISequence<Star>* starList = nullptr;
};

}  // namespace Kestin::Orvale
