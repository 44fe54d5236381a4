/*
 * Plain values that carry an event's data through AnalyticsController to WyDeltaDNA, which copies
 * what it needs because the event may be built only after the caller has returned.
 */
#pragma once

#include "game/flow/states/GameState.h"
#include "game/flow/tutorial/TutorialStateID.h"
#include "platform/services/store/IStore.h"
#include "zuengine/foundation/containers/ValuePairs.h"

#include <memory>
#include <string>
#include <vector>

// What each analytics event is told.
namespace Kestin::Orvale {

class IReward;
struct ProductInfo;

struct WyDeltaDNAStartParam {
    int userStartScore = 0;
};

struct WyAnalyticsMainTutorialEventParam {
    TutorialStateID tutorialState;  // its number and name; the start-up step is 0 and has no name
};

struct WyAnalyticsGameStateEventParam {
    GameState gameState;
    // Becomes the name of the event itself; the state is only a parameter of it.
    std::string stateGroupName;
};

struct WyAnalyticsFloorUnlockedEventParam {
    // The key is the map and the value the floor.
    StringIntPair mapFloor;
};

struct AndroidNotificationOpenedEventParam {
    int id;
    bool launched;
    std::string name;
    std::string platform;
};

struct AndroidNotificationServiceEventParam {
    std::string platform;
};

struct WyAnalyticsIapEventParam {
    StoreProduct product;
    std::vector<std::shared_ptr<const IReward>> rewards;
};

struct WyAnalyticsVirtualCurrencyBuyEventParam {
    // Not owned and read only when the event is built, so it must outlive the wait for the session
    // and must not be null.
    const ProductInfo* product;
    std::vector<std::shared_ptr<const IReward>> rewards;
    // The price of a virtual currency purchase, but the number of events for a soft currency
    // purchase.
    int amount;
};

}  // namespace Kestin::Orvale
