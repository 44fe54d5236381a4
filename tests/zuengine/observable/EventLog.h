#pragma once

#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/core/ChangeEvents.h"

#include <string>
#include <utility>

namespace Testing {

/// Writes down what collections announce: "+0:a" for an addition, "-0:a" for a removal, "0:a>b" for an update of a to
/// b.
class EventLog {
public:
    EventLog() = default;

    template <class Collection>
    explicit EventLog(const std::shared_ptr<Collection>& collection) {
        listen(collection);
    }

    template <class Collection>
    void listen(const std::shared_ptr<Collection>& collection, std::string tag = "") {
        using K = typename Collection::EventKey;
        using V = typename Collection::EventValue;
        registrations.addRegistration(
            collection->register_([this, tag](const K& key, const V& value) { write("{0}+{1}:{2}", tag, key, value); },
                                  [this, tag](const K& key, const V& old) { write("{0}-{1}:{2}", tag, key, old); },
                                  [this, tag](const K& key, const V& value, const V& old) {
                                      write("{0}{1}:{2}>{3}", tag, key, old, value);
                                  }));
    }

    /// What was announced since the last call, separated by spaces.
    std::string take() { return std::exchange(text, {}); }

private:
    template <class... Args>
    void write(std::string_view format, const Args&... args) {
        text += (text.empty() ? "" : " ") + ZuEngine::formatText(format, args...);
    }

    std::string text;
    ZuEngine::RegistrationGroup registrations;
};

}  // namespace Testing
