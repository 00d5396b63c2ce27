/*
 * Sets up texts, design data and a player's save without starting the game. The constructor awaits
 * each load in turn: language and texts first, then settings and base data, and the save last, to
 * which a mock alliance is added.
 */
#include "tests/support/client/PlayerTest.h"

#include "client/designdata/BaseDataScriptable.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartUp.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/save/PlayerSave.h"

namespace Velmor {

PlayerTest::PlayerTest() {
    StartUp();
    Await(Localization::SetLanguage("en"));
    Await(Localization::LoadMainLocalizationDictionary("en"));
    TimeSpanUtilities::UpdateTimeSpanSuffixes("", "en");
    PlayerSettings::Init();
    Await(BaseDataScriptable::RuntimeLoadAndInitializeAllBaseData());
    SaveManager::Load();
    SaveManager::AddMockAllianceToPlayerSave();
}

// Refers into the current save, so the reference should not be kept across another load.
Inventory& PlayerTest::inventory() {
    return *SaveManager::SaveInstance().resourceSaveData->inventory;
}

ResourceAmount PlayerTest::Amount(std::string_view resource, int count, ItemQuality quality) {
    return ResourceExtensions::AsResourceCost(Resource::instances[resource], count, quality);
}

Handle<SceneObject> PlayerTest::Show(const std::string& markup) {
    // Each call makes a new canvas, so what was shown earlier stays in place beside it.
    const Handle<SceneObject> shown = Make(markup, Make("<Canvas/>")->GetTransform());
    RunFrames();
    return shown;
}

} // namespace Velmor
