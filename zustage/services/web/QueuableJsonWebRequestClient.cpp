#include "zustage/services/web/QueuableJsonWebRequestClient.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/services/web/WebRequestException.h"

#include <utility>

namespace ZuStage {

using namespace ZuEngine;

Future<std::string> QueuableJsonWebRequestClient::enqueue(DelayedRequest request) {
    const Future<std::string> reply = request.promise.future();
    requestQueue.push_back(std::move(request));
    runQueue();
    return reply;
}

void QueuableJsonWebRequestClient::runQueue() {
    if (isRequestRunning || requestQueue.empty())
        return;
    isRequestRunning = true;
    const DelayedRequest request = std::move(requestQueue.front());
    requestQueue.pop_front();

    // The caller's handlers run in between, and may destroy this client.
    const auto weak = lifetime.watch(this);
    // A request that cannot even be built fails alone; thrown, it would block the queue for good.
    request.promise.completeWith(
        Futures::exceptionToFailure([&] { return makeRequestJson(request.method, request.endpoint, request.json); }));
    request.promise.future().onComplete([weak] {
        if (const auto client = weak.lock()) {
            client->isRequestRunning = false;
            client->runQueue();
        }
    });
}

void QueuableJsonWebRequestClient::clearQueuedRequests() {
    for (const DelayedRequest& request : std::exchange(requestQueue, {}))
        request.promise.reject(WebRequestAbortedException());
}

std::vector<Future<std::string>> QueuableJsonWebRequestClient::pendingRequestFutures() const {
    std::vector<Future<std::string>> futures;
    futures.reserve(requestQueue.size());
    for (const DelayedRequest& request : requestQueue)
        futures.push_back(request.promise.future());
    return futures;
}

}  // namespace ZuStage
