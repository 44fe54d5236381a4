#pragma once

#include "zustage/services/web/JsonWebRequestClient.h"

#include <string>

namespace ZuStage {

/// The game's JSON client: replies are read into objects, and a failed request gives a LocalizedException that can be
/// shown to the player. A reply that does not read as `Reply` fails with the reader's exception.
class WebRequestClient : public JsonWebRequestClient {
public:
    static WebRequestClient& instance();

    template <class Reply, class Payload = std::nullptr_t>
    ZuEngine::Future<Reply> makeRequest(HTTPRequest method, const std::string& endpoint,
                                        const Payload& payloadObject = nullptr) {
        return JsonWebRequestClient::makeRequest(method, endpoint, payloadObject).tryMap([](const std::string& text) {
            return JsonProtocol::Deserialize<Reply>(text);
        });
    }

protected:
    std::exception_ptr createException(const Platform::HttpTransfer& request) override;
    std::exception_ptr createNoInternetException() override;
};

/// The client of the game's own web service. Without a token, makeRequest throws "NO_AUTHORIZATION_TOKEN" and does not
/// return a failed future, so callers wrap it in Futures::exceptionToFailure.
class ZuServerRequestClient : public WebRequestClient {
public:
    static ZuServerRequestClient& instance();

    void setAuthorizationToken(std::string token) { authorizationToken = std::move(token); }
    bool hasAuthorizationToken() const { return !getAuthorizationToken().empty(); }

protected:
    virtual std::string getAuthorizationToken() const { return authorizationToken; }

    Platform::HttpRequest createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                            const std::optional<Bytes>& payload) override;

private:
    std::string authorizationToken;
};

}  // namespace ZuStage
