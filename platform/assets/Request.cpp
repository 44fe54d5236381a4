#include "platform/assets/Request.h"

#include "platform/scene/FrameLoop.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <utility>
#include <vector>

namespace Platform {
namespace {

struct Job final : AsyncOperation {
    bool isDone() const override { return !step; }

    std::function<bool()> step;
};

std::vector<std::shared_ptr<Job>>& jobs() {
    static auto& waiting = *new std::vector<std::shared_ptr<Job>>;
    return waiting;
}

void runJobs() {
    for (const auto& job : std::exchange(jobs(), {})) {
        try {
            if (!job->step()) {
                jobs().push_back(job);
                continue;
            }
        } catch (...) {
            ZuEngine::LogUtil::logException(std::current_exception());
        }
        job->step = nullptr;
    }
}

// Before main, so that it comes ahead of any system that might start a load in the same phase.
[[maybe_unused]] const bool installed = (FrameLoop::addSystem(FrameLoop::Phase::Background, runJobs), true);

}  // namespace

std::shared_ptr<AsyncOperation> runInLaterFrames(std::function<bool()> step) {
    auto job = std::make_shared<Job>();
    job->step = std::move(step);
    jobs().push_back(job);
    return job;
}

}  // namespace Platform
