/*
 * Turns three settings into a checked service mode, a base address and a token. An empty address
 * falls back to localEndpoint, and an empty token to the default that is set at run time.
 */
#include "game/persistence/backend/ServiceEndpoint.h"

#include "game/Prelude.h"
#include "platform/device/Settings.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"

#include <boost/describe/enum_from_string.hpp>
#include <fmt/format.h>

namespace Kestin::Orvale::ServiceEndpoint {
namespace {

const Setting<std::string> modeName("serviceMode", "Production", "Production or Development");
const Setting<std::string> address("couponAddress", "", "the coupon service's base address, if not this machine's own");
const Setting<std::string> token("couponToken", "", "what that service wants in \"Authorization\"");

// Built at first use and never destroyed, so the order in which globals are set up or torn down
// does not matter.
std::string& defaultToken() {
    static auto& stored = *new std::string;
    return stored;
}

}  // namespace

ServiceMode serviceMode() {
    ServiceMode mode{};
    // The text must match an enumerator's name exactly, case included: "Production" passes,
    // "production" throws.
    if (!boost::describe::enum_from_string(modeName.value().c_str(), mode)) {
        throw FormatException(
            fmt::format(R"(The setting "serviceMode" must be Production or Development, not "{}".)", modeName.value()));
    }
    return mode;
}

std::string getEndpoint(ServiceMode mode) {
    // An enum can hold a number that none of its names has, such as a 2 made by a cast; that ends
    // here.
    if (mode != ServiceMode::Development && mode != ServiceMode::Production)
        throw NotSupportedException("Unsupported Service Mode: " + toText(mode));
    return address.value().empty() ? localEndpoint : address.value();
}

std::string authorizationToken() {
    return token.value().empty() ? defaultToken() : token.value();
}

void setDefaultAuthorizationToken(std::string token) {
    defaultToken() = std::move(token);
}

}  // namespace Kestin::Orvale::ServiceEndpoint
