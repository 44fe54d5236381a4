#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

/// Searches of a `std::list`. A node is an iterator, and "no node" is the list's `end()` in either direction. A search
/// from a node tests that node first.
namespace ZuEngine::LinkedListExtension {

template <class List, class Node, class Predicate>
Node nextWhere(List& self, Node start, Predicate predicate) {
    return std::ranges::find_if(start, self.end(), std::ref(predicate));
}

template <class List, class Node, class Predicate>
Node previousWhere(List& self, Node start, Predicate predicate) {
    while (start != self.end() && !std::invoke(predicate, *start))
        start = start == self.begin() ? Node(self.end()) : std::prev(start);
    return start;
}

template <class List, class Predicate>
auto firstWhere(List& self, Predicate predicate) {
    return nextWhere(self, self.begin(), std::move(predicate));
}

template <class List, class Predicate>
auto lastWhere(List& self, Predicate predicate) {
    return previousWhere(self, self.empty() ? self.end() : std::prev(self.end()), std::move(predicate));
}

}  // namespace ZuEngine::LinkedListExtension
