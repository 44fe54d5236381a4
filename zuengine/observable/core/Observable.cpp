/*
 * Resolves lifetime questions through the outermost collection, so that a part shares its owner's
 * reference count, and throws the failures that the collection templates report.
 */
#include "zuengine/observable/core/Observable.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>

namespace ZuEngine {

Observable::~Observable() = default;

Observable::Pin Observable::pin() const {
    return root->weak_from_this().lock();
}

bool Observable::isBeingDestroyed() const {
    const auto self = root->weak_from_this();
    // Expiry alone is ambiguous: the weak pointer is also expired before any shared_ptr owns the
    // collection. Only then does it order as equivalent to an empty one, so handlers wrapped by
    // `pinnedDuring` still run during construction but are skipped during destruction.
    const decltype(self) neverOwned;
    return self.expired() && (neverOwned.owner_before(self) || self.owner_before(neverOwned));
}

namespace ObservableFailure {

void indexOutOfRange(int index, int count) {
    throw ArgumentOutOfRangeException(fmt::format("Index {} is out of range in a list of {}.", index, count));
}

void valueNotInList() {
    throw ArgumentOutOfRangeException("The value is not in the list.");
}

void valueNotSet() {
    throw InvalidOperationException("value not set");
}

void noCurrentElement() {
    throw InvalidOperationException("no current element");
}

void changedDuringWalk() {
    throw InvalidOperationException("The collection was changed while it was being walked.");
}

void unregistered() {
    throw InvalidOperationException("The collection has been unregistered and has no events.");
}

void absentCollection() {
    throw NullReferenceException("The collection is absent.");
}

}  // namespace ObservableFailure

}  // namespace ZuEngine
