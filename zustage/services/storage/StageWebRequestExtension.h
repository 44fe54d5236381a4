#pragma once

#include "platform/net/Http.h"

/// How the framework judges a finished web request.
namespace ZuStage::StageWebRequestExtension {

inline bool hasError(const Platform::HttpTransfer& request) {
    const Platform::HttpResult result = request.response().result;
    return result == Platform::HttpResult::ConnectionError || result == Platform::HttpResult::ProtocolError;
}

}  // namespace ZuStage::StageWebRequestExtension
