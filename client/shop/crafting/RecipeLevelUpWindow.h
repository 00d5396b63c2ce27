#pragma once

#include "client/ui/windows/Window.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Button;
class CraftRecipeRecord;
class Image;
class Label;

/// Tells of the level that a craft has just brought a recipe to, and of what that level gives.
class RecipeLevelUpWindow final : public Window {
public:
    static void Describe(Type<RecipeLevelUpWindow>& type);

    static void QueueRecipeLevelUp(Ref<CraftRecipeRecord> craftRecipeRecord);

    void Setup(Ref<CraftRecipeRecord> craftRecipeRecord);
    void SetupSample() override;
    bool ContinueShown() const;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnBackButton();
    Routine ShowContinueLater();

    Handle<Button> m_continueButton;
    Handle<Image> m_recipeImg;
    Handle<Label> m_nextLevelText;
    Handle<Image> m_nextLevelImgBack;
    Handle<Image> m_nextLevelImgFront;
    Ref<CraftRecipeRecord> m_craftRecipeRecord;
};

} // namespace Velmor
