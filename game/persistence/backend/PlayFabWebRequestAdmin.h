#pragma once

#include "game/Prelude.h"
#include "zustage/services/web/WebRequestClient.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// The client for the backend's administrative calls. Its token is given at run time and is never stored; without one,
/// makeRequest throws "NO_AUTHORIZATION_TOKEN".
class PlayFabWebRequestAdmin : public WebRequestClient {
public:
    static PlayFabWebRequestAdmin& instance();

    void setAuthorizationToken(std::string token) { authorizationToken = std::move(token); }

protected:
    HttpRequest createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                  const std::optional<Bytes>& payload) override;

private:
    std::string authorizationToken;
};

}  // namespace Kestin::Orvale
