#pragma once

#include "game/Prelude.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

/// The base of what an event may carry.
class IDTEventParam {
public:
    virtual ~IDTEventParam() = default;
};

class IDTTutorialEventListener {
public:
    virtual void onEventTriggered(std::string_view eventId, const IDTEventParam* param) = 0;

protected:
    ~IDTTutorialEventListener() = default;
};

/// Named events that screens and controllers fire without knowing whether a tutorial step is waiting for them.
/// A listener unregisters before it dies, and may do so while it is being called.
class EventManager {
public:
    static EventManager& instance();

    void registerEvent(std::string_view eventId, IDTTutorialEventListener& listener);
    void unregisterEvent(std::string_view eventId, IDTTutorialEventListener& listener);

    /// Once the last listener of an id has left, this firing reaches no later one: a step that hands over to the next
    /// does not trigger that one too.
    void triggerEvent(std::string_view eventId, const IDTEventParam* param = nullptr);

private:
    using Listeners = std::vector<IDTTutorialEventListener*>;

    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> eventDic;
};

}  // namespace Kestin::Orvale
