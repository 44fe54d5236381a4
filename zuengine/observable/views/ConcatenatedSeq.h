#pragma once

#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/views/Casts.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine {

/// Several lists, one after another. It keeps no elements: reads go to the parts.
template <class T>
class ConcatenatedSeq : public AnnouncingView<Seq<T>> {
public:
    explicit ConcatenatedSeq(std::vector<SeqPtr<T>> parts) { initialize(std::move(parts)); }

    void unregister() override {
        const auto alive = this->pin();
        regGroup.unregister();
        AnnouncingView<Seq<T>>::unregister();
    }

    int Count() const final { return getStartingIndex(partCount()); }

    T at(int index) const final {
        if (index < 0)
            ObservableFailure::indexOutOfRange(index, Count());
        for (const SeqPtr<T>& part : seqs) {
            const int count = part->Count();
            if (index < count)
                return part->at(index);
            index -= count;
        }
        throw IndexOutOfRangeException("idx is greater than count: " + std::to_string(Count()));
    }

    [[noreturn]] void failPastTheEnd() const final { throw IndexOutOfRangeException("No More Element Here"); }

    unsigned version() const final {
        unsigned sum = formerVersions;
        for (const SeqPtr<T>& part : seqs)
            sum += part->version();
        return sum;
    }

protected:
    /// Takes a new list of parts, without a word to the listeners.
    void initialize(std::vector<SeqPtr<T>> parts) {
        for (const SeqPtr<T>& part : parts)
            requireSource(part);
        formerVersions = version() + 1;
        seqs = std::move(parts);
        regGroup.unregister();
        for (int part = 0; part < partCount(); ++part) {
            regGroup.addRegistration(this->subscribeTo(
                *seqs[part],
                [this, part](int index, const T& value) { this->events.onAdd(getStartingIndex(part) + index, value); },
                [this, part](int index, const T& old) { this->events.onRemove(getStartingIndex(part) + index, old); },
                [this, part](int index, const T& value, const T& old) {
                    this->events.onUpdate(getStartingIndex(part) + index, value, old);
                }));
        }
    }

    /// The number of elements before a part. It fails on the stale index that a nested change can deliver.
    int getStartingIndex(int part) const {
        if (part < 0 || part > partCount())
            ObservableFailure::indexOutOfRange(part, partCount());
        int start = 0;
        for (int before = 0; before < part; ++before)
            start += seqs[before]->Count();
        return start;
    }

private:
    int partCount() const { return static_cast<int>(seqs.size()); }

    std::vector<SeqPtr<T>> seqs;
    RegistrationGroup regGroup;
    unsigned formerVersions = 0;  // keeps the version rising when parts leave
};

/// The concatenation of a live list of lists. When a part comes or goes, its elements are announced one by one, but
/// reads show the whole change from the first announcement on.
template <class T>
class FlattenedSeq final : public ConcatenatedSeq<T> {
public:
    template <class Part>
    explicit FlattenedSeq(Seq<Part>& outer) : ConcatenatedSeq<T>({outer.begin(), outer.end()}) {
        this->follow(
            outer, [this, &outer](int index, const Part& part) { announceArrival(takeParts(outer, index), *part); },
            [this, &outer](int index, const Part& old) { announceDeparture(takeParts(outer, index), *old); },
            [this, &outer](int index, const Part& part, const Part& old) {
                const int start = takeParts(outer, index);
                announceDeparture(start, *old);
                announceArrival(start, *part);
            });
    }

private:
    /// Gives the position at which the changed part starts.
    template <class Part>
    int takeParts(const Seq<Part>& outer, int changed) {
        this->initialize({outer.begin(), outer.end()});
        return this->getStartingIndex(changed);
    }

    void announceArrival(int position, const Seq<T>& part) {
        for (const T& element : part.toList())
            this->events.onAdd(position++, element);
    }

    void announceDeparture(int start, const Seq<T>& part) {
        const std::vector<T> elements = part.toList();
        for (int index = static_cast<int>(elements.size()) - 1; index >= 0; --index)
            this->events.onRemove(start + index, elements[index]);
    }
};

/// `first | join(second, third...)`, as a list of the elements' common type. Where they share only a base class, cast
/// one of the lists to it first.
template <class... Lists>
auto join(std::shared_ptr<Lists>... others) {
    return ViewOperator{[others...]<class T>(const SeqPtr<T>& source) {
        using Common = std::common_type_t<T, typename Lists::value_type...>;
        return SeqPtr<Common>(std::make_shared<ConcatenatedSeq<Common>>(
            std::vector<SeqPtr<Common>>{widenedTo<Common>(source), widenedTo<Common>(others)...}));
    }};
}

/// `first | join(others)`, for any number of lists.
template <class T>
auto join(std::vector<SeqPtr<T>> others) {
    return ViewOperator{[others]<class First>(const SeqPtr<First>& source) -> SeqPtr<T> {
        std::vector<SeqPtr<T>> parts = others;
        parts.insert(parts.begin(), widenedTo<T>(source));
        return std::make_shared<ConcatenatedSeq<T>>(std::move(parts));
    }};
}

/// `source | prepend(element)`: the element always comes first.
template <class Element>
auto prepend(Element element) {
    return ViewOperator{
        [element]<class T>(const SeqPtr<T>& source) { return MutableSingleSeq<T>::create(element) | join(source); }};
}

/// `source | append(element)`: the element always comes last.
template <class Element>
auto append(Element element) {
    return ViewOperator{
        [element]<class T>(const SeqPtr<T>& source) { return source | join(MutableSingleSeq<T>::create(element)); }};
}

/// `lists | flatten()`
inline auto flatten() {
    return ViewOperator{
        []<class List>(const SeqPtr<std::shared_ptr<List>>& outer) -> SeqPtr<typename List::value_type> {
            return std::make_shared<FlattenedSeq<typename List::value_type>>(*outer);
        }};
}

}  // namespace ZuEngine
