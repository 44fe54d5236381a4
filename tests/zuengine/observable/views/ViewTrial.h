#pragma once

// The frame of the tests that every view goes through. A row makes sources, builds a view on them and says how to
// compute the same from scratch:
//
//     VIEW_CASES(Filter, {"even", [](ViewTrial& trial) {
//         const auto source = trial.seq();
//         trial.expect(source | filterBy(isEven), [=] { return where(source, isEven); });
//     }});
//
// RandomChangesTest.cpp then changes the sources at random, compares the view, and a copy kept only by the view's
// events, with that result after every change, and checks that the chain lives and dies with its last registration.

#include "zuengine/events/Registration.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/containers/ObservableSet.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Testing {

/// What a random source may hold and do.
struct Limits {
    int lowest = 0;  // of the values
    int highest = 19;
    int longest = 12;  // a map's keys count up from firstKey
    int firstKey = 0;
    bool distinct = false;  // no value is held twice
    bool removals = true;
    bool onlyAtTheEnd = false;  // a list grows and shrinks nowhere else
};

enum class Order { Exact, Any };

class ViewTrial {
public:
    using Ints = std::vector<int>;
    using IntMap = std::map<int, int>;

    explicit ViewTrial(unsigned seed) : random(seed) {}

    // Sources. Each starts with a random content.

    std::shared_ptr<ZuEngine::MutableSeq<int>> seq(Limits limits = {});
    std::shared_ptr<ZuEngine::MutableSeq<bool>> flags();
    std::shared_ptr<ZuEngine::MutableSingleSeq<int>> single(Limits limits = {});
    std::shared_ptr<ZuEngine::ObservableSet<int>> set(Limits limits = {});
    std::shared_ptr<ZuEngine::MutableMap<int, int>> map(Limits limits = {});

    /// Adds a random change of the row's own, for other kinds of source or for a view's parameters. It must not hold a
    /// view strongly.
    void alsoChange(std::function<void()> change) { changes.push_back(std::move(change)); }
    int draw(int lowest, int highest) { return lowest + static_cast<int>(random() % (highest - lowest + 1)); }

    // Expectations. `fromScratch` may hold the sources, but not the view.

    /// For a list, a set or a single value; `fromScratch` gives a vector.
    template <class View, class FromScratch>
    void expect(std::shared_ptr<View> view, FromScratch fromScratch, Order order = Order::Exact) {
        expectSeq<typename View::value_type>(std::move(view), fromScratch, order);
    }

    /// For a single value; `fromScratch` gives the value or an optional.
    template <class View, class FromScratch>
    void expectValue(std::shared_ptr<View> view, FromScratch fromScratch) {
        using T = typename View::value_type;
        expect(std::move(view), [fromScratch] {
            const std::optional<T> value = fromScratch();
            return value ? std::vector<T>{*value} : std::vector<T>{};
        });
    }

    /// For a map; `fromScratch` gives a std::map.
    template <class View, class FromScratch>
    void expectMap(std::shared_ptr<View> view, FromScratch fromScratch) {
        expectEntries<typename View::key_type, typename View::mapped_type>(std::move(view), fromScratch);
    }

    /// For anything else, such as the members of a group: `check` gets the view after every change.
    template <class View, class Check>
    void expectThat(std::shared_ptr<View> view, Check check) {
        View& watched = *view;
        subjects.push_back({std::move(view), [&watched, check] { check(watched); },
                            [&watched](std::function<void()> heard) { return watched.onAnyChange(std::move(heard)); }});
    }

    // For the tests themselves

    struct Subject {
        std::shared_ptr<ZuEngine::Observable> view;
        std::function<void()> check;
        std::function<ZuEngine::Registration(std::function<void()>)> listen;
        ZuEngine::Registration replicaFeed;
    };

    void changeASource() { changes[draw(0, static_cast<int>(changes.size()) - 1)](); }

    std::vector<Subject> subjects;
    std::vector<std::weak_ptr<ZuEngine::Observable>> sources;

private:
    template <class T>
    void expectSeq(ZuEngine::SeqPtr<T> view, std::function<std::vector<T>()> fromScratch, Order order) {
        const auto replica = ZuEngine::MutableSeq<T>::create(view);
        auto feed = view->register_([replica](int index, const T& value) { replica->insert(index, value); },
                                    [replica](int index, const T& old) {
                                        EXPECT_EQ(old, replica->at(index));
                                        replica->removeAt(index);
                                    },
                                    [replica](int index, const T& value, const T& old) {
                                        EXPECT_EQ(old, replica->at(index));
                                        replica->update(index, value);
                                    });
        expectThat(std::move(view), [=](const ZuEngine::Seq<T>& seq) {
            const std::vector<T> content = seq.toList(), expected = fromScratch();
            if (order == Order::Exact || !std::ranges::is_permutation(content, expected)) {
                EXPECT_EQ(content, expected);
            }
            EXPECT_EQ(replica->toList(), content) << "as told by the events";
        });
        subjects.back().replicaFeed = std::move(feed);
    }

    template <class K, class V>
    void expectEntries(ZuEngine::MapPtr<K, V> view, std::function<std::map<K, V>()> fromScratch) {
        const auto replica = ZuEngine::MutableMap<K, V>::create(view);
        auto feed = view->register_([replica](const K& key, const V& value) { replica->add(key, value); },
                                    [replica](const K& key, const V& old) {
                                        EXPECT_EQ(old, replica->at(key));
                                        replica->remove(key);
                                    },
                                    [replica](const K& key, const V& value, const V& old) {
                                        EXPECT_EQ(old, replica->at(key));
                                        replica->update(key, value);
                                    });
        expectThat(std::move(view), [=](ZuEngine::Map<K, V>& map) {
            const std::map<K, V> expected = fromScratch();
            EXPECT_EQ((std::map<K, V>(map.begin(), map.end())), expected);
            EXPECT_EQ((std::map<K, V>(replica->begin(), replica->end())), expected) << "as told by the events";
            EXPECT_EQ(map.Count(), std::ssize(expected));
            std::vector<V> values;
            for (const auto& [key, value] : expected) {
                EXPECT_EQ(map.TryGetValue(key), value);
                values.push_back(value);
            }
            EXPECT_TRUE(std::ranges::is_permutation(map.values()->toList(), values));
        });
        subjects.back().replicaFeed = std::move(feed);
    }

    /// A value within the limits; none if they ask for distinct values and the drawn one is `held`.
    std::optional<int> drawValue(const Limits& limits, const Ints& held);
    void addSource(std::shared_ptr<ZuEngine::Observable> source, std::function<void()> change);

    std::mt19937 random;
    std::vector<std::function<void()>> changes;
};

struct ViewCase {
    std::string name;
    std::function<void(ViewTrial&)> build;

    friend void PrintTo(const ViewCase& row, std::ostream* out) { *out << row.name; }
};

class EveryView : public testing::TestWithParam<ViewCase> {};

/// The elements of a list that pass, for results computed from scratch.
template <class Source, class Filter>
auto where(const std::shared_ptr<Source>& source, Filter filter) {
    auto elements = source->toList();
    std::erase_if(elements, std::not_fn(filter));
    return elements;
}

/// The entries of a map that pass `filter(key, value)`.
ViewTrial::IntMap entriesWhere(const ZuEngine::MapPtr<int, int>& source, const std::function<bool(int, int)>& filter);

/// Compares a map's lists of keys and pairs with its expected entries.
template <class K, class V>
void expectLists(ZuEngine::Map<K, V>& map, const std::map<K, V>& expected) {
    std::map<K, V> byKeys, byPairs;
    for (const K& key : map.keys())
        EXPECT_TRUE(byKeys.emplace(key, map.at(key)).second);
    for (const auto& pair : map.pairs())
        EXPECT_TRUE(byPairs.emplace(pair.a(), pair.b()).second);
    EXPECT_EQ(byKeys, expected);
    EXPECT_EQ(byPairs, expected);
}

inline bool isEven(int number) {
    return number % 2 == 0;
}

}  // namespace Testing

/// Adds rows to the tests of every view. Use it inside `namespace Testing`, with a family name of the file's own.
#define VIEW_CASES(family, ...)                                                                                        \
    const std::vector<ViewCase> family##Cases{__VA_ARGS__};                                                            \
    INSTANTIATE_TEST_SUITE_P(family, EveryView, testing::ValuesIn(family##Cases),                                      \
                             [](const auto& row) { return row.param.name; })
