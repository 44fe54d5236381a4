#pragma once

#include "zuengine/foundation/core/Value.h"
#include "zuengine/foundation/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct AnalyticsEvent {
    /// One side of a transaction holds any number of these.
    struct Product {
        enum class Kind { VirtualCurrency, Item, RealCurrency };

        Kind kind;
        std::string name;  // for real money, the currency's code
        std::string type;
        std::int64_t amount;  // for real money, in minor units
    };

    AnalyticsEvent& add(std::string key, ZuEngine::Value value) {
        parameters.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    std::string name;
    std::vector<std::pair<std::string, ZuEngine::Value>> parameters;
    std::vector<Product> received;
    std::vector<Product> spent;
    bool runsTriggers = true;  // the service may answer it with a campaign
};

/// The service that collects what happens in the game. Its answers arrive on the main thread, in a later frame.
class IAnalytics {
public:
    struct Options {
        bool debugLog = false;
        std::function<ZuEngine::DateTime()> timestamp;
        // What the service records of its own accord when it starts.
        bool newPlayerEvent = false;
        bool clientDeviceEvent = false;
        bool gameStartedEvent = false;
    };

    struct ClientInfo {
        std::string version, languageCode, locale;
        std::string countryCode;  // may be empty
    };

    virtual ~IAnalytics() = default;

    virtual void configure(Options options) = 0;
    virtual ClientInfo clientInfo() const = 0;

    virtual void isConsentRequired(std::function<void(bool required)> onAnswer) = 0;
    virtual void setConsent(bool toUse, bool toExport) = 0;

    virtual void start(std::function<void(bool configured)> onSessionConfigured) = 0;
    virtual void stop() = 0;
    virtual bool isUploading() const = 0;

    virtual void record(const AnalyticsEvent& event) = 0;
};

}  // namespace Platform
