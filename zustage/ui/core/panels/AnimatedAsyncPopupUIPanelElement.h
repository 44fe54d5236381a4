#pragma once

#include "zustage/ui/core/panels/AsyncPopupPanelElement.h"
#include "zustage/ui/core/panels/PanelAnimation.h"

#include <optional>
#include <string>
#include <utility>

namespace ZuStage {

/// An asking popup that delivers its answer when the hide tween has ended. Until then a later answer replaces it.
template <class T, class R>
class AnimatedAsyncPopupUIPanelElement : public AsyncPopupPanelElement<T, R>, public PanelAnimation {
    using Base = AsyncPopupPanelElement<T, R>;
    using typename Base::Answer;

protected:
    AnimatedAsyncPopupUIPanelElement() : PanelAnimation(static_cast<UIElement&>(*this)) {}

    void hideAndResolve(R result) override { hideWith(Answer::success(std::move(result))); }
    void hideAndReject(const std::string& message) override { hideWith(Base::refusal(message)); }

    /// The input goes off at once, and the hide tween starts after `delay` seconds.
    void delayedHideAndResolve(float delay, R result) { holdFor(delay, Answer::success(std::move(result))); }
    void delayedHideAndReject(float delay, const std::string& message) { holdFor(delay, Base::refusal(message)); }

    /// Starts the hide tween for an answer.
    virtual void onHidePanel() { playHide(); }

    void onPanelShown(const StateParamPtr& param, int prevState) override {
        Base::onPanelShown(param, prevState);
        if (!EnquiryParam::marks(param) || prevState >= 0)
            playShow();
    }

private:
    /// A popup whose template has not arrived, or could not be loaded, has no tween to play: it answers at once.
    void hideWith(Answer answer) {
        hold(std::move(answer));
        if (this->templateLoaded())
            onHidePanel();
        else
            finishHide();
    }

    void hold(Answer answer) {
        hideDelay.dispatch();
        canvasGroup.setInteractable(false);
        pendingAnswer = std::move(answer);
    }

    void holdFor(float delay, Answer answer) {
        if (!this->templateLoaded())
            return hideWith(std::move(answer));
        hold(std::move(answer));
        hideDelay = schedule(delay, [this] { onHidePanel(); });
    }

    void withhold(bool showing) override { this->withholdUnlessAsked(showing); }

    void finishHide() override {
        hideDelay.dispatch();
        const auto answer = std::exchange(pendingAnswer, std::nullopt);
        if (!answer)
            return;
        const auto answered = this->moveOn();
        if (this->current && !pendingAnswer)
            playShow();
        Base::settle(answered, *answer);
    }

    /// An answer that is on its way belongs to the enquiry that it was given for.
    void suspendCurrent() override {
        while (const auto answer = std::exchange(pendingAnswer, std::nullopt)) {
            hideDelay.dispatch();
            Base::settle(this->moveOn(), *answer);
        }
        Base::suspendCurrent();
    }

    std::optional<Answer> pendingAnswer;
    ZuEngine::TaskCancelAction hideDelay;
};

}  // namespace ZuStage
