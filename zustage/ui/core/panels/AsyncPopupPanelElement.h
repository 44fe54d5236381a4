#pragma once

#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

/// Marks a show that goes on to the next enquiry of a popup that is already open.
struct EnquiryParam : StateParamOf<EnquiryParam> {
    explicit EnquiryParam(bool showingNextEnquiry = true) : showingNextEnquiry(showingNextEnquiry) {}

    static bool marks(const StateParamPtr& param) {
        const auto* enquiry = dynamic_cast<const EnquiryParam*>(param.get());
        return enquiry && enquiry->showingNextEnquiry;
    }

    bool showingNextEnquiry;
};

/// A popup that shows a T and answers with an R. A newer enquiry takes the popup over, and the older one comes back
/// once that is answered. An answer's continuations run after the popup has moved on.
template <class T, class R>
class AsyncPopupPanelElement : public PopupPanelElement {
public:
    using Param = EnquiryParam;

    /// Fails the current enquiry.
    void hidePanel() override { hideAndReject("Forced Clean Up"); }

protected:
    struct Enquiry {
        T data;
        ZuEngine::Promise<R> promise;

        bool isCompleted() const { return promise.isCompleted(); }
    };
    using EnquiryPtr = std::shared_ptr<const Enquiry>;
    using Answer = ZuEngine::Validation<R>;

    /// The answer of the items that `abortRemaining` drops.
    struct IfAborted {
        R abortResult;
    };

    AsyncPopupPanelElement() = default;

    virtual void onClickClose() = 0;
    /// Fills the popup's elements. Runs after `showPanel`, and so before or after `onPanelShown`.
    virtual void setData(const T& data) = 0;
    /// Before every answer.
    virtual void cleanUp() {}

    // Asking

    ZuEngine::Future<R> enquire(T data) {
        suspendCurrent();
        const auto answer = push(std::move(data));
        showTop(nullptr);
        return answer;
    }

    /// Shows the items from the last to the first, and answers in list order; `reversed` turns both around.
    ZuEngine::Future<std::vector<R>> enquire(std::vector<T> data, bool reversed) {
        if (reversed)
            std::ranges::reverse(data);
        return enquireEach(std::move(data), std::identity());
    }

    ZuEngine::Future<std::vector<R>> enquire(std::vector<T> data, IfAborted ifAborted) {
        return enquireEach(std::move(data), [&](const ZuEngine::Future<R>& answer) {
            return answer.template recoverWithException<ZuEngine::FutureAbortedException>(
                [result = ifAborted.abortResult] { return ZuEngine::Futures::success(result); });
        });
    }

    /// The enquiries that wait behind the current one.
    int enquiryCount() const { return static_cast<int>(enquiries.size()); }
    /// Null while the popup is idle.
    EnquiryPtr currentEnquiry() const { return current; }
    T currentData() const {
        if (!current)
            throw ZuEngine::NullReferenceException("The popup has no enquiry.");
        return current->data;
    }

    // Answering

    virtual void hideAndResolve(R result) { settle(moveOn(), Answer::success(std::move(result))); }
    virtual void hideAndReject(const std::string& message) { settle(moveOn(), refusal(message)); }

    /// Aborts the waiting enquiries, showing each to `action` first. The current one stays.
    void abortRemaining(const std::function<void(const T&)>& action = nullptr) {
        while (!enquiries.empty()) {
            const EnquiryPtr aborted = pop();
            if (action)
                action(aborted->data);
            aborted->promise.reject(ZuEngine::FutureAbortedException::Shared());
        }
    }

    void onPanelShown(const StateParamPtr& param, int prevState) override {
        if (!Param::marks(param))
            PopupPanelElement::onPanelShown(param, prevState);
    }
    /// A clear of the popups aborts the enquiries that wait behind the one it hides, which would otherwise come back
    /// after it, with the popup off the stack and out of the back key's reach.
    void dropWaiting() override { abortRemaining(); }
    /// The real hide, once no enquiry is left.
    virtual void hidePanel_() { PopupPanelElement::hidePanel(); }

    ButtonElement& closeButton = attach<ButtonElement>("closeButton", [this] { onClickClose(); });

private:
    template <class, class>
    friend class AnimatedAsyncPopupUIPanelElement;

    static Answer refusal(const std::string& message) {
        return Answer::failure(std::make_exception_ptr(ZuEngine::Exception(message)));
    }
    static void settle(const EnquiryPtr& enquiry, const Answer& answer) {
        if (enquiry)
            enquiry->promise.completeWith(answer);
    }

    /// Makes room for a new enquiry.
    virtual void suspendCurrent() {
        if (EnquiryPtr open = std::exchange(current, nullptr); open && !open->isCompleted())
            enquiries.push_back(std::move(open));
    }

    template <class Adapt>
    ZuEngine::Future<std::vector<R>> enquireEach(std::vector<T> data, Adapt adapt) {
        suspendCurrent();
        std::vector<ZuEngine::Future<R>> answers;
        for (auto&& item : data)
            answers.push_back(adapt(push(std::move(item))));
        showTop(nullptr);
        return ZuEngine::Futures::sequence(answers);
    }

    ZuEngine::Future<R> push(T data) {
        enquiries.push_back(std::make_shared<const Enquiry>(Enquiry{std::move(data), {}}));
        return enquiries.back()->promise.future();
    }

    EnquiryPtr pop() {
        if (enquiries.empty())
            throw ZuEngine::InvalidOperationException("The popup has nothing to show.");
        EnquiryPtr top = std::move(enquiries.back());
        enquiries.pop_back();
        return top;
    }

    void showTop(StateParamPtr param) {
        const EnquiryPtr shown = current = pop();
        showPanel(std::move(param));
        setData(shown->data);
    }

    /// Shows the next enquiry or hides the popup, and returns the enquiry that is left to be answered.
    EnquiryPtr moveOn() {
        cleanUp();
        EnquiryPtr answered = std::exchange(current, nullptr);
        if (enquiries.empty())
            hidePanel_();
        else
            showTop(std::make_shared<Param>());
        return answered;
    }

    std::vector<EnquiryPtr> enquiries;  // the next to show is last
    EnquiryPtr current;
};

}  // namespace ZuStage
