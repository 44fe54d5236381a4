/*
 * Uploads the newest of the waiting saves and settles the promises of its whole batch by the
 * outcome. Saves pushed meanwhile gather in `requests` until a later call to `uploadNewest`.
 */
#include "game/persistence/save/CloudSaveQueue.h"

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"

#include <algorithm>

namespace Kestin::Orvale {

void CloudSaveQueue::clear() {
    // The queue is emptied before the promises resolve, so a callback may push again without
    // disturbing this loop.
    for (const CloudSaveRequest& request : std::exchange(requests, {}))
        request.promise.resolve(false);
}

void CloudSaveQueue::uploadNewest() {
    if (cloudSaving || requests.empty())
        return;
    cloudSaving = true;

    std::vector<CloudSaveRequest> batch = std::exchange(requests, {});
    const auto newest = std::ranges::max_element(batch, {}, &CloudSaveRequest::timestamp);
    // Moves the newest to the back, where the callback finds it: times 2, 9, 5 become 2, 5, 9.
    std::rotate(newest, newest + 1, batch.end());

    const Future<bool> upload = Futures::exceptionToFailure([&] { return uploader(batch.back().saveData); });
    upload.onComplete([this, batch = std::move(batch)](const Validation<bool>& result) {
        // Cleared before the promises settle, so their callbacks can already start the next
        // upload.
        cloudSaving = false;
        if (!result.hasException())
            Logging::log("Save To Cloud Success");
        else
            Logging::logWarning("Save To Cloud Failed: " + messageOf(result.exception()));
        for (const CloudSaveRequest& request : batch) {
            if (result.hasException())
                request.promise.reject(result.exception());
            else
                request.promise.resolve(&request == &batch.back());
        }
    });
}

}  // namespace Kestin::Orvale
