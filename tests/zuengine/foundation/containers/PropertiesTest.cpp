/*
 * Checks property lookup in a ready-made block and in a list of "key:value" lines. Getters with a
 * default fall back to it, while those without one return zero or empty text and may log errors.
 * The captured log therefore matters as much as the results.
 */
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/containers/PropertyBlock.h"
#include "zuengine/foundation/containers/PropertyList.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

TEST(PropertyBlock, OnlyTheStrictGettersComplain) {
    Testing::LogCapture log;
    const PropertyBlock block{{"n", " 12 "}, {"grouped", "1,000.5"}, {"comma", "1,5"}};
    EXPECT_EQ(block.getInt("n"), 12);
    EXPECT_EQ(block.getFloat("grouped"), 1000.5f);
    // Commas count as grouping for floating-point numbers, so "1,5" reads as 15; the integer
    // getter refuses it and uses its default.
    EXPECT_EQ(block.getDouble("comma"), 15);
    EXPECT_EQ(block.getInt("comma", 7), 7);
    EXPECT_EQ(block.getFloat(std::nullopt, 7), 7);

    EXPECT_EQ(block.getInt("x"), 0);
    EXPECT_EQ(block.getDouble(std::nullopt), 0);
    EXPECT_THAT(log.errors(), ElementsAre("property key not found: x", "property value not int - key: x",
                                          "property key is null", "property value not float - key: "));
}

TEST(PropertyList, ReadsItsLinesOnce) {
    Testing::LogCapture log;
    PropertyList list{"a:1,000", "b:2:3", "c", "d:1.5,0"};
    EXPECT_EQ(list.getFloat("a"), 1000);
    EXPECT_EQ(list.getString("b"), "2");
    EXPECT_FALSE(list.containsKey("c"));
    // The lines were already parsed by the first request, so this one goes unnoticed and "e" reads
    // as 0.
    list.push_back("e:5");
    EXPECT_EQ(list.getInt("e"), 0);
    EXPECT_EQ(list.getFloat("d", 2), 2);
    EXPECT_EQ(list.getInt("d"), 0);
    EXPECT_THAT(log.errors(), ElementsAre("property key not found: d"));
}

TEST(PropertyList, ARepeatedKeyFailsEveryRequestUntilItIsMended) {
    Testing::LogCapture log;
    PropertyList list{"a:1", "a:2"};
    EXPECT_EQ(list.getString("a"), "");
    EXPECT_EQ(list.getInt("a", 7), 7);
    EXPECT_THAT(log.errors(), ElementsAre("a:1\ta:2", "property key not found: a", "a:1\ta:2"));
    EXPECT_THROW(list.containsKey("a"), NullReferenceException);
    // A failed parse is not kept: each request above tried again and logged the lines anew.
    // Removing the duplicate is therefore enough to make the next request succeed.
    list.pop_back();
    EXPECT_EQ(list.getInt("a"), 1);
}
