#pragma once

#include "engine/save/PlayerSave.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {

/// Gives a test the shared design set and a new player's save, current and with an alliance of its own.
class SaveTest : public RulesTest {
protected:
    /// The player's Id in the alliance.
    static constexpr int PlayerId = 1;

    SaveTest();
    ~SaveTest() override;

    /// Starts over with a new save, for a test that has changed what a player starts with.
    void StartAgain();
    /// Replaces the save by what writing and reading it gives, as a restart of the game does.
    void Reload();

    /// Written, read and initialised. It does not become current.
    static Ref<PlayerSave> CopyOf(const Ref<PlayerSave>& original);
    static std::string JsonOf(const Ref<PlayerSave>& any);

    Inventory& inventory() const { return *save->resourceSaveData->inventory; }
    WorkManager& work() const { return *save->resourceSaveData->workManager; }
    MissionContainer& missions() const { return *save->missionSaveData->MissionContainer; }
    GridSaveData& grid() const { return *save->gridSaveData; }
    PlayerData& player() const { return *save->playerData; }
    Alliance& alliance() const { return *save->allianceData->alliance; }
    BuyableContainer& buyables() const { return *save->buyableSaveData->buyableContainer; }
    ClaimMissionRewardParameters claim() const { return ClaimMissionRewardParameters(*save); }

    /// Adds to the inventory, as far as the caps allow.
    void Give(int resourceId, int amount, ItemQuality quality = ItemQuality::None) const;
    int Held(int resourceId) const;
    /// Registers and starts a mission without a reward, to watch what an action reports.
    Ref<ActiveMission> Watch(MissionType type, int target = 0, int goal = 1'000'000);

    Ref<PlayerSave> save;

private:
    int m_nextWatchId = 9001;
};

} // namespace Velmor
