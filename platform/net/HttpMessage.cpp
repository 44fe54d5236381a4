#include "platform/net/HttpMessage.h"

#include <fmt/format.h>

#include <utility>

namespace Platform {

HttpResponse HttpResponse::withStatus(long responseCode, std::string body) {
    if (responseCode >= 400)
        return {HttpResult::ProtocolError, responseCode, fmt::format("HTTP status {}", responseCode), std::move(body)};
    return {HttpResult::Success, responseCode, {}, std::move(body)};
}

HttpResponse HttpResponse::connectionError(std::string error, long responseCode) {
    return {HttpResult::ConnectionError, responseCode, std::move(error), {}};
}

}  // namespace Platform
