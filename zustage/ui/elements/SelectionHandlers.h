#pragma once

#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/elements/ISelectableElement.h"

#include <concepts>
#include <memory>
#include <utility>

namespace ZuStage {

/// Keeps track of which elements of the class T are selected, and marks them. It keeps a selected element alive.
template <class T>
class ISelectionHandler {
public:
    using Element = std::shared_ptr<T>;

    virtual ~ISelectionHandler() = default;

    /// Tells whether the tap was taken.
    virtual bool select(Element element) = 0;
    /// For attached children and for `select(*this)`. An element that no shared_ptr owns must outlive its selection.
    bool select(T& element) { return select(Element(element.weak_from_this().lock(), &element)); }
    virtual void clear() = 0;

    bool hasSelected() const { return getCurrent() != nullptr; }
    /// The element selected last, or null.
    virtual Element getCurrent() const = 0;
    virtual ZuEngine::SeqPtr<Element> getSelection() const = 0;
};

/// One element at a time.
template <class T>
class SelectionToggler : public ISelectionHandler<T> {
public:
    using Element = std::shared_ptr<T>;

    /// With `allowDeselect`, selecting the selected element clears the selection.
    explicit SelectionToggler(bool allowDeselect = false) : allowDeselect(allowDeselect) {}

    using ISelectionHandler<T>::select;
    /// Null clears the selection.
    bool select(Element element) override {
        const bool again = element && element == getCurrent();
        if (again && !allowDeselect)
            return false;
        clear();
        if (element && !again) {
            currentElement->setContent(element);
            element->setIsSelected(true);
        }
        return true;
    }

    void clear() override {
        if (const Element current = getCurrent()) {
            current->setIsSelected(false);
            currentElement->unSet();
        }
    }

    Element getCurrent() const override { return currentElement->tryGetContent().value_or(nullptr); }
    ZuEngine::SeqPtr<Element> getSelection() const override { return currentElement; }

private:
    std::shared_ptr<ZuEngine::MutableSingleSeq<Element>> currentElement = ZuEngine::MutableSingleSeq<Element>::create();
    bool allowDeselect;
};

/// Several elements up to a maximum, in the order of their selection. Selecting one again deselects it.
template <class T>
class SelectionList : public ISelectionHandler<T> {
public:
    using Element = std::shared_ptr<T>;

    explicit SelectionList(int maxElement) : maxElement_(maxElement) {}

    using ISelectionHandler<T>::select;
    bool select(Element element) override {
        if (!element)
            throw ZuEngine::ArgumentNullException();
        if (element->isSelected()) {
            if (selectedElements->indexOf(element) < 0) {
                ZuEngine::LogUtil::logError("Unexpected Selection Case Detected");
                return false;
            }
            deselect(element);
            return true;
        }
        if (Count() >= maxElement())
            return false;
        element->setIsSelected(true);
        selectedElements->add(std::move(element));
        return true;
    }

    void clear() override {
        for (const Element& element : selectedElements->toList())
            element->setIsSelected(false);
        selectedElements->clear();
    }

    Element getCurrent() const override { return Count() > 0 ? selectedElements->at(Count() - 1) : nullptr; }
    ZuEngine::SeqPtr<Element> getSelection() const override { return selectedElements; }

    int Count() const { return selectedElements->Count(); }
    int maxElement() const { return maxElement_; }
    bool isFull() const { return Count() == maxElement(); }

protected:
    void deselect(const Element& element) {
        element->setIsSelected(false);
        selectedElements->remove(element);
    }

    std::shared_ptr<ZuEngine::MutableSeq<Element>> selectedElements = ZuEngine::MutableSeq<Element>::create();
    int maxElement_;
};

/// A selection list whose maximum changes.
template <class T>
class FlexibleSelectionList : public SelectionList<T> {
public:
    explicit FlexibleSelectionList(int max = 0) : SelectionList<T>(max) {}

    /// Deselects the latest elements until the rest fit.
    void updateMax(int max) {
        this->maxElement_ = max;
        while (this->Count() > max && this->hasSelected())
            this->deselect(this->getCurrent());
    }
};

/// Selects nothing.
template <class T>
class NullSelectionHandler : public ISelectionHandler<T> {
public:
    using Element = std::shared_ptr<T>;

    using ISelectionHandler<T>::select;
    bool select(Element) override { return false; }
    void clear() override {}
    Element getCurrent() const override { return nullptr; }
    ZuEngine::SeqPtr<Element> getSelection() const override { return ZuEngine::MutableSeq<Element>::create(); }
};

}  // namespace ZuStage
