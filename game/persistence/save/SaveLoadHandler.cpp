#include "game/persistence/save/SaveLoadHandler.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/CloudSaveQueue.h"
#include "game/persistence/save/DiskReason.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveQueue.h"
#include "game/persistence/save/SavedControllers.h"
#include "platform/device/Application.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/services/web/json/JsonProtocol.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace Kestin::Orvale::SaveLoadHandler {
namespace {

using Kind = SaveQueue::Outcome::Kind;

constexpr int failuresTold = 2;

/// What the player is told of a save that the disk keeps refusing, or will refuse: which file, and why.
class SavesFailingException final : public LocalizedException {
public:
    explicit SavesFailingException(const SaveDiskException& refused, std::string key = "Exception_SavesFailing")
        : LocalizedException(std::move(key)), file(shownPath(refused.file())), error(refused.error()) {}

    std::string message() const override {
        return formatText(LocalizationInfoManager::instance().getString(key()), file, shownReason(error));
    }

private:
    std::string file;
    int error;
};

/// The failure that the player reads, of a write that failed so.
std::exception_ptr toldFailure(const SaveQueue::Outcome& outcome) {
    if (outcome.kind == Kind::DiskFull)
        return std::make_exception_ptr(LocalizedException("Exception_DiskFull"));
    if (const auto* refused = exceptionAs<SaveDiskException>(outcome.failure))
        return std::make_exception_ptr(SavesFailingException(*refused));
    return std::make_exception_ptr(LocalizedException("Exception_FailedToSave"));
}

struct State {
    State();

    void stopSaving() {
        holdsWholeProfile = false;
        onSynchronizedReg = {};
    }

    CloudSaveQueue::Uploader uploader;  // none: the backend
    CloudSaveQueue cloudSaveQueue{[this](const std::string& saveData) {
        return uploader ? uploader(saveData)
                        : ThreadUtil::currentThreadResolve(PlayFabController::instance().uploadData(saveData));
    }};
    int unsettledWrites = 0;

    bool holdsWholeProfile = false;
    Registration onSynchronizedReg;
    bool adopting = false;

    VersionCode version{"0.0.0"};
    bool ignoreIOVersioning = false;
    SmartEvent<> saveRefused;

    int failedWrites = 0;  // in a row
    SmartEvent<std::exception_ptr> savesFailing;
    SmartEvent<std::filesystem::path> backupLoaded;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

State::State() {
    GameStateMachine::instance().onResetUser([this] { stopSaving(); }, nullptr);
}

SaveQueue& saveQueue() {
    static auto& queue = []() -> SaveQueue& {
        auto& created = *new SaveQueue(SaveFiles(Application::persistentDataPath()));
        std::atexit([] { saveQueue().join(); });
        return created;
    }();
    // The saves go to the data directory that is open, as the preferences do: one opened since, as each test of the
    // game opens its own, takes them from then on, and those that waited for the former are dropped with it. The
    // failures in a row were the former disk's: the new one starts with none.
    static auto& directory = *new std::filesystem::path(Application::persistentDataPath());
    if (const std::filesystem::path& open = Application::persistentDataPath(); open != directory) {
        directory = open;
        queue.moveTo(SaveFiles(open));
        state().failedWrites = 0;
    }
    return queue;
}

/// A save from the request to its outcome.
struct PendingSave {
    void settle(SaveQueue::Outcome outcome) const;
    void noteAdoption(Kind kind) const;

    bool saveToCloud;
    bool isAdoption;
    DateTime timestamp = SynchronizedTime::now();
    Promise<bool> promise;
    Future<bool> result;  // what the caller was given
};

void PendingSave::settle(SaveQueue::Outcome outcome) const {
    --state().unsettledWrites;
    if (isAdoption)
        noteAdoption(outcome.kind);
    else if (state().adopting && outcome.kind == Kind::Failed)
        startSaveThread();  // the adopted profile is waiting behind this one

    // Where the disk refuses the save the cloud is the only place left. The former progress must not replace an
    // adopted profile.
    const bool uploads =
        saveToCloud && outcome.kind != Kind::Dropped && !outcome.text.empty() && (isAdoption || !state().adopting);
    if (uploads) {
        // The queue logs an upload that fails, which the game meets again with the next save: a caller such as the
        // timer need not take it.
        result.onFailure([] {});
        state().cloudSaveQueue.push({std::move(outcome.text), timestamp, promise});
    }

    switch (outcome.kind) {
    case Kind::Written:
        state().failedWrites = 0;
        if (!uploads) {
            Logging::log("Local Save Completed");
            promise.resolve(!saveToCloud);
        }
        return;
    case Kind::Dropped: promise.resolve(false); return;
    case Kind::DiskFull: Logging::logWarning("Local Save Failed: the disk is full"); break;
    case Kind::Failed: Logging::logException(outcome.failure); break;
    }
    // The failure is handled here, whether or not the caller looks at it: it is logged, and the player is told of those
    // that go on. A caller such as the timer need not take it.
    result.onFailure([] {});
    promise.reject(
        LocalizedException(outcome.kind == Kind::DiskFull ? "Exception_DiskFull" : "Exception_FailedToSave"));
    // One failure may pass with the next save; the player hears of those that go on, once until a save succeeds.
    if (++state().failedWrites == failuresTold)
        state().savesFailing.fire(toldFailure(outcome));
}

void PendingSave::noteAdoption(Kind kind) const {
    if (kind == Kind::Dropped)
        return;
    AutoSaveController::instance().uploadsHeld = kind != Kind::Written;
    if (kind != Kind::Written)
        state().adopting = false;
}

Future<bool> enqueue(ProfileData profile, PendingSave save) {
    const Future<bool> result = ThreadUtil::currentThreadResolve(save.promise.future());
    save.result = result;
    saveQueue().push({.encode = [profile = std::move(profile)] { return encodeSaveData(profile); },
                      .settle = [save](SaveQueue::Outcome outcome) { save.settle(std::move(outcome)); }});
    ++state().unsettledWrites;
    return result;
}

[[noreturn]] void refuseSave(std::exception_ptr cause = nullptr) {
    state().saveRefused.fire();
    throw SaveRefusedException(
        fmt::format("data version {} newer than app version {}", state().version.toString(), Application::version()),
        std::move(cause));
}

/// The version of a later game that a save which this game cannot read says it comes from.
std::optional<VersionCode> newerWriter(std::string_view text) {
    try {
        const std::optional<JsonToken> written = JsonProtocol::Deserialize(Base64::decode(text)).member("Version");
        if (written && written->isString() && !acceptsVersion(VersionCode(written->asString())))
            return VersionCode(written->asString());
    } catch (const Exception&) {
    }
    return std::nullopt;
}

ProfileData readLocalProfile(bool overRefusedData) {
    ProfileData profile;
    VersionCode version = profile.Version;
    std::optional<VersionCode> newerUnread;  // and so not to be replaced by an older backup, nor set aside as damaged
    try {
        saveQueue().read(
            [&](std::string_view text) {
                if (newerUnread)
                    return;  // the backup of a newer save is neither loaded nor read as the save's version
                try {
                    ProfileData decoded = decodeSaveData(text);
                    if (!holdsSave(text))
                        throw HoldsNoSaveException();
                    version = VersionCode(decoded.Version);
                    profile = std::move(decoded);
                } catch (...) {
                    newerUnread = newerWriter(text);
                    if (newerUnread)
                        version = *newerUnread;
                    throw;
                }
            },
            overRefusedData);
    } catch (const DamagedSaveException&) {
        if (!newerUnread)
            throw;
        state().version = version;
        refuseSave(std::current_exception());
    }
    state().version = version;
    if (newerUnread || !acceptsVersion(version))
        refuseSave();
    return profile;
}

}  // namespace

Future<bool> requestSaveGame(bool saveToCloud) {
    if (!state().holdsWholeProfile || state().adopting)
        return Futures::sFalse();
    const Future<bool> result = enqueue(assembleProfile(), {.saveToCloud = saveToCloud, .isAdoption = false});
    Logging::log("Requested Save Game");
    return result;
}

Future<bool> requestSaveGame(const ProfileData& data, bool cloud) {
    state().adopting = true;
    state().cloudSaveQueue.clear();
    startSaveThread();
    return enqueue(data, {.saveToCloud = cloud, .isAdoption = true});
}

bool isAdopting() {
    return state().adopting;
}

ProfileData assembleProfile() {
    ProfileData profile;
    profile.Version = Application::version();
    SavedControllers::save(profile);
    return profile;
}

bool ProcessSaveRequest() {
    return saveQueue().writeOldest();
}

void ProcessCloudSaveRequest() {
    state().cloudSaveQueue.uploadNewest();
}

void ClearSaveQueue() {
    saveQueue().clear();
}

bool isWriting() {
    return state().unsettledWrites > 0;
}

void setUploader(std::function<Future<bool>(const std::string&)> uploader) {
    state().uploader = std::move(uploader);
}

void startSaveThread() {
    saveQueue().wake();
}

void stopSaveThread() {
    saveQueue().park();
}

void setWriteSpacing(std::chrono::milliseconds rest) {
    saveQueue().setSpacing(rest);
}

namespace {

/// Loads the newest save that may be loaded or, with `overRefusedData`, the backup of a "data" that the disk refuses.
void load(bool overRefusedData) {
    Logging::log("Start Load Data");
    state().stopSaving();
    state().adopting = false;

    const ProfileData profile = readLocalProfile(overRefusedData);
    // A "data" that the backup takes the place of is kept beside it, where no save replaces it.
    const std::optional<std::filesystem::path> kept = saveQueue().keepUnreadData();
    if (kept)
        Logging::log("Set the unreadable save aside as " + kept->string());
    SavedControllers::initialize(profile);

    // Where the load already knows that no save can be written, as with a folder in the place of "data", the player
    // hears of it now rather than after the saves have failed, and not again until one succeeds.
    if (const std::exception_ptr unwritable = saveQueue().unwritable()) {
        Logging::logWarning("No save can be written: " + messageOf(unwritable));
        state().failedWrites = failuresTold;
        if (const auto* refused = exceptionAs<SaveDiskException>(unwritable)) {
            state().savesFailing.fire(
                std::make_exception_ptr(SavesFailingException(*refused, "Exception_SavesBlocked")));
        }
    } else if (kept && !overRefusedData) {
        // The player chose nothing: the save before the last has taken its place.
        state().backupLoaded.fire(*kept);
    }

    // Some controllers restore their records only when the clock is initialised. Registered last, this runs after them.
    state().onSynchronizedReg = SynchronizedTime::registerOnSynchronizeOnce([] { state().holdsWholeProfile = true; });
}

}  // namespace

void LoadFromLocalData() {
    load(false);
}

void LoadFromBackup() {
    load(true);
}

void setDamagedSaveAside() {
    for (const std::filesystem::path& aside : saveQueue().setAside())
        Logging::log("Set the unreadable save aside as " + aside.string());
}

const std::filesystem::path& saveFolder() {
    return Application::persistentDataPath();
}

const Event<>& onSaveRefused() {
    return state().saveRefused;
}

const Event<std::exception_ptr>& onSavesFailing() {
    return state().savesFailing;
}

const Event<std::filesystem::path>& onBackupLoaded() {
    return state().backupLoaded;
}

const VersionCode& version() {
    return state().version;
}

void setIgnoreIOVersioning(bool ignore) {
    state().ignoreIOVersioning = ignore;
}

bool acceptsVersion(const VersionCode& version) {
    return state().ignoreIOVersioning || !(version > VersionCode(Application::version()));
}

}  // namespace Kestin::Orvale::SaveLoadHandler
