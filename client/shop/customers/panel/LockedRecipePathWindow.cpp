/*
 * Turns a wanted good into a row of recipe steps that lead up to it. Setup finds the recipe that
 * crafts the good, closes again if it is known, and otherwise follows the unlock boosts backwards
 * from it, reverses the result and clones one display for each step. The search reads the shared
 * recipe data and the player's recipe records and changes neither. The clones collect in
 * m_displays until OnHide destroys them, so the window has to be hidden between two setups or the
 * rows add up. Each display takes its sprite in Show and releases it when destroyed.
 */
#include "client/shop/customers/panel/LockedRecipePathWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float KnownMessageSeconds = 2;

bool PlayerKnows(int recipeId) {
    return static_cast<bool>(CraftSaveData::Instance().recipeInventory->GetRecord(recipeId));
}

// Null when no recipe crafts the resource. Setup reads the result's id directly, so it has to be
// given a good that has a recipe.
Ptr<const CraftRecipe> RecipeCrafting(Ptr<const Resource> resource) {
    return FirstOrDefault(CraftRecipe::instances.Values(),
                          [&](const Ptr<const CraftRecipe>& recipe) { return recipe->craftedResource == resource; });
}

} // namespace

void LockedRecipePathWindow::Describe(Type<LockedRecipePathWindow>& type) {
    type.Base<Window>()
        .Field("m_contentParent", &LockedRecipePathWindow::m_contentParent)
        .Field("m_displayTemplate", &LockedRecipePathWindow::m_displayTemplate)
        .Field("m_researchParent", &LockedRecipePathWindow::m_researchParent);
}

void LockedRecipePathWindow::Setup(const CraftedItemAmount& craftedItemAmount) {
    const Ptr<const CraftRecipe> wanted = RecipeCrafting(craftedItemAmount.resource);
    m_researchParent->SetActive(false);
    if (PlayerKnows(wanted->Id)) {
        TooltipManager::GlobalMessage(Format("resource {0} Can be crafted now!", wanted->ToString()), std::nullopt,
                                      KnownMessageSeconds, true);
        Hide();
        return;
    }
    std::vector<LockedRecipePathElement> chain;
    FindUnlockableRecipeRecursive(chain, wanted->Id);
    // The search lists the nearest unlocking recipe first, while the row starts with the farthest.
    // If A unlocks B and B unlocks the wanted C, the search gives B, A; reversed and with C added
    // below, the row reads A, B, C.
    std::ranges::reverse(chain);
    for (const LockedRecipePathElement& step : chain) {
        AddDisplay(step, true, false);
    }
    // The search lists only recipes that unlock others, so the wanted one is added here. Its level
    // of 0 is never displayed, and the true makes its picture show in full colour although the
    // player doesn't know the recipe.
    AddDisplay({wanted, 0, true}, false, true);
}

std::vector<LockedRecipePathWindow::LockedRecipePathElement>& LockedRecipePathWindow::FindUnlockableRecipeRecursive(
    std::vector<LockedRecipePathElement>& craftRecipes, int recipeId) {
    std::vector<int> path;
    FindUnlockingRecipes(craftRecipes, recipeId, path);
    return craftRecipes;
}

// The path holds the recipes between the wanted one and the current one. A known recipe ends its
// branch here, but its caller has already listed it, so it still appears as the step to start
// from.
void LockedRecipePathWindow::FindUnlockingRecipes(std::vector<LockedRecipePathElement>& craftRecipes, int recipeId,
                                                  std::vector<int>& path) {
    if (PlayerKnows(recipeId)) {
        return;
    }
    // Design data may hold a ring of unlocks; each recipe is followed once on the way down.
    path.push_back(recipeId);
    for (const Ptr<const CraftRecipe>& recipe : CraftRecipe::instances.Values()) {
        // The position is needed as well as the boost, because it gives the level: a boost at
        // index 2 is reached at level 3.
        for (int index = 0; index < CountOf(recipe->craftBoosts); ++index) {
            const CraftBoost& boost = recipe->craftBoosts.at(index);
            // The path already contains recipeId itself, so a recipe that unlocks itself is
            // skipped too.
            if (boost.boostType != CraftBoostType::UnlockRecipe || boost.boostIdentifier != recipeId ||
                Contains(path, recipe->Id)) {
                continue;
            }
            craftRecipes.push_back({recipe, index + 1, PlayerKnows(recipe->Id)});
            FindUnlockingRecipes(craftRecipes, recipe->Id, path);
        }
    }
    // Removed again so that only the current branch is blocked. A recipe that lies on two separate
    // branches is therefore listed in both.
    path.pop_back();
}

void LockedRecipePathWindow::AddDisplay(const LockedRecipePathElement& element, bool showLevel, bool isFinal) {
    const Handle<LockedRecipePathDisplay> display = Clone(m_displayTemplate, m_contentParent);
    // Switched on explicitly, so the clone shows even if the template is kept inactive.
    display->Owner()->SetActive(true);
    display->Show(element, showLevel, isFinal);
    m_displays.push_back(display);
}

void LockedRecipePathWindow::OnHide() {
    for (const Handle<LockedRecipePathDisplay>& display : m_displays) {
        // A display may have been destroyed before the window hides, so each handle is tested
        // first.
        if (display) {
            display->Owner()->Destroy();
        }
    }
    m_displays.clear();
}

void LockedRecipePathWindow::SetupSample() {
    // Picks an unknown recipe, since a known one would make Setup close at once. When all are
    // known, nothing is set up.
    const auto locked = FirstOrDefault(CraftRecipe::instances.Values(),
                                       [](const Ptr<const CraftRecipe>& recipe) { return !PlayerKnows(recipe->Id); });
    if (locked) {
        Setup(CraftedItemAmount(locked->craftedResource, 1));
    }
}

void LockedRecipePathDisplay::Describe(Type<LockedRecipePathDisplay>& type) {
    type.Base<Component>()
        .Field("m_image", &LockedRecipePathDisplay::m_image)
        .Field("m_recipeName", &LockedRecipePathDisplay::m_recipeName)
        .Field("m_level", &LockedRecipePathDisplay::m_level)
        .Field("m_arrow", &LockedRecipePathDisplay::m_arrow);
}

void LockedRecipePathDisplay::Show(const LockedRecipePathWindow::LockedRecipePathElement& element, bool showLevel,
                                   bool isFinal) {
    const Ptr<const Resource> good = element.m_craftRecipe->craftedResource;
    m_recipeName->SetText(LocalizationExtensions::GetLocalizedName(*good));
    m_level->Owner()->SetActive(showLevel);
    if (showLevel) {
        m_level->UpdateText(element.m_levelReq);
    }
    m_arrow->SetActive(!isFinal);
    ContentLoader::SetSprite(ResourceScriptable::Instances[*good]->m_spriteRef, m_image);
    m_image->SetColor(element.m_shouldShow ? Color::White : Color::Black);
}

// Pairs with the SetSprite call in Show.
void LockedRecipePathDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

} // namespace Velmor
