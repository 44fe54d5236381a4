#pragma once

#include "zuengine/concurrent/Promise.h"
#include "zustage/services/web/JsonWebRequestClient.h"

#include <deque>
#include <string>
#include <vector>

namespace ZuStage {

/// A JSON client whose queued requests go out one at a time, in order.
class QueuableJsonWebRequestClient : public JsonWebRequestClient {
public:
    /// The payload is serialised now, not when its turn comes.
    template <class Payload = std::nullptr_t>
    ZuEngine::Future<std::string> makeQueuedRequest(HTTPRequest method, const std::string& endpoint,
                                                    const Payload& payload = nullptr) {
        return enqueue({method, endpoint, toJsonString(payload), {}});
    }

    // These concern the waiting requests, not the running one.

    /// Fails them with WebRequestAbortedException.
    void clearQueuedRequests();
    std::size_t pendingRequestCount() const { return requestQueue.size(); }
    std::vector<ZuEngine::Future<std::string>> pendingRequestFutures() const;

private:
    struct DelayedRequest {
        HTTPRequest method;
        std::string endpoint;
        std::string json;
        ZuEngine::Promise<std::string> promise;
    };

    ZuEngine::Future<std::string> enqueue(DelayedRequest request);
    void runQueue();

    std::deque<DelayedRequest> requestQueue;
    bool isRequestRunning = false;
};

}  // namespace ZuStage
