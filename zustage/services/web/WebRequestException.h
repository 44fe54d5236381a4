#pragma once

#include "platform/net/Http.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <string>

// The failures of web requests.
namespace ZuStage {

class WebRequestException : public ZuEngine::Exception {
public:
    explicit WebRequestException(const Platform::HttpTransfer& request);

    long responseCode;  // 0 if no reply came
    std::string url;
    std::string error;
};

ZU_EXCEPTION(WebRequestAbortedException, ZuEngine::Exception, "The web request was dropped before it was sent.");

/// An error reply of the game's own web service.
class ZuServerException : public ZuEngine::Exception {
public:
    ZuServerException(std::string endpoint, const std::string& text);
    explicit ZuServerException(const Platform::HttpTransfer& request);

    std::string message() const override;

    std::string url;
    std::string serverMessage;  // the reply's "message", or the whole reply if it is no JSON object
};

}  // namespace ZuStage
