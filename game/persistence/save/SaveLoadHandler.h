#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Event.h"
#include "zuengine/foundation/containers/VersionCode.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

struct ProfileData;

ZU_EXCEPTION(SaveRefusedException, Exception, "The save cannot be loaded by this version of the game.");

/// Turns the controllers into a save and a save into the controllers. Features save through AutoSaveController. Main
/// thread only.
namespace SaveLoadHandler {

// Saving. The future is true once the save is on the disk and, if that was asked for, in the cloud; false if it was
// refused or a later one took its place. It fails with "Exception_DiskFull", "Exception_FailedToSave" or the upload's
// failure. A save that the disk refuses is still uploaded if that was asked for.

/// Refused while the controllers do not hold the whole profile: from the start, a reset or the adoption of another
/// profile until the next load has finished and the clock is initialised.
Future<bool> requestSaveGame(bool saveToCloud);
/// Adopts a downloaded profile as the local save. Load it once the future has completed.
Future<bool> requestSaveGame(const ProfileData& data, bool cloud);
/// A profile is being adopted and has yet to be loaded.
bool isAdopting();

/// What the controllers hold now.
ProfileData assembleProfile();

/// Writes the oldest queued save on this thread, after the write in progress. False if there is none.
bool ProcessSaveRequest();
/// Uploads the newest save that is waiting for it, unless an upload is under way.
void ProcessCloudSaveRequest();
/// Drops the saves that have yet to be written. Those that wait for their upload stay.
void ClearSaveQueue();
/// Some save has been requested and its local write has not been reported yet.
bool isWriting();
/// What takes an encoded save to the cloud, in place of the backend; none puts the backend back.
void setUploader(std::function<Future<bool>(const std::string&)> uploader);

// The save thread. Requests wait while it is stopped, as it is at first and after any failure but a full disk.

void startSaveThread();
void stopSaveThread();
/// Its rest after each write. A run on a simulated clock waits for every save, and so wants none.
void setWriteSpacing(std::chrono::milliseconds rest);

// Loading

/// Initialises every controller from the newest readable save, or as a new player's if there are no files. If the save
/// is from a newer game it fires `onSaveRefused` and throws SaveRefusedException. If neither file can be read, or the
/// disk refuses a save that its older backup must not replace, it throws DamagedSaveException. Either way no controller
/// is initialised and the files are left as they are.
void LoadFromLocalData();
/// After a DamagedSaveException for a "data" that the disk refuses beside a backup that can be read, as the player may
/// choose: loads the backup, and sets "data" beside itself first where the folder lets it. Where it cannot, no save
/// replaces it, and `onSavesFailing` tells so at once. Throws as `LoadFromLocalData`.
void LoadFromBackup();
/// After a DamagedSaveException, for a new game: renames the two files beside themselves, where nothing overwrites
/// them, so that the next load finds no save. Throws SetAsideException if the disk refuses, which tells of any file
/// that was moved and could not be put back; the next call sets the other beside it.
void setDamagedSaveAside();
/// Where the save files are.
const std::filesystem::path& saveFolder();
/// For the popup that shows "Message_ErrorUpdateAppVersion".
const Event<>& onSaveRefused();
/// When the writes have failed twice in a row, with what the player is to read of the last failure as a
/// LocalizedException. Fires again only after a write has succeeded.
const Event<std::exception_ptr>& onSavesFailing();
/// When a load has found "data" damaged and loaded the save before it, with the name that the damaged file is kept
/// under now.
const Event<std::filesystem::path>& onBackupLoaded();
/// Of the game that wrote the save that was last read.
const VersionCode& version();
/// Lets a developer load the saves of newer versions.
void setIgnoreIOVersioning(bool ignore);
/// Whether a save of that version may be loaded.
bool acceptsVersion(const VersionCode& version);

// The text of the save files and of the cloud copy. Any thread may encode.

std::string encodeSaveData(const ProfileData& files);
/// The empty text is a new profile. Throws if the text is no save.
ProfileData decodeSaveData(std::string_view encodedJson);
/// Whether a text that decodes holds anything of a player, if only the version of the game that wrote it. Every save
/// that the game writes does; an empty object does not, and so is no file to load a new player from.
bool holdsSave(std::string_view encodedJson);

}  // namespace SaveLoadHandler

}  // namespace Kestin::Orvale
