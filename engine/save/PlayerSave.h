#pragma once

#include "engine/save/AllianceSaveData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/player/PlayerData.h"

namespace Velmor {

class ProductionSaveData;

/// All of one player's state. After reading or building one, call `Init` and then
/// `allianceData->SetAlliance(allianceData->alliance)`: energy, workers and silver need the alliance.
class PlayerSave final : public Object {
public:
    static void Describe(Type<PlayerSave>& type);

    // A new player's save, initialised. It has no alliance yet.
    static Ref<PlayerSave> CreateNewSaveClient(int engineVersion);
    static Ref<PlayerSave> CreateNewSaveServer(int engineVersion);
    /// Neither filled nor initialised.
    static Ref<PlayerSave> GetEmptySaveServer();
    /// Leaves no section current.
    static void UnloadInstances();

    /// For the reader and the functions above.
    PlayerSave();
    PlayerSave(const PlayerSave&) = delete;
    PlayerSave& operator=(const PlayerSave&) = delete;

    /// Rebuilds what is not saved, wires the sections to each other, and makes them current unless others are. It may
    /// be called again. A save that it throws for leaves nothing current.
    void Init();

    Ref<ResourceSaveData> resourceSaveData;
    Ref<CraftSaveData> craftSaveData;
    Ref<PlayerData> playerData;
    Ref<GridSaveData> gridSaveData;
    Ref<MissionSaveData> missionSaveData;
    Ref<ShopGridSaveData> shopGridSaveData;
    Ref<CustomerSaveData> customerSaveData;
    Ref<TrustCharacterSaveData> trustCharacterSaveData;
    Ref<TutorialSaveData> tutorialSaveData;
    Ref<MergeMarketSaveData> mergeMarketSaveData;
    Ref<BuyableSaveData> buyableSaveData;
    Ref<AdsSaveData> adsSaveData;
    Ref<ChallengePassSaveData> challengePassSaveData;
    Ref<DailyLiveOpsSaveData> dailyLiveOpsSaveData;
    Ref<MailBoxSaveData> mailBoxSaveData;
    Ref<PlayerAvatarSaveData> playerAvatarSaveData;
    Ref<AllianceSaveData> allianceData;
    Ref<ProductionSaveData> productionSaveData;
    /// The version that the server last stored.
    int64_t RowVersion = 0;
};

} // namespace Velmor
