/*
 * Announces newly learnt recipes. Listen subscribes to the inventory's event, and each added
 * recipe goes to QueueRecipeUnlocked, which either logs it or queues a window. Setup then stores
 * the recipe and hides the continue button, and OnShow draws the recipe and starts the button's
 * delay.
 */
#include "client/shop/crafting/RecipeUnlockedWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// Owns the subscription, which lasts the run.
PerRun<Ref<Object>> s_listener;

} // namespace

void RecipeUnlockedWindow::Describe(Type<RecipeUnlockedWindow>& type) {
    using W = RecipeUnlockedWindow;
    type.Base<RecipeAnnouncementWindow>()
        .Field("m_recipeNameText", &W::m_recipeNameText)
        .Field("m_continueDelay", &W::m_continueDelay);
}

// The owner object is stored before the subscription, because Add is given the pointer to it.
void RecipeUnlockedWindow::Listen() {
    *s_listener = MakeRef<Object>();
    RecipeInventory::OnRecipeAdded.Add(s_listener->Get(),
                                       [](const Ref<CraftRecipeRecord>& record) { QueueRecipeUnlocked(record); });
}

void RecipeUnlockedWindow::QueueRecipeUnlocked(const Ref<CraftRecipeRecord>& craftRecipeRecord, bool manualCall) {
    // Only the recipe is carried on to the window, which has no need of the record.
    const Ptr<const CraftRecipe> recipe = craftRecipeRecord->craftRecipe;
    const Ptr<const CraftRecipeScriptable> asset = CraftRecipeScriptable::Of(recipe);
    // A build that keeps the announcements of progress to itself, as the tests do, only logs the recipe.
    if (!manualCall && ((asset && asset->m_onlyShowRecipeUnlockManually) || Configuration().m_disableMissionPopups)) {
        Log::Info("Unlocked CraftRecipe " + recipe->Name);
        return;
    }
    WindowManager::QueueWindow<RecipeUnlockedWindow>([recipe](RecipeUnlockedWindow& window) { window.Setup(recipe); },
                                                     {.priority = QueueInfo::GetPriority<RecipeUnlockedWindow>()});
}

void RecipeUnlockedWindow::Setup(Ptr<const CraftRecipe> craftRecipe) {
    m_craftRecipe = craftRecipe;
    // The button has to be off before OnShow starts the routine that brings it back.
    HideContinue();
}

void RecipeUnlockedWindow::SetupSample() {
    Setup(CraftRecipe::instances.Values().at(0));
}

void RecipeUnlockedWindow::OnShow() {
    // The delay is a registered field that starts at 0.2 seconds, unlike the fixed second of
    // RecipeLevelUpWindow.
    StartRoutine(ShowContinueLater(m_continueDelay));
    ContentLoader::SetSprite(CraftRecipeScriptable::Of(m_craftRecipe)->m_resourceCrafted->m_spriteRef, m_recipeImg);
    m_recipeNameText->SetText(LocalizationExtensions::GetLocalizedName(*m_craftRecipe));
}

} // namespace Velmor
