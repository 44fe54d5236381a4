#include "zustage/services/web/StageWebRequestClient.h"

#include "platform/device/Application.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Enums.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/services/storage/StageWebRequestExtension.h"
#include "zustage/services/web/WebRequestException.h"

namespace ZuStage {

using namespace ZuEngine;
using namespace Platform;

constexpr std::chrono::seconds requestTimeout{30};

Future<Bytes> StageWebRequestClient::makeRequest(HTTPRequest method, const std::string& endpoint,
                                                 const std::optional<Bytes>& payload) {
    if (!Application::isNetworkReachable())
        return Futures::failure(createNoInternetException());

    const auto weak = lifetime.watch(this);
    const auto takeReply = [weak](const std::shared_ptr<HttpTransfer>& request) {
        if (!StageWebRequestExtension::hasError(*request))
            return request->takeBody();
        if (const auto client = weak.lock())
            std::rethrow_exception(client->createException(*request));
        throw WebRequestException(*request);
    };
    const auto reply =
        AsyncOperationExtension::future(Http::send(createHttpRequest(method, endpoint, payload)), takeReply);

    return ThreadUtil::currentThreadResolve(reply)
        .andThen([weak](const Validation<Bytes>& outcome) {
            if (const auto client = weak.lock())
                client->logResponse(outcome);
        })
        .recoverWith([weak, method, endpoint, payload](const std::exception_ptr& failure) {
            const auto client = weak.lock();
            return client ? client->recoverFailedRequest(failure, method, endpoint, payload)
                          : Futures::failure<Bytes>(failure);
        });
}

Future<Bytes> StageWebRequestClient::recoverFailedRequest(const std::exception_ptr& exception, HTTPRequest,
                                                          const std::string&, const std::optional<Bytes>&) {
    return Futures::failure(exception);
}

HttpRequest StageWebRequestClient::createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                                     const std::optional<Bytes>& payload) {
    return {.method = enumName(method), .url = endpoint, .body = payload, .timeout = requestTimeout};
}

std::exception_ptr StageWebRequestClient::createException(const HttpTransfer& request) {
    return std::make_exception_ptr(WebRequestException(request));
}

std::exception_ptr StageWebRequestClient::createNoInternetException() {
    return std::make_exception_ptr(Exception("No Internet"));
}

}  // namespace ZuStage
