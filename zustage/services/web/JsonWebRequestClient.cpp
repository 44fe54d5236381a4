#include "zustage/services/web/JsonWebRequestClient.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuStage {

using namespace ZuEngine;

Future<std::string> JsonWebRequestClient::makeRequestJson(HTTPRequest method, const std::string& endpoint,
                                                          const std::string& jsonPayload) {
    LogUtil::log(jsonPayload);
    const auto body = jsonPayload.empty() ? std::nullopt : std::optional(jsonPayload);
    return StageWebRequestClient::makeRequest(method, endpoint, body);
}

void JsonWebRequestClient::logResponse(const Validation<Bytes>& outcome) {
    if (outcome.hasException())
        LogUtil::logException(outcome.exception());
    else
        LogUtil::log(outcome.value());
}

Platform::HttpRequest JsonWebRequestClient::createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                                              const std::optional<Bytes>& payload) {
    Platform::HttpRequest request = StageWebRequestClient::createHttpRequest(method, endpoint, payload);
    request.headers["Content-Type"] = "application/json; charset=UTF-8";
    return request;
}

}  // namespace ZuStage
