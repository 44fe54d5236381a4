#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/AsyncOperation.h"

#include <functional>
#include <memory>

namespace Platform {

/// Calls `step` at the start of each frame from the next one on, until it answers true or throws, which is logged.
/// Steps run in the order of their adding, so a replay sees every load end in the same frame.
std::shared_ptr<AsyncOperation> runInLaterFrames(std::function<bool()> step);

/// A load that ends at the start of the next frame.
template <class T>
class Request final : public AsyncOperation {
public:
    explicit Request(std::function<std::shared_ptr<T>()> load)
        : operation(runInLaterFrames([load = std::move(load), loaded = loaded] {
              *loaded = load();
              return true;
          })) {}

    bool isDone() const override { return operation->isDone(); }

    /// Null until the load is done, and if it found nothing or failed. A failure is logged, with the file's name.
    const std::shared_ptr<T>& result() const { return *loaded; }

private:
    std::shared_ptr<std::shared_ptr<T>> loaded = std::make_shared<std::shared_ptr<T>>();
    std::shared_ptr<AsyncOperation> operation;
};

using AssetRequest = Request<Asset>;

}  // namespace Platform
