#pragma once

#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/RoutineExecutor.h"

#include <concepts>
#include <memory>

/// Turns the engine's operations into futures, which complete in a later frame and show the operation's progress.
/// An operation that went wrong completes all the same: it is for `tryMapFunc` to look at it, and to throw.
namespace ZuStage::AsyncOperationExtension {

/// With a function that returns a value, the future has that value; with one that returns nothing, the operation.
/// The function takes the operation's shared_ptr or nothing. What it throws fails the future, and one that returns
/// nothing is not expected to throw, so that is logged too.
template <std::derived_from<Platform::AsyncOperation> Operation, class F>
auto future(std::shared_ptr<Operation> asyncOp, F tryMapFunc) {
    using Pointer = std::shared_ptr<Operation>;
    constexpr bool maps = !std::is_void_v<ZuEngine::Detail::ResultOf<Pointer, F>>;
    using Result = ZuEngine::Detail::MappedBy<Pointer, F>;

    const ZuEngine::Promise<Result> promise([asyncOp] { return asyncOp->progress(); });
    RoutineExecutor::instance().execute(Platform::waitFor(asyncOp), [=]() mutable {
        const auto outcome = ZuEngine::Validation<Result>::of([&]() -> Result {
            if constexpr (maps)
                return ZuEngine::Detail::callIgnoring(tryMapFunc, asyncOp);
            else
                return ZuEngine::Detail::callIgnoring(tryMapFunc, asyncOp), asyncOp;
        });
        if (!maps && outcome.hasException())
            ZuEngine::LogUtil::logException(outcome.exception());
        promise.completeWith(outcome);
    });
    return promise.future();
}

template <std::derived_from<Platform::AsyncOperation> Operation>
ZuEngine::Future<std::shared_ptr<Operation>> future(std::shared_ptr<Operation> asyncOp) {
    return future(std::move(asyncOp), [] {});
}

}  // namespace ZuStage::AsyncOperationExtension
