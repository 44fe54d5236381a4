/*
 * Holds the facts about the game and its machine that the whole process shares, in one State that
 * is made on first use. openDataDirectory has to succeed before persistentDataPath, and so before
 * a deviceId that is not yet cached. Opening another directory moves the lock and forgets the id,
 * which belongs to the directory. The clipboard is kept in memory until connectClipboard supplies
 * functions for it. Quitting is only a flag here, which its reader has to act on.
 */
#include "platform/device/Application.h"

#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "platform/device/SystemLanguage.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

namespace Platform::Application {
namespace {

using ZuEngine::IOException;

constexpr std::size_t deviceIdLength = 32;
/// How long a data directory's lock is waited for before another game is said to hold it.
constexpr std::chrono::milliseconds lockGrace(3000);

const Setting<std::string> appVersion("appVersion", GLIMMERWICK_VERSION, "the version that saves are marked with");

struct State {
    std::filesystem::path dataDirectory;
    // -1 while no directory is open. The lock lasts as long as this descriptor, so it stays open.
    int dataLock = -1;
    std::string deviceId;
    std::string language = languageOfLocale(messageLocale());
    std::atomic<bool> networkReachable = true;
    int frameRate = 60;
    std::map<std::string, std::string> crashMetadata;
    std::string ownClipboard;
    std::function<std::string()> readClipboard;
    std::function<bool(const std::string&)> writeClipboard;
    bool quitRequested = false;
};

State& state() {
    // Never deleted, so code that runs during exit can still use it. The system drops the lock
    // when the process ends.
    static auto* instance = new State;
    return *instance;
}

utsname systemName() {
    utsname name{};
    ::uname(&name);
    return name;
}

/// The directory itself is locked, not a file in it, so that wiping its contents does not let a second game in.
int lock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    int descriptor = -1;
    // Close-on-exec matters: a program started from the game would otherwise inherit the
    // descriptor and could keep the directory locked after the game has ended.
    if (!error && ::access(directory.c_str(), R_OK | W_OK | X_OK) == 0)
        descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw IOException(fmt::format("Cannot use {} as the data directory: {}", directory.string(), reason));
    }

    // Any other failure means a file system without locks, which is no reason not to play. A game that has just ended,
    // even by a kill, holds its lock until the system has closed all of its files: that is waited for a moment.
    const auto heldElsewhere = [descriptor] {
        // The test is also the taking: when flock succeeds, this process holds the lock and the
        // wait below ends.
        return ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    };
    bool held = heldElsewhere();
    for (const auto deadline = std::chrono::steady_clock::now() + lockGrace;
         held && std::chrono::steady_clock::now() < deadline; held = heldElsewhere())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (held) {
        ::close(descriptor);
        throw IOException(fmt::format("Another Glimmerwick is already running on {}. Close it first: the two would "
                                      "overwrite each other's saves.",
                                      directory.string()));
    }
    return descriptor;
}

/// Not from the game's seeded source: two players must never share an id, and so an account.
std::string newDeviceId() {
    std::random_device entropy;
    std::string id;
    // Each round adds 32 random bits as eight digits, padded with zeros, so four rounds give
    // exactly 32.
    while (id.size() < deviceIdLength)
        id += fmt::format("{:08x}", entropy());
    return id;
}

}  // namespace

std::string version() {
    return appVersion.value();
}

void openDataDirectory(const std::filesystem::path& directory) {
    std::error_code absent;
    // Opening the same directory again must stop here. flock treats a second descriptor from a new
    // open() as a rival, so the game would wait for its own lock and then throw. A path that does
    // not exist yet, or no open directory, compares as different.
    if (std::filesystem::equivalent(directory, state().dataDirectory, absent))
        return;

    // The new lock is taken before the old one is let go. If this throws, the earlier directory
    // stays open and locked.
    int descriptor = lock(directory);
    if (state().dataLock >= 0)
        ::close(state().dataLock);
    state().dataLock = descriptor;
    // lock() has created the directory by now, as canonical() needs. The absolute path stays right
    // if the working directory changes.
    state().dataDirectory = std::filesystem::canonical(directory);
    state().deviceId.clear();
}

std::filesystem::path defaultDataDirectory() {
    // A relative XDG_DATA_HOME is passed over, as an empty one is, and HOME is tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "glimmerwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/glimmerwick";
    throw IOException("There is no place for the saves: set HOME or XDG_DATA_HOME, or pass --data-dir.");
}

const std::filesystem::path& persistentDataPath() {
    if (state().dataDirectory.empty())
        throw ZuEngine::InvalidOperationException("No data directory is open.");
    return state().dataDirectory;
}

std::string deviceId() {
    std::string& id = state().deviceId;
    if (!id.empty())
        return id;

    std::filesystem::path file = persistentDataPath() / "device-id";
    // The cut drops the line break that is written after the id.
    std::string stored = std::filesystem::exists(file) ? Files::read(file).substr(0, deviceIdLength) : "";
    // A file that is cut short or holds anything but lower-case hex digits is replaced with a new
    // id.
    if (stored.size() < deviceIdLength || stored.find_first_not_of("0123456789abcdef") != std::string::npos) {
        stored = newDeviceId();
        Files::writeAtomically(file, stored + '\n');
    }
    // Cached only once it is stored: if the write throws, the next call tries again.
    return id = stored;
}

std::string deviceModel() {
    return fmt::format("Desktop {}", systemName().machine);
}

std::string operatingSystem() {
    return fmt::format("{} {}", systemName().sysname, systemName().release);
}

int systemMemoryMegabytes() {
    // The product is taken before the shift: 4194304 pages of 4096 bytes are 2^34 bytes, which
    // gives 16384.
    return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20);
}

bool isMobilePlatform() {
    return false;
}

std::string systemLanguage() {
    return state().language;
}

void setSystemLanguage(std::string name) {
    state().language = std::move(name);
}

bool isNetworkReachable() {
    return state().networkReachable;
}

void setNetworkReachable(bool reachable) {
    state().networkReachable = reachable;
}

int targetFrameRate() {
    return state().frameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1)
        throw ZuEngine::ArgumentOutOfRangeException("The frame rate must be positive.");
    state().frameRate = framesPerSecond;
}

void setCrashMetadata(const std::string& key, std::string value) {
    state().crashMetadata[key] = std::move(value);
}

const std::map<std::string, std::string>& crashMetadata() {
    return state().crashMetadata;
}

std::string clipboardText() {
    return state().readClipboard ? state().readClipboard() : state().ownClipboard;
}

bool setClipboardText(const std::string& text) {
    // A connected writer's own answer is returned, and the text in memory stays as it was.
    if (state().writeClipboard)
        return state().writeClipboard(text);
    state().ownClipboard = text;
    return true;
}

void connectClipboard(std::function<std::string()> read, std::function<bool(const std::string&)> write) {
    state().readClipboard = std::move(read);
    state().writeClipboard = std::move(write);
}

void quit() {
    state().quitRequested = true;
}

bool isQuitRequested() {
    return state().quitRequested;
}

bool takeQuitRequest() {
    // Reads and clears in one step, so that a request is acted on once. isQuitRequested leaves it
    // standing.
    return std::exchange(state().quitRequested, false);
}

}  // namespace Platform::Application
