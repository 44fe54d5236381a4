#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// What the services on this machine have in common: like remote ones they answer in a later frame, and they can be
/// told to fail or to go offline. Main thread only.
class LocalService {
public:
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    /// The next `times` calls of that operation fail; 0 takes that back. Each service says what its operations are
    /// called.
    void failNext(std::string operation, int times = 1);

    /// Takes this service alone offline.
    void setOffline(bool offline) { switchedOff = offline; }
    /// Also true while the whole network is unreachable.
    bool isOffline() const;

protected:
    enum class Fate { Served, Offline, Failed };

    LocalService() = default;
    ~LocalService() = default;

    /// What becomes of a call that arrives now. Uses up one of the failures that were asked for, unless offline.
    Fate fateOf(std::string_view operation);

    /// Runs `action` at the start of the next frame, after those given before it. It may capture `this`: it is dropped
    /// if the service has gone by then.
    void later(std::function<void()> action);
    /// The same, with the fate that the operation meets then.
    void answerLater(std::string operation, std::function<void(Fate)> answer);

private:
    std::map<std::string, int, std::less<>> failuresLeft;
    bool switchedOff = false;
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

}  // namespace Platform
