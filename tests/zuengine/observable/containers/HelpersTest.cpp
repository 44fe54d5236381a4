/*
 * Shows that the general list, map and text helpers also accept the observable collections.
 * Changes go through the mutable object, while the queries run on a const reference to its
 * read-only base, so a helper that needed write access would not compile here.
 */
#include "zuengine/foundation/helpers/DictionaryExtension.h"
#include "zuengine/foundation/helpers/ListExtension.h"
#include "zuengine/foundation/helpers/StringExtensionMethods.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

TEST(CollectionHelpers, WorkOnObservableLists) {
    const auto levels = MutableSeq<int>::create();
    ListExtension::addRange(*levels, std::array{3, 8, 5, 1});
    EXPECT_EQ(ListExtension::removeLast(*levels), 1);

    const Seq<int>& view = *levels;
    EXPECT_EQ(ListExtension::max(view), 8);
    EXPECT_THAT(ListExtension::filter(view, [](int level) { return level < 8; }), ElementsAre(3, 5));
    // The index comes first in each pair, and the last element, 1, was already taken off by
    // removeLast.
    EXPECT_EQ(StringExtensionMethods::joinString(EnumerableExtension::zipWithIndex(view), ""), "(0, 3)(1, 8)(2, 5)");
}

TEST(CollectionHelpers, WorkOnObservableMaps) {
    const auto levels = MutableMap<std::string, int>::create();
    levels->add("bank", 4);
    levels->add("elevator", 9);

    const Map<std::string, int>& view = *levels;
    // The fallback counts only for a missing key: "bank" yields its 4, not 0.
    EXPECT_EQ(DictionaryExtension::getOrElse(view, "bank", 0), 4);
    EXPECT_EQ(DictionaryExtension::getOrElse(view, "floor", -1), -1);
    EXPECT_EQ(EnumerableExtension::maxOrDefault(view, [](const auto& entry) { return entry.second; }), 9);
    EXPECT_THAT(EnumerableExtension::toList(view.Keys()), ElementsAre("bank", "elevator"));
}
