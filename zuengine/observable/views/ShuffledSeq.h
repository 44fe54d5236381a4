#pragma once

#include "zuengine/observable/views/SeqMutation.h"

#include <memory>
#include <vector>

namespace ZuEngine {

/// Where each element of a list stands in a random arrangement of it.
class ShuffledOrder {
public:
    explicit ShuffledOrder(int count);

    /// The source's index of the element at each position.
    std::vector<int> sourceIndices() const;

    // Each takes an index of the source, fails if it is out of range, and gives the element's position.
    int positionOf(int index) const;
    int insert(int index);
    int remove(int index);

private:
    int count() const { return static_cast<int>(indexList.size()); }

    std::vector<int> indexList;  // the position of each element of the source
};

/// The elements of a list in a random order that is drawn once. A new element lands anywhere; the others keep their
/// order.
template <class T>
class ShuffledSeq final : public SeqMutation<T> {
public:
    explicit ShuffledSeq(Seq<T>& source) : order(source.Count()) {
        for (const int index : order.sourceIndices())
            this->seq.add(source[index]);
        this->follow(
            source, [this](int index, const T& value) { this->seq.insert(order.insert(index), value); },
            [this](int index, const T&) { this->seq.removeAt(order.remove(index)); },
            [this](int index, const T& value, const T&) { this->seq.update(order.positionOf(index), value); });
    }

private:
    ShuffledOrder order;
};

/// `source | shuffle()`
inline auto shuffle() {
    return ViewOperator{
        []<class T>(const SeqPtr<T>& source) -> SeqPtr<T> { return std::make_shared<ShuffledSeq<T>>(*source); }};
}

}  // namespace ZuEngine
