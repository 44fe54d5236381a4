#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/time/DateTime.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

struct CloudSaveRequest {
    std::string saveData;
    DateTime timestamp;
    Promise<bool> promise;  // true once it is uploaded, false if another was uploaded in its place
};

/// The encoded saves that wait for their upload. Only the newest of a batch is sent, and a batch that fails is gone:
/// the next save brings the next upload. It logs the failure of each upload, which then fails the batch's promises.
/// It must outlive its uploads. Main thread only.
class CloudSaveQueue {
public:
    using Uploader = std::function<Future<bool>(const std::string& saveData)>;

    explicit CloudSaveQueue(Uploader uploader) : uploader(std::move(uploader)) {}

    void push(CloudSaveRequest request) { requests.push_back(std::move(request)); }
    void clear();
    /// Does nothing while an upload is under way.
    void uploadNewest();

private:
    Uploader uploader;
    std::vector<CloudSaveRequest> requests;
    bool cloudSaving = false;
};

}  // namespace Kestin::Orvale
