#pragma once

#include "zustage/services/web/StageWebRequestClient.h"
#include "zustage/services/web/json/JsonProtocol.h"

#include <cstddef>
#include <string>

namespace ZuStage {

/// Sends objects as JSON and answers with the text of the reply. Both are logged, so secrets belong in headers.
class JsonWebRequestClient : public StageWebRequestClient {
public:
    template <class Payload = std::nullptr_t>
    ZuEngine::Future<std::string> makeRequest(HTTPRequest method, const std::string& endpoint,
                                              const Payload& payloadObject = nullptr) {
        return makeRequestJson(method, endpoint, toJsonString(payloadObject));
    }

    /// An empty text sends no body.
    ZuEngine::Future<std::string> makeRequestJson(HTTPRequest method, const std::string& endpoint,
                                                  const std::string& jsonPayload);

protected:
    /// Empty if there is no object.
    template <class Payload>
    static std::string toJsonString(const Payload& payloadObject) {
        const std::string json = JsonProtocol::Serialize(payloadObject);
        return json == "null" ? "" : json;
    }
    static std::string toJsonString(std::nullptr_t) { return {}; }

    void logResponse(const ZuEngine::Validation<Bytes>& outcome) override;
    Platform::HttpRequest createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                            const std::optional<Bytes>& payload) override;
};

}  // namespace ZuStage
