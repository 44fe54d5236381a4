/*
 * Checks an observable value: setting it stores the new value and then calls its handlers. The
 * tests register lambdas that append what they hear, so each expected list also fixes the order of
 * calls.
 */
#include "zuengine/events/Variable.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using namespace ZuEngine;
using testing::ElementsAre;

TEST(Variable, AnnouncesEverySetAfterStoringIt) {
    Variable<std::string> map("cellar");
    std::vector<std::string> heard;
    map.handle([&](const std::string& value) { heard.push_back(value + "/" + map.getValue()); });
    // Setting an equal value still announces it. The next call stores "well" silently, so it is
    // missing from the heard list.
    map.setValue("cellar");
    map.setValueNoTrigger("well");
    EXPECT_EQ(map.getValue(), "well");
    map.setValue("crypt");
    EXPECT_THAT(heard, ElementsAre("cellar/cellar", "crypt/crypt"));
}

TEST(Variable, UnhandleEndsItsOwnSubscriptionsAndClearEndsAll) {
    VariableInt level(0);
    std::string heard;
    level.handle([&] { heard += "a"; });
    const Registration held = level.explicitHandle([&] { heard += "b"; });
    level.setValue(1);
    // Ends only what handle() registered; the explicitHandle subscription hears 2 as well and
    // lasts until clear().
    level.unhandle();
    level.setValue(2);
    level.clear();
    level.handle([&] { heard += "c"; });
    level.setValue(3);
    EXPECT_EQ(heard, "abbc");
}

TEST(Variable, SurvivesHandlersThatSetItFailOrDestroyIt) {
    Testing::LogCapture log;
    auto hp = std::make_unique<VariableInt>(0);
    std::vector<int> heard;
    hp->handle([&](int value) {
        // Sets 2 while 1 is still being announced, yet the recording handler must hear 1 before 2.
        if (value == 1)
            hp->setValue(2);
        if (value == 3)
            throw Exception();
    });
    hp->handle([&](int value) {
        heard.push_back(value);
        if (value == 4)
            hp.reset();
    });
    hp->setValue(1);
    EXPECT_THROW(hp->setValue(3), EventFireException);
    EXPECT_EQ(hp->getValue(), 3);
    hp->setValue(4);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4));
}

TEST(Variable, ArithmeticStoresOnlyBetweenTwoVariables) {
    VariableInt a(5);
    std::vector<int> heard;
    a.handle([&](int value) { heard.push_back(value); });
    EXPECT_EQ(a + 3, 8);
    EXPECT_EQ(a - 3, 2);
    EXPECT_EQ(&(a + VariableInt(3)), &a);
    a.setValueNoTrigger(INT_MAX);
    // Wraps to INT_MIN and announces it; the subtraction then wraps back to INT_MAX.
    a + VariableInt(1);
    a - VariableInt(1);
    EXPECT_THAT(heard, ElementsAre(8, INT_MIN, INT_MAX));

    const VariableLong big((1LL << 53) + 1);
    // A double would round 2^53 + 1 to 2^53 and give 2^53 + 2, so this sum needs integer
    // arithmetic.
    EXPECT_EQ(big + 2, (1LL << 53) + 3);
    EXPECT_EQ(big - 0, 0x1p53);
    EXPECT_EQ(VariableFloat(0.5f) + 1, 1.5f);
}
