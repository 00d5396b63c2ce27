/*
 * Builds the shared design set and a new player's save on top of it, and offers helpers to
 * replace, copy and inspect that save. The design comes first, because the save and the helpers
 * look up registered objects. Copies and JSON text use the same serializer settings, so the text
 * shows what a reload goes through.
 */
#include "tests/support/engine/SaveTest.h"

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {

// Resources lead, since the missions and the shop call Amount, which looks them up.
void AddTestDesign() {
    AddResourceDesign();
    AddBoardDesign();
    AddMissionDesign();
    AddShopDesign();
    AddCustomerDesign();
}

SaveTest::SaveTest() {
    AddTestDesign();
    StartAgain();
}

// This runs before the RulesTest destructor, so the save is unloaded while the design objects are
// still registered.
SaveTest::~SaveTest() {
    PlayerSave::UnloadInstances();
}

// The design set and the watch counter are kept, so changes to the design show in the new save and
// the Ids of watched missions stay unique.
void SaveTest::StartAgain() {
    PlayerSave::UnloadInstances();
    save = PlayerSave::CreateNewSaveClient(1);
    const Ref<Alliance> own = Alliance::CreateNewAlliance();
    own->AddNewMember(PlayerId, "Tester", *save, {});
    save->allianceData->SetAlliance(own);
}

void SaveTest::Reload() {
    PlayerSave::UnloadInstances();
    // The old save is still held by `save` while it is copied, and is released by the assignment.
    save = CopyOf(save);
}

Ref<PlayerSave> SaveTest::CopyOf(const Ref<PlayerSave>& original) {
    const Ref<PlayerSave> copy = DeepCopy(original, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    copy->Init();
    // The alliance that was read back goes through SetAlliance, as a new one does in StartAgain,
    // after Init has run.
    copy->allianceData->SetAlliance(copy->allianceData->alliance);
    return copy;
}

std::string SaveTest::JsonOf(const Ref<PlayerSave>& any) {
    return ToJson(any, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings(), JsonLayout::Indented);
}

void SaveTest::Give(int resourceId, int amount, ItemQuality quality) const {
    inventory().AddResource(Amount(resourceId, amount, quality));
}

int SaveTest::Held(int resourceId) const {
    return inventory().GetAmount(Resource::GetInstance(resourceId));
}

Ref<ActiveMission> SaveTest::Watch(MissionType type, int target, int goal) {
    // Each call takes a fresh Id, from 9001 up, so one test can watch several missions.
    const int id = m_nextWatchId++;
    MissionDescription& description = AddDesign<MissionDescription>(id, Format("watch_{0}", id));
    description.MissionType = type;
    description.TargetSpecifier = target;
    description.TargetValue = goal;
    return missions().AddMissions({&description}, TimeWrapper::UtcNow(), true).at(0);
}

} // namespace Velmor
