#pragma once

#include "client/shop/crafting/RecipeAnnouncementWindow.h"

namespace Velmor {

class CraftRecipe;
class CraftRecipeRecord;
class Image;
class Label;

/// Announces a recipe that the player has just learnt.
class RecipeUnlockedWindow final : public RecipeAnnouncementWindow {
public:
    static void Describe(Type<RecipeUnlockedWindow>& type);

    /// Announces every recipe that is learnt from now on in this run.
    static void Listen();
    /// A recipe whose asset asks to be announced by hand is only logged, unless this is that call.
    static void QueueRecipeUnlocked(const Ref<CraftRecipeRecord>& craftRecipeRecord, bool manualCall = false);

    void Setup(Ptr<const CraftRecipe> craftRecipe);
    void SetupSample() override;

private:
    void OnShow() override;

    Handle<Label> m_recipeNameText;
    float m_continueDelay = 0.2f;
    Ptr<const CraftRecipe> m_craftRecipe;
};

} // namespace Velmor
