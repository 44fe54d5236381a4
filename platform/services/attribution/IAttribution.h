#pragma once

#include <map>
#include <string>

namespace Platform {

/// The service that knows what led to this install, and makes invite links. It calls its listener on the main thread,
/// in a later frame.
class IAttribution {
public:
    using Values = std::map<std::string, std::string>;

    struct Options {
        std::string developerKey, appId, oneLinkId;
        std::string outOfStoreName;  // may be empty
        std::string hostPrefix, hostName;
        bool debug = false;
    };

    class Listener {
    public:
        /// A JSON object.
        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
        virtual void onInviteLinkGenerated(const std::string& link) = 0;
        virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
        virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~IAttribution() = default;

    /// The listener must last as long as the service.
    virtual void start(Options options, Listener& listener) = 0;
    virtual std::string attributionId() const = 0;
    virtual void sendEvent(const std::string& name, const Values& values) = 0;
    /// Only after start.
    virtual void generateUserInviteLink(const Values& parameters) = 0;
};

}  // namespace Platform
