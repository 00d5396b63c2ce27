/*
 * Announces a recipe's new level with the boost it brings. QueueRecipeLevelUp hands the record to
 * the window queue, Setup stores it and hides the continue button, and OnShow starts the button's
 * delay and draws the recipe and boost from the record.
 */
#include "client/shop/crafting/RecipeLevelUpWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/shop/crafting/CraftBoostIcon.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float ContinueSeconds = 1;

} // namespace

void RecipeLevelUpWindow::Describe(Type<RecipeLevelUpWindow>& type) {
    using W = RecipeLevelUpWindow;
    type.Base<RecipeAnnouncementWindow>()
        .Field("m_nextLevelText", &W::m_nextLevelText)
        .Field("m_nextLevelImgBack", &W::m_nextLevelImgBack)
        .Field("m_nextLevelImgFront", &W::m_nextLevelImgFront);
}

void RecipeLevelUpWindow::QueueRecipeLevelUp(Ref<CraftRecipeRecord> craftRecipeRecord) {
    WindowManager::QueueWindow<RecipeLevelUpWindow>(
        [craftRecipeRecord](RecipeLevelUpWindow& window) { window.Setup(craftRecipeRecord); },
        {.priority = QueueInfo::GetPriority<RecipeLevelUpWindow>()});
}

void RecipeLevelUpWindow::Setup(Ref<CraftRecipeRecord> craftRecipeRecord) {
    m_craftRecipeRecord = std::move(craftRecipeRecord);
    // Hidden before the window shows, so that the button appears only through the routine OnShow
    // starts.
    HideContinue();
}

void RecipeLevelUpWindow::SetupSample() {
    const Ref<CraftRecipeRecord> sample = MakeRef<CraftRecipeRecord>(CraftRecipe::instances.Values().at(0));
    sample->craftLevel = 2;
    Setup(sample);
}

void RecipeLevelUpWindow::OnShow() {
    StartRoutine(ShowContinueLater(ContinueSeconds));
    const CraftRecipe& recipe = *m_craftRecipeRecord->craftRecipe;
    ContentLoader::SetSprite(CraftRecipeScriptable::Of(&recipe)->m_resourceCrafted->m_spriteRef, m_recipeImg);
    // Levels count from 1 and boosts from 0, so level 2 shows the boost at index 1, the same one
    // that stands at that level's marker in CraftingProgressionWindow.
    const int reached = m_craftRecipeRecord->craftLevel - 1;
    // A level without a boost entry leaves the icons and the text as they were.
    if (reached >= 0 && reached < CountOf(recipe.craftBoosts)) {
        const CraftBoost& boost = recipe.craftBoosts.at(reached);
        ShowCraftBoostIcon(recipe, boost, m_nextLevelImgBack, m_nextLevelImgFront);
        m_nextLevelText->SetText(LocalizationExtensions::GetCraftBoostLocalization(boost));
    }
}

} // namespace Velmor
