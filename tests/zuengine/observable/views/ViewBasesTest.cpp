/*
 * Tests what views are built from: a minimal map view, the lists derived from it, and the
 * ownership along a chain of views. The rows feed `CopiedMap` and its derived lists to the random
 * trials. The plain tests then watch a chain through weak pointers while a handler drops the last
 * registration, and check an unregistered view and an absent source.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/MapMutation.h"
#include "zuengine/observable/views/MathOps.h"
#include "zuengine/observable/views/ReferencedSeq.h"

using namespace ZuEngine;

namespace Testing {
namespace {

/// The least that a map view can be.
class CopiedMap final : public MapMutation<int, int> {
public:
    // Copies the present entries first and then follows the source, so the handlers have only
    // later changes to apply. An entry that reached the map both ways would be added twice.
    explicit CopiedMap(MapPtr<int, int> source) : source(source) {
        map.addRange(source);
        follow(
            *source, [this](int key, int value) { map.add(key, value); }, [this](int key, int) { map.remove(key); },
            [this](int key, int value, int) { map.update(key, value); });
    }

    SeqPtr<int> evenKeys() {
        // Built on first use, from the keys of the source and not from the map's own copy.
        return lazyEvenKeys.get(*this, [this] { return source->keys() | filterBy(isEven); });
    }

private:
    MapPtr<int, int> source;
    LazyReferencedSeq<int> lazyEvenKeys;
};

VIEW_CASES(Bases,
           {"map",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                trial.expectMap(std::make_shared<CopiedMap>(source),
                                [=] { return ViewTrial::IntMap(source->begin(), source->end()); });
            }},
           {"valuesOfAMapView",
            [](ViewTrial& trial) {
                const auto source = trial.map();
                // The row's own handle on the map view ends with this statement; the trial keeps
                // just the list of values. The order is left open, so the values are compared as a
                // permutation.
                trial.expect(
                    std::make_shared<CopiedMap>(source)->values(), [=] { return source->Values().toList(); },
                    Order::Any);
            }},
           {"referencedSeq", [](ViewTrial& trial) {
                const auto source = trial.map();
                trial.expect(std::make_shared<CopiedMap>(source)->evenKeys(),
                             [=] { return where(source->keys(), isEven); });
            }});

TEST(ViewChain, TheLastRegistrationHoldsEveryLinkAndFreesThemFromInsideItsHandler) {
    std::vector<std::weak_ptr<Observable>> links;
    // Notes a link weakly and passes it on, so that the record itself keeps nothing alive.
    const auto link = [&](auto collection) {
        links.push_back(collection);
        return collection;
    };
    // A raw pointer, because a shared one would keep the source alive beyond the last
    // registration.
    MutableMap<int, int>* root = nullptr;
    std::vector<int> sums;
    Registration last;
    {
        const auto source = link(MutableMap<int, int>::create());
        root = source.get();
        const auto evens = link(link(std::make_shared<CopiedMap>(source))->values() | filterBy(isEven));
        last = link(evens | sumBy())->registerNewValue([&](int, int sum, int) {
            sums.push_back(sum);
            // The sum goes to 2 and then to 6. The first keeps the registration, the second drops
            // it while the source is still inside `add`.
            if (sum > 2)
                last = nullptr;
        });
    }
    root->add(1, 2);
    EXPECT_TRUE(std::ranges::none_of(links, &std::weak_ptr<Observable>::expired));
    // Once this returns the map is gone and `root` must not be used again.
    root->add(2, 4);
    EXPECT_TRUE(std::ranges::all_of(links, &std::weak_ptr<Observable>::expired));
    EXPECT_THAT(sums, testing::ElementsAre(2, 6));
}

TEST(ViewChain, AnUnregisteredViewFreezesWhileItsSourceGoesOn) {
    const auto source = MutableSeq<int>::create({2});
    const auto view = source | filterBy(isEven);
    EventLog log(source);
    log.listen(view, "view");
    // The log still listens to the view, so an event from it would show up beside the source's
    // own.
    view->unregister();
    source->add(4);
    EXPECT_EQ(log.take(), "+1:4");
    EXPECT_THAT(*view, testing::ElementsAre(2));
}

TEST(ViewChain, RefusesAnAbsentSource) {
    EXPECT_THROW((void)(SeqPtr<int>() | filterBy(isEven)), NullReferenceException);
}

}  // namespace
}  // namespace Testing
