/*
 * Does the part of a SmartEvent's work that needs no argument types: the first registration
 * creates the dispatcher, and firing and clearing then run on it through local references.
 */
#include "zuengine/events/SmartEvent.h"

#include "zuengine/foundation/logging/LogUtil.h"

#include <fmt/format.h>

namespace ZuEngine {

Registration SmartEventBase::add(std::unique_ptr<Detail::EventEntry> entry, bool once) const {
    if (!dispatcher)
        dispatcher = std::make_shared<Detail::EventDispatcher>();
    return dispatcher->add(std::move(entry), hardReference.lock(), once);
}

void SmartEventBase::dispatch(const void* arguments) const {
    // These two locals keep the owner, if any, and the dispatcher alive until fire returns, even
    // if a handler destroys the event; the caller has already ruled out a null dispatcher.
    const auto pinnedOwner = hardReference.lock();
    const auto pinned = dispatcher;
    pinned->fire(arguments);
}

void SmartEventBase::clear() {
    const auto pinnedOwner = hardReference.lock();
    if (const auto pinned = dispatcher)
        pinned->clear();
}

void SmartEventBase::trace(const std::array<const std::type_info*, 3>& types,
                           const std::array<std::string, 3>& values) {
    LogUtil::log(fmt::format("SmartEvent<{}, {}, {}> fire (before) - a: {}, b: {}, c: {}", typeName(*types[0]),
                             typeName(*types[1]), typeName(*types[2]), values[0], values[1], values[2]));
}

}  // namespace ZuEngine
