#include "zustage/services/web/WebRequestClient.h"

#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/language/LocalizedException.h"

namespace ZuStage {

WebRequestClient& WebRequestClient::instance() {
    static auto& client = *new WebRequestClient;
    return client;
}

std::exception_ptr WebRequestClient::createException(const Platform::HttpTransfer& request) {
    const Platform::HttpResponse& response = request.response();
    ZuEngine::LogUtil::logError(response.error + response.body);
    if (response.result == Platform::HttpResult::ConnectionError)
        return std::make_exception_ptr(LocalizedException::NetworkError());
    return std::make_exception_ptr(HttpStatusException(response.responseCode));
}

std::exception_ptr WebRequestClient::createNoInternetException() {
    return std::make_exception_ptr(LocalizedException::NetworkError());
}

ZuServerRequestClient& ZuServerRequestClient::instance() {
    static auto& client = *new ZuServerRequestClient;
    return client;
}

Platform::HttpRequest ZuServerRequestClient::createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                                               const std::optional<Bytes>& payload) {
    std::string token = getAuthorizationToken();
    if (token.empty())
        throw ZuEngine::Exception("NO_AUTHORIZATION_TOKEN");
    Platform::HttpRequest request = WebRequestClient::createHttpRequest(method, endpoint, payload);
    request.headers["Authorization"] = std::move(token);
    return request;
}

}  // namespace ZuStage
