/*
 * Checks the containers that own event subscriptions: a group, maps with one or many subscriptions
 * per key, and a cache tied to the lifetime of objects. Handlers from listen() append a letter to
 * heard, and listeners() fires the event and returns what was collected, which shows the
 * subscriptions still alive at that point.
 */
#include "zuengine/events/RegistrationCache.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/RegistrationMap.h"
#include "zuengine/events/SmartEvent.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

struct RegistrationTest : testing::Test {
    Registration listen(char name) {
        return event.register_([this, name] { heard += name; });
    }

    std::string listeners() {
        event.fire();
        return std::exchange(heard, "");
    }

    SmartEvent<> event;
    std::string heard;
};

TEST_F(RegistrationTest, AGroupEndsItsSubscriptionsForEveryHolderAndCanBeRefilled) {
    const Registration shared = listen('a');
    RegistrationGroup group{shared, nullptr, listen('b')};
    EXPECT_EQ(listeners(), "ab");
    // This ends a although shared still holds a handle to it; the null entry given above is
    // ignored.
    group.unregister();
    EXPECT_EQ(listeners(), "");

    event.registerIntoGroup(group, [this] { heard += 'c'; });
    // A group is itself a registration, so it can move into a plain handle, and dropping that
    // handle ends what the group held.
    Registration handle = std::move(group);
    EXPECT_EQ(listeners(), "c");
    handle = nullptr;
    EXPECT_EQ(listeners(), "");
}

TEST_F(RegistrationTest, AGroupSurvivesAHandlerThatHeldTheLastReferenceToIt) {
    auto group = std::make_shared<RegistrationGroup>();
    const Registration last = listen('a');
    // Once the local pointer is reset, the captured one is the last owner of the group. Ending
    // this first subscription therefore destroys the group in the middle of unregister(), which
    // must still go on to end last.
    group->addRegistration({event.register_([group] {}), last});
    RegistrationGroup& onlyHeldByItsHandler = *group;
    group.reset();
    onlyHeldByItsHandler.unregister();
    EXPECT_EQ(listeners(), "");
}

TEST_F(RegistrationTest, AMapHoldsOneSubscriptionPerKey) {
    RegistrationMap<std::string> map;
    map.addRegistration("first", listen('a'));
    map.addRegistration("empty", nullptr);
    event.registerIntoMap(map, "second", [this] { heard += 'b'; });
    // A taken key is refused: the first subscription stays, and the rejected x is not left
    // listening.
    EXPECT_THROW(map.addRegistration("first", listen('x')), DuplicateKeyException);
    EXPECT_EQ(listeners(), "ab");

    map.unregister("first");
    map.unregister("absent");
    EXPECT_FALSE(map.isRegistered("first"));
    // A null registration still occupies its key.
    EXPECT_TRUE(map.isRegistered("empty"));
    EXPECT_EQ(listeners(), "b");
    map.unregister();
    EXPECT_EQ(listeners(), "");
}

TEST_F(RegistrationTest, AGroupMapEndsOneKeyAtATime) {
    RegistrationGroupMap<int> map;
    map.addRegistration(1, listen('a'));
    map.addRegistration(2, listen('b'));
    map.addRegistration(1, listen('c'));
    // Ends a and c, which share key 1, and leaves b under key 2.
    map.unregister(1);
    EXPECT_EQ(listeners(), "b");
    map.unregister();
    EXPECT_EQ(listeners(), "");
}

TEST_F(RegistrationTest, APurgeEndsTheCachedSubscriptionsOfDeadObjects) {
    auto dying = std::make_shared<int>(), living = std::make_shared<int>();
    auto& cache = RegistrationCache<int>::instance().weakRefCache;
    cache[dying] = listen('a');
    cache[living] = listen('b');
    dying.reset();
    // The cache does not keep its keys alive, so the entry of the dead object is found and dropped
    // here, which ends a.
    RegistrationHelper::instance().purge();
    EXPECT_EQ(listeners(), "b");
}

}  // namespace
}  // namespace ZuEngine
