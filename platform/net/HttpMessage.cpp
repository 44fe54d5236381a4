/*
 * Builds the finished responses, setting the result, status and error text together so that they
 * agree.
 */
#include "platform/net/HttpMessage.h"

#include <fmt/format.h>

#include <utility>

namespace Platform {

// A 404 becomes a protocol error reading "HTTP status 404" and keeps its body; a 304 counts as a
// success.
HttpResponse HttpResponse::withStatus(long responseCode, std::string body) {
    if (responseCode >= 400)
        return {HttpResult::ProtocolError, responseCode, fmt::format("HTTP status {}", responseCode), std::move(body)};
    return {HttpResult::Success, responseCode, {}, std::move(body)};
}

HttpResponse HttpResponse::connectionError(std::string error, long responseCode) {
    return {HttpResult::ConnectionError, responseCode, std::move(error), {}};
}

HttpResponse HttpResponse::withoutNetwork(std::string error, long responseCode) {
    HttpResponse response = connectionError(std::move(error), responseCode);
    response.noNetwork = true;
    return response;
}

}  // namespace Platform
