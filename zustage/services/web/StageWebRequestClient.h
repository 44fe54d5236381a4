#pragma once

#include "platform/net/Http.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/core/Lifetime.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <boost/describe/enum.hpp>

#include <exception>
#include <optional>
#include <string>

namespace ZuStage {

BOOST_DEFINE_ENUM_CLASS(HTTPRequest, GET, HEAD, POST, PUT)

/// Sends a request and answers with the body of the reply. Subclasses may add headers, choose the exceptions and
/// recover from failures; a request that outlives its client ends without those steps. Main thread only.
class StageWebRequestClient {
public:
    virtual ~StageWebRequestClient() = default;

    /// Fails at once while the network is unreachable. What createHttpRequest throws leaves this call.
    ZuEngine::Future<Bytes> makeRequest(HTTPRequest method, const std::string& endpoint,
                                        const std::optional<Bytes>& payload = std::nullopt);

protected:
    virtual ZuEngine::Future<Bytes> recoverFailedRequest(const std::exception_ptr& exception, HTTPRequest method,
                                                         const std::string& endpoint,
                                                         const std::optional<Bytes>& payload);
    virtual void logResponse(const ZuEngine::Validation<Bytes>&) {}
    virtual Platform::HttpRequest createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                                    const std::optional<Bytes>& payload);
    virtual std::exception_ptr createException(const Platform::HttpTransfer& request);
    virtual std::exception_ptr createNoInternetException();

    ZuEngine::Lifetime lifetime;
};

}  // namespace ZuStage
