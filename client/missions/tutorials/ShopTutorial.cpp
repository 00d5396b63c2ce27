/*
 * Binds the authored fields of shop tutorials and their steps, and keeps the list of registered
 * tutorials. A tutorial enters the list on Register and leaves it on ClearInitialized. Starting
 * one is handed on to the shop's manager, which does the playing.
 */
#include "client/missions/tutorials/ShopTutorial.h"

#include <algorithm>

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

// A field added to the step needs its own entry here to be described with the rest.
void ShopTutorialStep::Describe(Type<ShopTutorialStep>& type) {
    type.Field("m_helpText", &ShopTutorialStep::m_helpText)
        .Field("m_startCutsceneRef", &ShopTutorialStep::m_startCutsceneRef)
        .Field("m_fakeUpgradeObject", &ShopTutorialStep::m_fakeUpgradeObject)
        .Field("m_fakeStartShopObject", &ShopTutorialStep::m_fakeStartShopObject)
        .Field("m_afterParticleBeforeShopObjectSwitchSeconds",
               &ShopTutorialStep::m_afterParticleBeforeShopObjectSwitchSeconds)
        .Field("m_waitAfterUpgradeSeconds", &ShopTutorialStep::m_waitAfterUpgradeSeconds)
        .Field("m_finishOrder", &ShopTutorialStep::m_finishOrder)
        .Field("m_waitAfterCompleteOrderSeconds", &ShopTutorialStep::m_waitAfterCompleteOrderSeconds)
        .Field("m_customerModelCharacter", &ShopTutorialStep::m_customerModelCharacter)
        .Field("m_unlockedRecipeToDisplay", &ShopTutorialStep::m_unlockedRecipeToDisplay)
        .Field("m_newMissionToDisplay", &ShopTutorialStep::m_newMissionToDisplay)
        .Field("m_blockingMission", &ShopTutorialStep::m_blockingMission);
}

void ShopTutorial::Describe(Type<ShopTutorial>& type) {
    type.Base<BaseDataScriptable>().Field("m_id", &ShopTutorial::m_id).Field("m_steps", &ShopTutorial::m_steps);
}

// Does nothing while no manager exists. The true skips only the completion check: a tutorial
// already running, or the setting that disables tutorials, still refuses the start.
void ShopTutorial::StartThis() const {
    if (const Handle<ShopTutorialManager>& manager = ShopTutorialManager::Instance()) {
        manager->StartTutorialManual(this, true);
    }
}

void ShopTutorial::Register() {
    s_all.push_back(this);
}

void ShopTutorial::ClearInitialized() {
    BaseDataScriptable::ClearInitialized();
    // Removes all equal entries, so a tutorial registered twice is gone from the list as well.
    std::erase(s_all, this);
}

} // namespace Velmor
