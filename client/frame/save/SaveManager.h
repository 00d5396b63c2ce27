#pragma once

#include <functional>
#include <string>

#include "client/frame/save/MockSave.h"
#include "core/Event.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class ClientSave;
class PlayerSave;
struct LiveDataSave;
struct PlayerLoginResponse;

/// Holds the three saves: the player's, the cache of the server's live data, and the one that only this device needs.
/// It decides which player save is played after a login, and writes the files.
class SaveManager {
public:
    using SaveLoaded = Event<>;
    /// A failure of this client is reported while it is being handled, so that std::current_exception() tells of it.
    using InstallCallback = std::function<void(bool success, const std::string& message)>;

    static constexpr const char* SAVE_FILE_NAME = "kw";
    static constexpr const char* LIVEDATA_FILE_NAME = "kw_LD";
    static constexpr const char* CLIENTSAVE_FILE_NAME = "kw_client";

    /// Raised when a player save becomes loaded, and then emptied.
    static inline PerRun<SaveLoaded> OnSaveLoaded;
    /// The last chance to apply the answers that are ready.
    static inline PerRun<Event<>> OnBeforeOfflineSave;

    // Each throws while there is none. A reload replaces the player save, so keep no pointer into it.
    static PlayerSave& SaveInstance();
    static LiveDataSave& LiveDataInstance();
    static ClientSave& ClientSaveInstance();
    static bool SaveInstanceIsNull();
    static bool ClientSaveInstanceIsNull();
    static bool Loaded();

    /// While it is off, nothing here writes a file.
    static bool CanSaveToDisk();
    static void SetCanSaveToDisk(bool canSave);

    /// Installs the answer's save, else the local one, else the one that the server then sends. It calls back once.
    static void LoadLocalSaveAndSetSaveFromLoginResponse(const PlayerLoginResponse& loginResponse,
                                                         InstallCallback successCallback);
    /// Installs the local save, or a new one if there is no file, unless one is loaded. For a file that cannot be read
    /// it throws and installs nothing, so the file is never written over.
    static void Load();
    static Ref<PlayerSave> LoadPlayerSaveFromDisk();
    // A file that cannot be read is logged, and gives an empty save.
    static void LoadLiveDataFromDisk();
    static void LoadClientSaveFromDisk();
    /// Installs it in place of the present one, and writes it. The present one stays if the new one is not sound.
    static void SetSave(Ref<PlayerSave> playerSave);
    static void Unload();

    /// Writes the client-only save and the player save, and returns once they are on the disk. If either fails it
    /// throws, after it has tried both.
    static void Save();
    /// The same without waiting for the disk, and only what differs from the last write. Only a failure of the player
    /// save throws: one of the client-only save is logged, and that file is written again with the next change.
    static void SaveChanges();
    /// Has the next SaveChanges write everything, because a write has failed after it returned.
    static void ForgetLastWrite();
    /// The same for one file, named as the store names it ("kw.dat").
    static void ForgetLastWrite(const std::string& file);
    static void SaveClientSaveToDisk();
    /// The file is only a cache, so a write that fails is logged and the game goes on.
    static void SaveLiveDataToDisk();
    /// Deletes the three files. What is loaded stays.
    static void ClearSave();

    /// What an offline request works on: the oldest snapshot, or else a copy made now.
    static MockSave GetMockPlayerSave();
    /// A copy made now, whatever snapshots there are.
    static MockSave CreateMockPlayerSave();
    /// For a caller that changes the save before it sends: a copy of the save as it is now, on which the request can
    /// be decided once it is sent. It is empty with the online backend.
    [[nodiscard]] static MockSaveSnapshot SnapshotMockSave();
    /// The first offline request that `send` makes is decided on `before`, however much the save has changed since;
    /// any further one, and every one without a snapshot, on a copy made when it is sent.
    ///
    ///     const MockSaveSnapshot before = SaveManager::SnapshotMockSave();
    ///     PredictTheOutcome();
    ///     SaveManager::SendOnSnapshot(before, [] { SendTheRequest(); });
    static void SendOnSnapshot(const MockSaveSnapshot& before, const std::function<void()>& send);
    /// Gives the installed save the alliance that a server would, or brings it up to date.
    static void AddMockAllianceToPlayerSave();
};

} // namespace Velmor
