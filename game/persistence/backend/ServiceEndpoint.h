#pragma once

#include <boost/describe/enum.hpp>

#include <string>

/// Which deployment of the outside services the game talks to, from the settings.
namespace Kestin::Orvale::ServiceEndpoint {

enum class ServiceMode { Development = 0, Production = 1 };
BOOST_DESCRIBE_ENUM(ServiceMode, Development, Production)

/// Throws FormatException if the setting "serviceMode" names neither.
ServiceMode serviceMode();

/// The base address of the game's own web service. Throws NotSupportedException for a mode that does not exist.
std::string getEndpoint(ServiceMode mode);

/// What that service wants in "Authorization": the token of the settings or, while that is empty, the default.
std::string authorizationToken();
void setDefaultAuthorizationToken(std::string token);

/// The base address unless the settings give another: that of the coupon service on this machine.
inline constexpr const char* localEndpoint = "local://coupons";

}  // namespace Kestin::Orvale::ServiceEndpoint
