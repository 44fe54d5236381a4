#include "zustage/services/web/WebRequestException.h"

#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/web/json/JsonProtocol.h"

#include <fmt/format.h>

namespace ZuStage {

WebRequestException::WebRequestException(const Platform::HttpTransfer& request)
    : Exception(fmt::format("responseCode: {}, url: {}, error: {}", request.response().responseCode,
                            request.request().url, request.response().error)),
      responseCode(request.response().responseCode), url(request.request().url), error(request.response().error) {}

ZuServerException::ZuServerException(std::string endpoint, const std::string& text) : url(std::move(endpoint)) {
    try {
        serverMessage = JsonProtocol::getString(JsonProtocol::Deserialize(text), "message");
    } catch (const JsonException&) {
        ZuEngine::LogUtil::logError(ZuEngine::describe(std::current_exception()));
        serverMessage = text;
    }
    if (serverMessage.empty())
        serverMessage = "UNKNOWN_ERROR";
}

ZuServerException::ZuServerException(const Platform::HttpTransfer& request)
    : ZuServerException(request.request().url, request.response().body) {}

std::string ZuServerException::message() const {
    return fmt::format("url: {}, serverMessage: {}", url, serverMessage);
}

}  // namespace ZuStage
