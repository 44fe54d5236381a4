#pragma once

#include "zuengine/observable/views/SlicedSeq.h"
#include "zustage/ui/lists/UISequence.h"

#include <memory>
#include <utility>

namespace ZuStage {

/// Shows only the beginning of a long list, and more of it as the player scrolls. `sequence` is the part shown.
template <class T>
class ExpandingUISequence : public UISequence<T> {
public:
    using Element = std::shared_ptr<T>;

    using UISequence<T>::setSequence;
    void setSequence(ZuEngine::SeqPtr<Element> seq) override {
        slicedSeq = seq | ZuEngine::slice(0, initialSize);
        baseSequence_ = std::move(seq);
        UISequence<T>::setSequence(slicedSeq);
    }

    const ZuEngine::SeqPtr<Element>& baseSequence() const { return baseSequence_; }
    int slicedCount() const { return slicedSeq ? slicedSeq->Count() : 0; }

protected:
    explicit ExpandingUISequence(int initialSize = 0) : initialSize(initialSize) {}

    /// For the present list and those to come.
    void setInitialSize(int size) {
        initialSize = size;
        if (const auto window = slicedSeq)
            window->setRange(0, size);
    }
    void expandBy(int rows) {
        if (const auto window = slicedSeq; window && window->size() < window->max())
            window->expandBy(rows);
    }

private:
    int initialSize;
    std::shared_ptr<ZuEngine::SlicedSeq<Element>> slicedSeq;
    ZuEngine::SeqPtr<Element> baseSequence_;
};

/// Begins with two pages of rows and grows by one. It shows nothing until a scroll callback binder reports how many
/// rows make a page.
template <class T>
class AutoExpandingUISequence : public ExpandingUISequence<T> {
public:
    AutoExpandingUISequence() {
        this->setCallback(BinderProperty::scrollGetItemCountCallback,
                          [this](int itemsPerPage) { this->setInitialSize(2 * itemsPerPage); });
        this->setCallback(BinderProperty::scrollExpandCallback,
                          [this](int itemsPerPage) { this->expandBy(itemsPerPage); });
    }
};

/// Begins with a fixed number of rows and grows by another.
template <class T>
class FixedExpandingUISequence : public ExpandingUISequence<T> {
public:
    FixedExpandingUISequence(int initialSize, int expandSize) : ExpandingUISequence<T>(initialSize) {
        this->setCallback(BinderProperty::scrollExpandCallback, [this, expandSize] { this->expandBy(expandSize); });
    }
};

}  // namespace ZuStage
