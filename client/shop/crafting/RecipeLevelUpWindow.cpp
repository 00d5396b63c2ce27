#include "client/shop/crafting/RecipeLevelUpWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/shop/crafting/CraftBoostIcon.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float ContinueStepSeconds = 0.5f;

} // namespace

void RecipeLevelUpWindow::Describe(Type<RecipeLevelUpWindow>& type) {
    using W = RecipeLevelUpWindow;
    type.Base<Window>()
        .Field("m_continueButton", &W::m_continueButton)
        .Field("m_recipeImg", &W::m_recipeImg)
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
    m_continueButton->Owner()->SetActive(false);
}

void RecipeLevelUpWindow::SetupSample() {
    const Ref<CraftRecipeRecord> sample = MakeRef<CraftRecipeRecord>(CraftRecipe::instances.Values().at(0));
    sample->craftLevel = 2;
    Setup(sample);
}

bool RecipeLevelUpWindow::ContinueShown() const {
    return m_continueButton->Owner()->IsActiveSelf();
}

void RecipeLevelUpWindow::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &RecipeLevelUpWindow::OnBackButton);
}

void RecipeLevelUpWindow::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &RecipeLevelUpWindow::OnBackButton);
    ContentLoader::ReleaseSprite(m_recipeImg);
}

void RecipeLevelUpWindow::OnShow() {
    StartRoutine(ShowContinueLater());
    const CraftRecipe& recipe = *m_craftRecipeRecord->craftRecipe;
    ContentLoader::SetSprite(CraftRecipeScriptable::Of(&recipe)->m_resourceCrafted->m_spriteRef, m_recipeImg);
    const int reached = m_craftRecipeRecord->craftLevel - 1;
    if (reached >= 0 && reached < CountOf(recipe.craftBoosts)) {
        const CraftBoost& boost = recipe.craftBoosts.at(reached);
        ShowCraftBoostIcon(recipe, boost, m_nextLevelImgBack, m_nextLevelImgFront);
        m_nextLevelText->SetText(LocalizationExtensions::GetCraftBoostLocalization(boost));
    }
}

Routine RecipeLevelUpWindow::ShowContinueLater() {
    co_await Seconds(ContinueStepSeconds);
    co_await Seconds(ContinueStepSeconds);
    m_continueButton->Owner()->SetActive(true);
}

void RecipeLevelUpWindow::OnBackButton() {
    if (Owner()->IsActiveInHierarchy() && !WindowManager::PlayingCutscene() && ContinueShown()) {
        Hide();
    }
}

} // namespace Velmor
