#include "zuengine/concurrent/FutureControl.h"

namespace ZuEngine {

LatestRequest::~LatestRequest() {
    if (promise)
        promise->abandon();
}

bool LatestRequest::isCompleted() const {
    return !promise || promise->future().isCompleted();
}

Detail::FutureCore LatestRequest::follow(Detail::FutureCore future, const std::exception_ptr& abort) {
    // The new request is in place before the old one fails, so that a request made by a handler of that failure
    // supersedes it instead of being lost.
    const Detail::PromiseCore request;
    if (const auto superseded = std::exchange(promise, request))
        superseded->complete(Detail::Outcome::failed(abort));
    request.completeWith(future);
    return request.future();
}

void LatestRequest::abortPending(const std::exception_ptr& abort) {
    if (const auto superseded = std::exchange(promise, std::nullopt))
        superseded->complete(Detail::Outcome::failed(abort));
}

}  // namespace ZuEngine
