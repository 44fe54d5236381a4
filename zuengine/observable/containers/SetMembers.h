#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/core/Seq.h"

#include <unordered_set>

namespace ZuEngine {

/// The membership index of a Set, which refuses a repeated addition and the removal of a stranger.
template <class T>
class SetMembers {
public:
    bool contains(const T& value) const { return members.contains(value); }

    void add(const T& value) {
        if (!members.insert(value).second)
            throw ArgumentException(formatText("Value already exist in set: {0}", value));
    }

    void remove(const T& value) {
        if (members.erase(value) == 0)
            throw KeyNotFoundException(formatText("Value not found in set: {0}", value));
    }

    void clear() { members.clear(); }

    void assign(const Seq<T>& values) {
        members.clear();
        members.insert(values.begin(), values.end());
    }

private:
    std::unordered_set<T, Hash<T>, Equality<T>> members;
};

}  // namespace ZuEngine
