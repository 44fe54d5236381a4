/*
 * Requests pass from `push` through a deque to `write`, which encodes one, hands the text to the
 * files and returns a settlement for the caller to run. The save thread posts that settlement to
 * the main thread, while `writeOldest` runs it at once. `fileLock` orders the file work and
 * `queueLock` guards the queue's state; where both are needed, `fileLock` comes first. A change to
 * the requests or to `parked` must be followed by `noteChange`, or the thread sleeps on.
 */
#include "game/persistence/save/SaveQueue.h"

#include "zustage/concurrent/executor/ThreadUtil.h"

#include <utility>

namespace Kestin::Orvale {

SaveQueue::SaveQueue(SaveFiles files) : files(std::move(files)) {}

void SaveQueue::push(SaveRequest request) {
    const std::scoped_lock held(queueLock);
    requests.push_back(std::move(request));
    noteChange();
}

void SaveQueue::clear() {
    std::unique_lock held(queueLock);
    // Taken out under the lock but settled after it, since a settlement that calls back into the
    // queue would otherwise deadlock on `queueLock`.
    const std::deque<SaveRequest> dropped = std::exchange(requests, {});
    noteChange();
    held.unlock();
    for (const SaveRequest& request : dropped)
        request.settle({});
}

void SaveQueue::moveTo(SaveFiles moved) {
    clear();
    const std::scoped_lock held(fileLock);
    files = std::move(moved);
}

void SaveQueue::wake() {
    const std::scoped_lock held(queueLock);
    if (ending)
        return;
    if (!thread.joinable())
        thread = std::thread([this] { run(); });
    parked = false;
    noteChange();
}

void SaveQueue::park() {
    const std::scoped_lock held(queueLock);
    parked = true;
    noteChange();
}

void SaveQueue::join() {
    std::unique_lock held(queueLock);
    parked = ending = true;
    noteChange();
    // `run` needs this lock to see `ending`, so joining while holding it would never return.
    held.unlock();
    if (thread.joinable())
        thread.join();
}

void SaveQueue::setSpacing(std::chrono::milliseconds rest) {
    const std::scoped_lock held(queueLock);
    spacing = rest;
}

bool SaveQueue::writeOldest() {
    const Settlement settlement = write(false);
    if (settlement)
        settlement();
    return settlement != nullptr;
}

bool SaveQueue::read(const std::function<void(std::string_view)>& decode, bool overRefusedData) {
    const std::scoped_lock held(fileLock);
    return files.read(decode, overRefusedData);
}

std::optional<std::filesystem::path> SaveQueue::keepUnreadData() {
    const std::scoped_lock held(fileLock);
    return files.keepUnreadData();
}

std::exception_ptr SaveQueue::unwritable() {
    const std::scoped_lock held(fileLock);
    return files.unwritable();
}

std::vector<std::filesystem::path> SaveQueue::setAside() {
    const std::scoped_lock held(fileLock);
    return files.setAside();
}

void SaveQueue::run() {
    std::unique_lock held(queueLock);
    while (true) {
        changed.wait(held, [this] { return ending || work; });
        if (ending)
            return;
        // A second hold: taking the last request resets `work`, yet the write and the posting of
        // its outcome still have to be covered.
        BackgroundWork::Hold writing = work;
        held.unlock();

        // Posting waits for the executor, whose tasks may be waiting for either lock.
        if (Settlement settlement = write(true))
            ThreadUtil::executeInMainThread(std::move(settlement));
        writing.reset();

        held.lock();
        // Only `ending` cuts the rest short; a push during it waits for the remainder.
        changed.wait_for(held, spacing, [this] { return ending; });
    }
}

SaveQueue::Settlement SaveQueue::write(bool onSaveThread) {
    const std::scoped_lock held(fileLock);
    std::optional<SaveRequest> request = takeOldest(onSaveThread);
    if (!request)
        return nullptr;

    Outcome outcome{.kind = Outcome::Kind::Written};
    try {
        // Stored before the write, so a save that the disk refuses still reaches `settle` with its
        // text.
        outcome.text = request->encode();
        files.write(outcome.text);
    } catch (const DiskFullException&) {
        outcome.kind = Outcome::Kind::DiskFull;
    } catch (...) {
        outcome.kind = Outcome::Kind::Failed;
        outcome.failure = std::current_exception();
        // The failed request has already left the queue and is not retried; those behind it stay
        // until `wake` or `writeOldest`.
        park();
    }
    // Returned rather than called, so that it runs once `fileLock` is released.
    return [settle = std::exchange(request->settle, nullptr), outcome = std::move(outcome)]() mutable {
        settle(std::move(outcome));
    };
}

std::optional<SaveQueue::SaveRequest> SaveQueue::takeOldest(bool onSaveThread) {
    const std::scoped_lock held(queueLock);
    // Checked again because `park` may have come after `run` woke; `writeOldest` takes a request
    // even when parked.
    if (requests.empty() || (onSaveThread && parked))
        return std::nullopt;
    SaveRequest oldest = std::move(requests.front());
    requests.pop_front();
    noteChange();
    return oldest;
}

/// Under `queueLock`.
void SaveQueue::noteChange() {
    if (parked || requests.empty())
        work.reset();
    else if (!work)
        work = BackgroundWork::hold();
    changed.notify_one();
}

}  // namespace Kestin::Orvale
