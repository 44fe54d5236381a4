#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

class Observable;

/// Makes a collection a member of another: whoever holds the part, or listens to it, holds the whole.
struct PartOf {
    const Observable& whole;
};

/// The root of every observable collection and view, which looks after their lifetime. All of them are used on the
/// main thread only.
class Observable : public std::enable_shared_from_this<Observable> {
public:
    /// Keeps a collection alive.
    using Pin = std::shared_ptr<const void>;

    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable();

    /// Drops all listeners for good; a view also stops following its sources. The content stays readable.
    virtual void unregister() = 0;

    /// Any listener may drop the last reference to a collection, so code that goes on after an announcement holds a
    /// pin. It is empty while the collection is being constructed or destroyed.
    Pin pin() const;

    /// A pointer to a member of this collection that keeps the collection alive.
    template <class Part>
    std::shared_ptr<Part> share(Part& part) const {
        return {pin(), &part};
    }

protected:
    Observable() = default;
    explicit Observable(PartOf owner) : root(owner.whole.root) {}

    /// This collection, or the outermost one that it is a part of.
    const Observable& outermost() const { return *root; }

    /// Wraps a handler that uses this collection, so that the collection outlives each call. Null stays null.
    template <class... Args>
    std::function<void(Args...)> pinnedDuring(std::function<void(Args...)> handler) const {
        if (!handler)
            return nullptr;
        return [this, handler = std::move(handler)](Args... args) {
            if (const Pin alive = pin(); alive || !isBeingDestroyed())
                handler(args...);
        };
    }

private:
    bool isBeingDestroyed() const;

    const Observable* root = this;
};

// The failures that the collections share, kept out of their templates.
namespace ObservableFailure {

[[noreturn]] void indexOutOfRange(int index, int count);
[[noreturn]] void valueNotInList();
[[noreturn]] void valueNotSet();
[[noreturn]] void noCurrentElement();
[[noreturn]] void changedDuringWalk();
[[noreturn]] void unregistered();
[[noreturn]] void absentCollection();

}  // namespace ObservableFailure

}  // namespace ZuEngine
