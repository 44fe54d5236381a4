/*
 * Adds the administrative token as a header to requests that the base client builds, and throws
 * before anything is built while the token is empty, so a caller has to set it first.
 */
#include "game/persistence/backend/PlayFabWebRequestAdmin.h"

namespace Kestin::Orvale {

PlayFabWebRequestAdmin& PlayFabWebRequestAdmin::instance() {
    static auto& client = *new PlayFabWebRequestAdmin;
    return client;
}

HttpRequest PlayFabWebRequestAdmin::createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                                      const std::optional<Bytes>& payload) {
    if (authorizationToken.empty())
        throw Exception("NO_AUTHORIZATION_TOKEN");
    HttpRequest request = WebRequestClient::createHttpRequest(method, endpoint, payload);
    request.headers["X-SecretKey"] = authorizationToken;
    return request;
}

}  // namespace Kestin::Orvale
