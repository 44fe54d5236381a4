#pragma once

#include "game/persistence/save/SaveFiles.h"
#include "platform/device/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Kestin::Orvale {

/// The saves that wait to be written, and the one thread that writes them in order. It knows nothing of what is in a
/// save. Call it from the main thread only; `push` never waits for the disk.
class SaveQueue {
public:
    struct Outcome {
        enum class Kind { Written, Dropped, DiskFull, Failed };

        Kind kind = Kind::Dropped;
        std::string text;  // empty if the save was never encoded
        std::exception_ptr failure;
    };

    struct SaveRequest {
        /// Runs on the save thread, so it may only read what nobody changes.
        std::function<std::string()> encode;
        /// Runs once, on the main thread and under no lock. The save thread only moves it.
        std::function<void(Outcome)> settle;
    };

    explicit SaveQueue(SaveFiles files);
    ~SaveQueue() { join(); }

    void push(SaveRequest request);
    /// Settles the waiting requests as dropped. A write in progress goes on.
    void clear();
    /// Writes to these files from now on, as those of another data directory, and settles the requests that wait for
    /// the former as dropped. Waits for the write in progress.
    void moveTo(SaveFiles moved);

    // The thread. It begins parked, and parks itself after any failure but a full disk.

    void wake();
    void park();
    /// Ends it for good, after the write in progress. Not within a frame: it may be waiting to post to the executor.
    void join();
    /// How long it rests after each write.
    void setSpacing(std::chrono::milliseconds rest);

    // These wait for the write in progress.

    /// Writes and settles the oldest request on this thread. False if there is none.
    bool writeOldest();
    /// See SaveFiles::read.
    bool read(const std::function<void(std::string_view)>& decode, bool overRefusedData = false);
    /// See SaveFiles::keepUnreadData.
    std::optional<std::filesystem::path> keepUnreadData();
    /// See SaveFiles::unwritable.
    std::exception_ptr unwritable();
    /// See SaveFiles::setAside.
    std::vector<std::filesystem::path> setAside();

private:
    /// What is left to do about a request once its write has ended.
    using Settlement = std::function<void()>;

    void run();
    Settlement write(bool onSaveThread);
    std::optional<SaveRequest> takeOldest(bool onSaveThread);
    void noteChange();

    std::mutex fileLock;  // held from taking a request to the end of its write; never taken under `queueLock`
    SaveFiles files;

    std::mutex queueLock;  // guards all below, and is held only briefly
    std::condition_variable changed;
    std::deque<SaveRequest> requests;
    bool parked = true;
    bool ending = false;
    std::chrono::milliseconds spacing{200};
    BackgroundWork::Hold work;  // set while the thread has something to write; a parked queue keeps nobody waiting

    std::thread thread;
};

}  // namespace Kestin::Orvale
