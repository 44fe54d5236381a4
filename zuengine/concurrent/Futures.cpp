/*
 * Supplies the futures that need no template: ready-made ones are copies of a single completed
 * future, and the combinators reduce a list to one result.
 */
#include "zuengine/concurrent/Futures.h"

#include <algorithm>

namespace ZuEngine::Futures {

Future<> success() {
    // Never deleted, so code that runs during static destruction can still copy it.
    static const auto* shared = new Future<>(Validation<>::success());
    return *shared;
}

Future<bool> sTrue() {
    static const auto* shared = new Future<bool>(success(true));
    return *shared;
}

Future<bool> sFalse() {
    static const auto* shared = new Future<bool>(success(false));
    return *shared;
}

FailedFuture failure(const FailureCause& cause) {
    return {Detail::FutureCore(Detail::Outcome::failed(cause.get()))};
}

FailedFuture abort() {
    static const auto* shared = new FailedFuture(failure(FutureAbortedException()));
    return *shared;
}

Future<bool> allTrue(const std::vector<Future<bool>>& futures) {
    // The combiner gives true for an empty vector, because all_of finds no false value in it.
    return Futures::reduce(
        futures, [](const std::vector<bool>& values) { return std::ranges::all_of(values, std::identity()); });
}

Future<> sequence(const std::vector<Future<>>& futures) {
    return Future<>(Detail::FutureCore::reduce(Detail::coresOf(futures), [] { return nullptr; }, {}));
}

}  // namespace ZuEngine::Futures
