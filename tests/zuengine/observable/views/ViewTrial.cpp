/*
 * Makes the random sources of a trial and the changes that act on them. Each factory creates an
 * empty container and hands `addSource` a closure that performs one random change within the
 * limits. That closure fills the container at first and is then kept among the trial's changes.
 * All draws come from the trial's one generator, so a seed fixes the whole run and an added or
 * moved draw alters what follows it.
 */
#include "ViewTrial.h"

#include <algorithm>

using namespace ZuEngine;

namespace Testing {

std::shared_ptr<MutableSeq<int>> ViewTrial::seq(Limits limits) {
    const auto source = MutableSeq<int>::create();
    addSource(source, [=, this] {
        // Of 40 rolls, 0 to 16 insert, 17 to 28 update, 29 to 38 remove one element and 39 clears.
        // Without removals, all from 17 up update. On an empty list they do nothing.
        const int count = source->Count(), roll = draw(0, 39);
        const std::optional<int> value = drawValue(limits, source->toList());
        if (roll < 17) {
            if (value && count < limits.longest)
                source->insert(limits.onlyAtTheEnd ? count : draw(0, count), *value);
        } else if (count > 0) {
            const int index = draw(0, count - 1);
            // If a distinct list already holds the drawn value, the element is replaced by itself,
            // which keeps the list free of repetitions.
            if (roll < 29 || !limits.removals)
                source->update(index, value.value_or(source->at(index)));
            else if (roll < 39)
                source->removeAt(limits.onlyAtTheEnd ? count - 1 : index);
            else
                source->clear();
        }
    });
    return source;
}

std::shared_ptr<MutableSeq<bool>> ViewTrial::flags() {
    const auto source = MutableSeq<bool>::create();
    addSource(source, [=, this] {
        // An index past the end appends, so the list never exceeds four flags. With two flags, 2
        // and 3 append, while 0 and 1 rewrite a flag or shorten the list.
        const int index = draw(0, 3);  // few enough that all of them are often alike
        if (index >= source->Count())
            source->add(draw(0, 1) == 1);
        else if (draw(0, 1) == 1)
            source->update(index, draw(0, 1) == 1);
        else
            source->clearUntilRemaining(index);
    });
    return source;
}

std::shared_ptr<MutableSingleSeq<int>> ViewTrial::single(Limits limits) {
    const auto source = MutableSingleSeq<int>::create();
    addSource(source, [=, this] {
        if (limits.removals && draw(0, 3) == 0)
            source->unSet();
        else
            source->setContent(draw(limits.lowest, limits.highest));
    });
    return source;
}

std::shared_ptr<ObservableSet<int>> ViewTrial::set(Limits limits) {
    const auto source = ObservableSet<int>::create();
    addSource(source, [=, this] {
        const int value = draw(limits.lowest, limits.highest);
        if (!source->contains(value) && source->Count() < limits.longest)
            source->add(value);
        else if (source->contains(value) && limits.removals)
            source->remove(value);
    });
    return source;
}

std::shared_ptr<MutableMap<int, int>> ViewTrial::map(Limits limits) {
    const auto source = MutableMap<int, int>::create();
    addSource(source, [=, this] {
        // The range of keys alone bounds the map's size: a first key of 0 and a length of 5 allow
        // keys 0 to 4.
        const int key = limits.firstKey + draw(0, limits.longest - 1), roll = draw(0, 39);
        if (roll < 25 || !limits.removals) {
            // For distinct values, a drawn value that any key holds skips the write, even if it is
            // this key's own.
            if (const auto value = drawValue(limits, source->Values().toList()))
                source->upsert(key, *value);
        } else if (roll == 39) {
            source->clear();
        } else if (source->ContainsKey(key)) {
            source->remove(key);
        }
    });
    return source;
}

std::optional<int> ViewTrial::drawValue(const Limits& limits, const Ints& held) {
    const int value = draw(limits.lowest, limits.highest);
    return limits.distinct && std::ranges::count(held, value) > 0 ? std::nullopt : std::optional(value);
}

void ViewTrial::addSource(std::shared_ptr<Observable> source, std::function<void()> change) {
    // Applies 0, 6, 12 or 18 changes before a view can exist, so views get built on empty sources
    // as well as on filled ones.
    for (int left = draw(0, 3) * 6; left > 0; --left)
        change();
    // Kept weakly here; the stored change holds the source strongly until the trial ends. The
    // closures also capture the trial's address, so it must stay where it is.
    sources.push_back(source);
    alsoChange(std::move(change));
}

ViewTrial::IntMap entriesWhere(const MapPtr<int, int>& source, const std::function<bool(int, int)>& filter) {
    ViewTrial::IntMap entries(source->begin(), source->end());
    std::erase_if(entries, [&](const auto& entry) { return !filter(entry.first, entry.second); });
    return entries;
}

}  // namespace Testing
