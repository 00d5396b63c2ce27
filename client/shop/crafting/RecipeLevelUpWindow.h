#pragma once

#include "client/shop/crafting/RecipeAnnouncementWindow.h"

namespace Velmor {

class CraftRecipeRecord;
class Image;
class Label;

/// Tells of the level that a craft has just brought a recipe to, and of what that level gives.
class RecipeLevelUpWindow final : public RecipeAnnouncementWindow {
public:
    static void Describe(Type<RecipeLevelUpWindow>& type);

    static void QueueRecipeLevelUp(Ref<CraftRecipeRecord> craftRecipeRecord);

    void Setup(Ref<CraftRecipeRecord> craftRecipeRecord);
    void SetupSample() override;

private:
    void OnShow() override;

    Handle<Label> m_nextLevelText;
    Handle<Image> m_nextLevelImgBack;
    Handle<Image> m_nextLevelImgFront;
    Ref<CraftRecipeRecord> m_craftRecipeRecord;
};

} // namespace Velmor
