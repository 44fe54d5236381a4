#include "zustage/services/storage/cache/CacheDownloadTask.h"

#include "platform/scene/FrameLoop.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/RoutineExecutor.h"
#include "zustage/services/storage/StageWebRequestExtension.h"

#include <fmt/format.h>

#include <utility>

namespace ZuStage {

using namespace ZuEngine;

CacheDownloadTask::CacheDownloadTask(std::string fullPath, CacheDownloadPriority priority, int maxRetryCount)
    : priority(priority), fullPath_(std::move(fullPath)), maxRetryCount(maxRetryCount) {}

CacheDownloadTask::~CacheDownloadTask() {
    if (httpRequest)
        httpRequest->abort();
}

void CacheDownloadTask::start(CacheDownloadTicket granted) {
    ticket = granted;
    if (httpRequest)
        complete();
    else
        send();
}

void CacheDownloadTask::send() {
    httpRequest = Platform::Http::send({.url = fullPath_});
    downloadPromise.setProgressFn([weak = weak_from_this()] {
        const auto task = weak.lock();
        return task && task->httpRequest ? task->httpRequest->progress() : 0.f;
    });
    RoutineExecutor::instance().execute(Platform::waitFor(httpRequest), [weak = weak_from_this(), sent = httpRequest] {
        if (const auto task = weak.lock(); task && task->ticket && task->httpRequest == sent)
            task->complete();
    });
}

void CacheDownloadTask::complete() {
    const auto request = std::exchange(httpRequest, nullptr);
    if (Platform::FrameLoop::isQuitting())
        return;
    if (!StageWebRequestExtension::hasError(*request))
        return downloadPromise.resolve(request->takeBody());

    const std::string message =
        fmt::format(R"(Download file failed at index {}: url={}, responseCode={}, error="{}")", ticket->index,
                    fullPath_, request->response().responseCode, request->response().error);
    LogUtil::logError(message);
    if (retryCount >= maxRetryCount)
        return downloadPromise.reject(message);

    LogUtil::logWarning("Retry downloading file: " + fullPath_);
    ++retryCount;
    send();
}

void CacheDownloadTask::abort() {
    if (!ticket || !httpRequest)
        return;
    LogUtil::logWarning(fmt::format("Abort downloading file at index {}: {}", ticket->index, fullPath_));
    if (httpRequest->isDone()) {
        LogUtil::logWarning(
            fmt::format("Downloading file at index {} is just completed, skip aborting: {}", ticket->index, fullPath_));
        return;
    }
    std::exchange(httpRequest, nullptr)->abort();
    LogUtil::logWarning("Abort downloading file completed: " + fullPath_);
}

void CacheDownloadTask::releaseTicket(CacheDownloadTicketPool& pool) {
    if (const auto held = std::exchange(ticket, std::nullopt))
        pool.releaseTicket(*held);
}

}  // namespace ZuStage
