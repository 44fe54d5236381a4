#include "zuengine/foundation/logging/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ZuEngine::MainThread {
namespace {

struct Mailbox {
    std::mutex mutex;  // never held while the executor runs: it takes a lock of its own, under which actions post
    Executor executor;
    std::vector<Action> waiting;
};

Mailbox& mailbox() {
    static auto& instance = *new Mailbox;
    return instance;
}

}  // namespace

void setExecutor(Executor executor) {
    std::unique_lock lock(mailbox().mutex);
    mailbox().executor = std::move(executor);
    std::vector<Action> waiting = std::exchange(mailbox().waiting, {});
    lock.unlock();
    for (Action& action : waiting)
        post(std::move(action));
}

void post(Action action) {
    std::unique_lock lock(mailbox().mutex);
    if (const Executor executor = mailbox().executor) {
        lock.unlock();
        executor(std::move(action));
    } else {
        mailbox().waiting.push_back(std::move(action));
    }
}

}  // namespace ZuEngine::MainThread
