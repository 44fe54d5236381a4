/*
 * Checks a listener list that may be changed, or even destroyed, by its own listeners during a
 * dispatch.
 */
#include "zuengine/foundation/core/Relay.h"

#include <gtest/gtest.h>

namespace ZuEngine {
namespace {

TEST(Relay, CallsTheNewestFirstAndOneShotsOnce) {
    Relay<char> relay;
    std::string calls;
    const auto echo = [&](char letter) { calls += letter; };
    relay.addListener(echo);
    const ListenerToken second = relay.addListener(echo);
    // Runs first and must already be unsubscribed when it dispatches, or it would recurse forever.
    // The nested dispatch gives "nn" before the outer "aa".
    relay.addOnce([&](char) { relay.dispatch('n'); });
    relay.dispatch('a');
    EXPECT_TRUE(relay.removeListener(second));
    EXPECT_FALSE(relay.removeListener(second));
    relay.dispatch('b');
    EXPECT_EQ(calls, "nnaab");
}

TEST(Relay, ListenersMayChangeOrDestroyIt) {
    auto relay = std::make_unique<Relay<>>();
    std::string calls;
    relay->addListener([&] { calls += "after destruction"; });
    relay->addListener([&] {
        relay.reset();
        // The running lambda has to outlive the relay, since it still uses its capture here. The
        // older listener is then skipped.
        calls += 'b';
    });
    const ListenerToken doomed = relay->addListener([&] { calls += "removed"; });
    relay->addListener([&] {
        relay->removeListener(doomed);
        relay->addListener([&] { calls += "added"; });
        calls += 'a';
    });
    relay->dispatch();
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace ZuEngine
