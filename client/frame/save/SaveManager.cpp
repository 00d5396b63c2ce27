/*
 * Loads, installs, copies and writes the saves, which share the state in s_store. Load and SetSave
 * both go through Install, which stores the save, initialises it, has a completion function see to
 * its alliance and only then marks it loaded. Writes of the player and client saves are skipped
 * while the bytes equal the last ones; the waiting variant forgets those first and flushes.
 * Offline requests run on a copy: SnapshotMockSave makes one early, SendOnSnapshot offers it in
 * sendingOn, and GetMockPlayerSave takes it or copies the installed save.
 */
#include "client/frame/save/SaveManager.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/LiveDataSave.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "core/ScopedValue.h"
#include "core/time/Clock.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/AllianceMember.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/files/FileStore.h"

namespace Velmor {
namespace {

// Unload resets playerSave, sendingOn and loaded; the live data and the client save outlive a
// change of player save.
struct Store {
    Ref<PlayerSave> playerSave;
    Ref<LiveDataSave> liveDataSave;
    Ref<ClientSave> clientSave;
    // Turns true only at the end of Install, so while a save is being completed playerSave is set
    // and this is still false.
    bool loaded = false;
    bool canSaveToDisk = true;
    /// The copy that the request being sent now is decided on, until one takes it.
    Ref<PlayerSave> sendingOn;
    /// By the file's name in the store, the bytes last handed to the disk.
    OrderedMap<std::string, std::string> lastWritten;
};

PerRun<Store> s_store;

// Reading, writing and copying the player save all use these settings, so a change here affects
// the three alike.
SerializerSettings PlayerSaveSettings() {
    return JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
}

template <class T>
T& Require(const Ref<T>& save, const char* message) {
    if (!save) {
        throw InvalidOperationException(message);
    }
    return *save;
}

/// For the files that the game can do without. `keepDamaged`: one that cannot be read is kept under another name, as
/// the player made it; otherwise it stays until it is next written.
template <class T>
Ref<T> ReadOrCreate(const char* fileName, bool keepDamaged, void (*afterRead)(const T&) = nullptr) {
    try {
        if (JsonFileUtility::BSONExists(fileName)) {
            const Ref<T> save = JsonFileUtility::LoadBSONFromDisk<T>(fileName);
            // An exception from afterRead counts as a failed read: the object is dropped and the
            // caller gets a fresh one.
            if (afterRead) {
                afterRead(*save);
            }
            return save;
        }
    } catch (const std::exception& error) {
        if (keepDamaged) {
            JsonFileUtility::KeepDamaged(fileName + std::string(JsonFileUtility::BSON_SUFFIX), error);
        } else {
            Log::Warning(Format("Could not read {0}{1}, so it starts afresh: {2}", fileName,
                                JsonFileUtility::BSON_SUFFIX, error.what()));
        }
    }
    return MakeRef<T>();
}

void WriteIfChanged(const std::string& fileName, std::string bytes) {
    // The key carries the suffix, as ForgetLastWrite(file) expects. A file with no entry yet
    // starts from an empty string, so its first bytes count as changed.
    std::string& last = s_store->lastWritten[fileName + JsonFileUtility::BSON_SUFFIX];
    if (bytes != last) {
        JsonFileUtility::WriteBSON(fileName, bytes);
        // Recorded only after WriteBSON has returned. If that throws, the old bytes stay and the
        // next call tries again.
        last = std::move(bytes);
    }
}

// Does nothing while no client save is loaded. It does not look at canSaveToDisk, so callers check
// that first.
void WriteClientSave() {
    if (const Ref<ClientSave>& save = s_store->clientSave) {
        save->CleanUp();
        WriteIfChanged(SaveManager::CLIENTSAVE_FILE_NAME, ToBson(save, JsonDefaultSettings::GetDefaultSettings()));
    }
}

// Needs an installed save, which callers make sure of with CanWritePlayerSave. The clearing acts
// on that save itself and not on a copy, so the running game loses these lists too.
void WritePlayerSave() {
    const Ref<PlayerSave>& save = s_store->playerSave;
    save->missionSaveData->MissionContainer->ClearServerLists();
    save->resourceSaveData->workManager->serverChangedWorkerInfos.clear();
    save->resourceSaveData->workManager->serverChangedEnergyBuffs.clear();
    AllianceSaveData& alliance = *save->allianceData;
    // Has to stand before ToBson: the file gets what Stored() returns, while the game goes on with
    // its present alliance once this scope ends.
    const ScopedValue stored(alliance.alliance, alliance.Stored());
    WriteIfChanged(SaveManager::SAVE_FILE_NAME, ToBson(save, PlayerSaveSettings()));
}

bool CanWritePlayerSave() {
    return s_store->canSaveToDisk && s_store->playerSave;
}

void WriteBothSaves() {
    try {
        WriteClientSave();
    } catch (const std::exception&) {
        // The player save is written even though the client save failed. Should this write throw
        // as well, its exception is the one that callers see.
        WritePlayerSave();
        throw;
    }
    WritePlayerSave();
}

void WriteBothSavesAndWait() {
    if (!CanWritePlayerSave()) {
        return;
    }
    // An earlier write that has failed must not be blamed on this one.
    Guarded(nullptr, [] { World::Files().Flush(); });
    // lastWritten tells what was handed over, not what reached the disk. Emptying it makes
    // unchanged saves be written too, so the flush below really vouches for them.
    SaveManager::ForgetLastWrite();
    try {
        WriteBothSaves();
        World::Files().Flush();
    } catch (const std::exception&) {
        // It is not known here which file failed, so both count as unwritten and the next
        // SaveChanges writes them again.
        SaveManager::ForgetLastWrite();
        throw;
    }
}

/// A save that is written between a prediction and its answer would keep half an action for good.
void ApplyFinishedOfflineAnswers() {
    if (CanWritePlayerSave() && !Configuration().IsOnline()) {
        Guarded(nullptr, [] { SaveManager::OnBeforeOfflineSave->Raise(); });
    }
}

/// Such a craft was never answered, so it was never paid for and would never end.
void EmptyUnansweredCraftSlots(PlayerSave& save) {
    for (const Ref<CraftSlot>& slot : save.craftSaveData->craftSlots) {
        if (slot->completionTime == TimeWrapper::MaxValue) {
            slot->ClearCraftSlot();
        }
    }
}

/// Expects no save to be installed, and leaves none if it fails.
void Install(const Ref<PlayerSave>& save, void (*complete)()) {
    try {
        // Stored before the other steps because the completion functions reach the save through
        // the store; SaveInstance() would throw without it.
        s_store->playerSave = save;
        save->Init();
        EmptyUnansweredCraftSlots(*save);
        complete();
    } catch (const std::exception&) {
        SaveManager::Unload();
        throw;
    }
    // Marking and raising stand after the try, so an exception from a listener does not unload a
    // save that was installed properly.
    s_store->loaded = true;
    SaveManager::OnSaveLoaded->RaiseOnce();
}

Ref<Alliance> NewAllianceOfOne(PlayerSave& save) {
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->AddNewMember(PlayerSettings::PlayerID(), PlayerSettings::PlayerName(), save, {});
    alliance->TryImmediateUpdate();
    return alliance;
}

/// Offline the alliance is the player's own, with no one else in it. A member of another id, as in a save made for
/// another player id, is the player, and keeps the investments and the orders that it held.
void MakeSoleMemberThePlayer(Alliance& alliance, int playerId) {
    // Leaves an alliance alone that has several members or already holds the player. Otherwise,
    // with a sole member 7 and player 12, the member becomes 12, as do its investments under 7 and
    // the orders claimed by 7; an order claimed by 3 keeps its 3.
    if (alliance.members.size() != 1 || alliance.GetMember(playerId)) {
        return;
    }
    AllianceMember& member = *alliance.members.front();
    const int previous = std::exchange(member.playerId, playerId);
    for (const Ref<PlayerInvestment>& investment : member.playerInvestments) {
        if (investment && investment->playerId == previous) {
            investment->playerId = playerId;
        }
    }
    for (const Ref<AllianceBatchOrder>& batch : alliance.batchOrders) {
        for (const Ref<AllianceBigOrder>& order : batch->bigOrders) {
            if (order->claimedByPlayer == previous) {
                order->claimedByPlayer = playerId;
            }
        }
    }
}

/// Energy, workers and silver need an alliance, so a save without one gets its own until an answer brings the server's.
/// So does a save whose alliance lacks a part, which the city cannot be opened on: that one is set aside, and the save
/// is written with it as it came.
void ApplyAlliance() {
    PlayerSave& save = *s_store->playerSave;
    AllianceSaveData& section = *save.allianceData;
    if (section.Fault()) {
        // The exchange leaves the section without an alliance, so the lines below take the same
        // path as for a save that came with none.
        section.setAside = std::exchange(section.alliance, nullptr);
    }
    const Ref<Alliance> stored = section.alliance;
    section.SetAlliance(stored ? stored : NewAllianceOfOne(save));
}

// Offline the alliance is also moved to the present player id and its orders are renewed. Online
// it only has to be there, so a sound one is kept as stored.
void CompleteLocalSave() {
    if (!Configuration().IsOnline()) {
        SaveManager::AddMockAllianceToPlayerSave();
    } else {
        ApplyAlliance();
    }
}

void CompleteNewSave() {
    // Online too: energy and workers cannot be worked out without an alliance, and a starter save comes with none.
    SaveManager::AddMockAllianceToPlayerSave();
    if (!Configuration().IsOnline()) {
        ClientSave::SetAccountCreationTime(Clock::Current().LocalNow());
    }
    // Runs inside Install, so a write that throws also unloads the new save and Load fails.
    WriteBothSavesAndWait();
}

void SetSaveAndReport(const Ref<PlayerSave>& save, const SaveManager::InstallCallback& callback) {
    try {
        SaveManager::SetSave(save);
    } catch (const std::exception& error) {
        Log::Caught(std::current_exception());
        callback(false, error.what());
        return;
    }
    // Stands outside the try, so an exception thrown by the callback cannot lead to a second call
    // that reports failure.
    callback(true, "");
}

// If the server gives no save, the message passed on is that of the failed local load. The lambdas
// hold copies of the arguments, so they do not depend on this call still running.
void FetchSaveFromServer(const SaveManager::InstallCallback& callback, const std::string& localFailure) {
    StartMenu::SetCurrentInitializationStep(StartMenuStep::GetPlayerSaveFromServer);
    PlayerInitializationValidationWrapper::GetPlayerSave(
        [callback](const PlayerSaveResponse& answer) {
            StartMenu::SetCurrentInitializationStep(StartMenuStep::GetPlayerSaveFromServer);
            SetSaveAndReport(answer.playerSave, callback);
        },
        [callback, localFailure](const PlayerSaveResponse&) { callback(false, localFailure); });
}

// Unlike Install, this neither touches the store nor creates an alliance: the copy brings its
// alliance along in its fields and only links it. Without an installed save it logs and throws.
Ref<PlayerSave> CopyInstalledSave() {
    try {
        const Ref<PlayerSave> copy = FieldCopy(Keep(&SaveManager::SaveInstance()), PlayerSaveSettings());
        copy->Init();
        // A copy plays on the alliance that stands in, and keeps the one set aside for when it is installed.
        copy->allianceData->setAside = SaveManager::SaveInstance().allianceData->setAside;
        copy->allianceData->LinkAlliance();
        return copy;
    } catch (const std::exception& error) {
        Log::Error(Format("Could not copy the save: {0}", error.what()));
        throw;
    }
}

Ref<PlayerSave> TakeSnapshotOrCopy() {
    // The exchange empties sendingOn, so one snapshot serves one request. If a send makes two, the
    // first gets the snapshot and the second a copy of the save as it is by then.
    if (Ref<PlayerSave> snapshot = std::exchange(s_store->sendingOn, nullptr)) {
        return snapshot;
    }
    return CopyInstalledSave();
}

// When the alliance as a whole does not update, only orders of buildings whose two levels differ
// are renewed: unlocked 4 with current 3 is updated, 3 with 3 is left as it is.
void RenewBatchOrders(Alliance& alliance) {
    if (alliance.TryImmediateUpdate()) {
        return;
    }
    for (const Ref<AllianceBatchOrder>& order : alliance.batchOrders) {
        InvestmentBuildingState& state = *alliance.GetInvestmentState(order->buildingType);
        if (state.UnlockedLevel() != state.CurrentLevel()) {
            order->ImmediateUpdate(TimeWrapper::UtcNow(), state);
        }
    }
}

} // namespace

PlayerSave& SaveManager::SaveInstance() {
    // Checked first, so while the flag is set this throws even if a save is installed.
    if (SaveData<>::ThrowErrorIfStaticInstanceUsed) {
        throw InvalidOperationException("Not allowed to use static SaveData instance on server ");
    }
    return Require(s_store->playerSave,
                   "PlayerSave hasn't been loaded yet, call SaveManager.Load() before accessing Save Instance!");
}

LiveDataSave& SaveManager::LiveDataInstance() {
    return Require(s_store->liveDataSave,
                   "LiveDataSave hasn't been loaded yet, call SaveManager.Load() before accessing Save Instance!");
}

ClientSave& SaveManager::ClientSaveInstance() {
    return Require(s_store->clientSave,
                   "ClientSave hasn't been loaded yet, call SaveManager.Load() before accessing ClientSave Instance!");
}

bool SaveManager::SaveInstanceIsNull() {
    return !s_store->playerSave;
}

bool SaveManager::ClientSaveInstanceIsNull() {
    return !s_store->clientSave;
}

bool SaveManager::Loaded() {
    return s_store->loaded;
}

bool SaveManager::CanSaveToDisk() {
    return s_store->canSaveToDisk;
}

void SaveManager::SetCanSaveToDisk(bool canSave) {
    s_store->canSaveToDisk = canSave;
}

void SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(const PlayerLoginResponse& loginResponse,
                                                           InstallCallback successCallback) {
    LoadLiveDataFromDisk();
    // A save in the answer decides the matter: if it cannot be installed, that failure is reported
    // and the local file is not tried.
    if (loginResponse.playerSave) {
        SetSaveAndReport(loginResponse.playerSave, successCallback);
        return;
    }
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Caught(std::current_exception());
        // Only online is there a server to ask; offline the failed load is final.
        if (Configuration().IsOnline()) {
            FetchSaveFromServer(successCallback, error.what());
        } else {
            successCallback(false, error.what());
        }
        return;
    }
    successCallback(true, "");
}

void SaveManager::Load() {
    if (Loaded()) {
        return;
    }
    LoadLiveDataFromDisk();
    // Only a missing file may lead to a new save, because CompleteNewSave writes at once and would
    // replace a file that merely could not be read.
    if (JsonFileUtility::BSONExists(SAVE_FILE_NAME)) {
        Install(LoadPlayerSaveFromDisk(), CompleteLocalSave);
    } else {
        Install(PlayerSave::CreateNewSaveClient(Configuration().m_engineVersion.MainEngineVersion), CompleteNewSave);
    }
}

Ref<PlayerSave> SaveManager::LoadPlayerSaveFromDisk() {
    StartMenu::SetCurrentInitializationStep(StartMenuStep::LoadSaveFromDisk);
    return JsonFileUtility::LoadBSONFromDisk<PlayerSave>(SAVE_FILE_NAME, PlayerSaveSettings());
}

void SaveManager::LoadLiveDataFromDisk() {
    StartMenu::SetCurrentInitializationStep(StartMenuStep::LoadLiveDataFromDisk);
    s_store->liveDataSave = ReadOrCreate<LiveDataSave>(LIVEDATA_FILE_NAME, false,
                                                       [](const LiveDataSave& save) { save.SetupDictionaries(); });
}

void SaveManager::LoadClientSaveFromDisk() {
    StartMenu::SetCurrentInitializationStep(StartMenuStep::LoadClientSaveFromDisk);
    s_store->clientSave = ReadOrCreate<ClientSave>(CLIENTSAVE_FILE_NAME, true);
    s_store->clientSave->Init();
}

void SaveManager::SetSave(Ref<PlayerSave> playerSave) {
    if (!playerSave) {
        throw ArgumentNullException("There is no save to install.");
    }
    if (s_store->playerSave) {
        // Finds out whether it is sound while the present one can still stay.
        playerSave->Init();
    }
    if (!s_store->liveDataSave) {
        LoadLiveDataFromDisk();
    }
    // Must follow the trial above, since from here on the previous save is gone. Install relies on
    // finding none.
    Unload();
    PlayerSettings::SetPlayerSaveRowVersion(playerSave->RowVersion);
    Install(playerSave, ApplyAlliance);
    WriteBothSavesAndWait();
}

void SaveManager::Unload() {
    PlayerSave::UnloadInstances();
    s_store->playerSave = nullptr;
    // A snapshot belongs to the save being unloaded and must not decide a request made on the next
    // one.
    s_store->sendingOn = nullptr;
    s_store->loaded = false;
}

void SaveManager::Save() {
    // Comes before the write, so that what the listeners change is part of the bytes written.
    ApplyFinishedOfflineAnswers();
    WriteBothSavesAndWait();
}

void SaveManager::SaveChanges() {
    ApplyFinishedOfflineAnswers();
    if (!CanWritePlayerSave()) {
        return;
    }
    try {
        WriteClientSave();
    } catch (const IOException&) {
        // The write has logged it, and did not take these bytes for written.
    }
    WritePlayerSave();
}

void SaveManager::ForgetLastWrite() {
    s_store->lastWritten.clear();
}

void SaveManager::ForgetLastWrite(const std::string& file) {
    s_store->lastWritten.erase(file);
}

void SaveManager::SaveClientSaveToDisk() {
    if (CanSaveToDisk()) {
        WriteClientSave();
    }
}

void SaveManager::SaveLiveDataToDisk() {
    if (!CanSaveToDisk()) {
        return;
    }
    try {
        // Written without the comparison in WriteIfChanged, so unchanged data is written again.
        // Live data must have been loaded: LiveDataInstance() throws otherwise, and the handler
        // below catches only IOException.
        JsonFileUtility::WriteBSONToDisk(LIVEDATA_FILE_NAME, Keep(&LiveDataInstance()));
    } catch (const IOException& error) {
        Log::Error(Format("Could not save the live data, which the server sends again: {0}", error.what()));
    }
}

void SaveManager::ClearSave() {
    // Without this, an unchanged save would still equal its last bytes, and SaveChanges would not
    // bring the deleted file back.
    ForgetLastWrite();
    for (const char* fileName : {SAVE_FILE_NAME, LIVEDATA_FILE_NAME, CLIENTSAVE_FILE_NAME}) {
        JsonFileUtility::DeleteBSONFromDisk(fileName);
    }
    Log::Info("Cleared player save!");
}

MockSave SaveManager::GetMockPlayerSave() {
    // The function is handed over uncalled: MockSave runs it after switching the events off, so
    // making the copy raises none.
    return MockSave(TakeSnapshotOrCopy);
}

MockSave SaveManager::CreateMockPlayerSave() {
    return MockSave(CopyInstalledSave);
}

MockSaveSnapshot SaveManager::SnapshotMockSave() {
    if (Configuration().IsOnline()) {
        return {};
    }
    // The temporary MockSave ends with this statement and restores the events, while the copied
    // save lives on in the snapshot.
    return MockSaveSnapshot(CreateMockPlayerSave().m_save);
}

void SaveManager::SendOnSnapshot(const MockSaveSnapshot& before, const std::function<void()>& send) {
    // Refuses a nested call only while the outer snapshot is still untaken. An empty snapshot
    // leaves sendingOn null, so requests then work on copies.
    if (s_store->sendingOn) {
        throw InvalidOperationException("A request is already being sent on a snapshot");
    }
    s_store->sendingOn = before.m_copy;
    try {
        send();
    } catch (...) {
        s_store->sendingOn = nullptr;
        throw;
    }
    // Drops a snapshot that no request took. `send` must therefore make its request before it
    // returns; a later one gets a fresh copy.
    s_store->sendingOn = nullptr;
}

void SaveManager::AddMockAllianceToPlayerSave() {
    PlayerSave& save = SaveInstance();
    // Has to be worked out before ApplyAlliance, after which there is an alliance in any case. One
    // with a fault counts as not stored, as it is about to be set aside.
    const bool stored = save.allianceData->alliance && !save.allianceData->Fault();
    ApplyAlliance();
    const Ref<Alliance> alliance = save.allianceData->alliance;
    if (!Configuration().IsOnline()) {
        MakeSoleMemberThePlayer(*alliance, PlayerSettings::PlayerID());
    }
    // An alliance made just now has had its update in NewAllianceOfOne, so only one that came with
    // the save needs renewing.
    if (stored) {
        RenewBatchOrders(*alliance);
        alliance->PurgeDeletedOrders();
    }
    if (alliance->MultiplayerAlliance()) {
        MissionLogic::CompleteAllianceJoinMission(*save.missionSaveData->MissionContainer);
    }
}

} // namespace Velmor
