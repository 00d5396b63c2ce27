/*
 * Loads the design data once per process and keeps one input's save from reaching the next, by
 * unloading the save's instances before each install and on destruction.
 */
#include "tests/fuzz/ShippedRules.h"

#include "client/designdata/BaseDataScriptableCollection.h"
#include "engine/save/PlayerSave.h"
#include "platform/desktop/Process.h"

namespace Velmor {

ShippedRules::ShippedRules() {
    if (!BaseDataScriptableCollection::Instance()) {
        BaseDataScriptableCollection::LoadAndInitialize(FindContentFolder() / "design");
    }
}

ShippedRules::~ShippedRules() {
    PlayerSave::UnloadInstances();
}

bool ShippedRules::TryInstall(const Ref<PlayerSave>& save) {
    PlayerSave::UnloadInstances();
    try {
        save->Init();
        save->allianceData->SetAlliance(save->allianceData->alliance);
        return true;
    } catch (const std::exception&) {
        // What Init had already set up stays until the next install or the destructor.
        return false;
    }
}

} // namespace Velmor
