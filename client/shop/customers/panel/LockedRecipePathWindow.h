#pragma once

#include <vector>

#include "client/ui/windows/Window.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class CraftRecipe;
class Image;
class Label;
class TextLocalizer;

/// Shows the chain of recipes that the player must level up to learn the recipe of a good that a customer asks for:
/// each step a recipe and the level at which it unlocks the next, ending with the wanted recipe.
class LockedRecipePathWindow final : public Window {
public:
    /// One step of the chain.
    struct LockedRecipePathElement {
        Ptr<const CraftRecipe> m_craftRecipe;
        /// The level of this recipe at which it unlocks the next step's recipe.
        int m_levelReq = 0;
        /// Whether the player knows this recipe already.
        bool m_shouldShow = false;
    };

    static void Describe(Type<LockedRecipePathWindow>& type);

    /// Closes at once, with a message, when the player knows the recipe already.
    void Setup(const CraftedItemAmount& craftedItemAmount);
    /// Appends, depth first, every recipe whose boosts unlock that one, each followed by the chain that leads to it,
    /// down to recipes that the player knows. A recipe that lies on its own chain is not followed again.
    static std::vector<LockedRecipePathElement>& FindUnlockableRecipeRecursive(
        std::vector<LockedRecipePathElement>& craftRecipes, int recipeId);
    void SetupSample() override;

private:
    static void FindUnlockingRecipes(std::vector<LockedRecipePathElement>& craftRecipes, int recipeId,
                                     std::vector<int>& path);
    void AddDisplay(const LockedRecipePathElement& element, bool showLevel, bool isFinal);
    void OnHide() override;

    Handle<Transform> m_contentParent;
    Handle<class LockedRecipePathDisplay> m_displayTemplate;
    std::vector<Handle<LockedRecipePathDisplay>> m_displays;
    Handle<SceneObject> m_researchParent;
};

/// One step of the locked-recipe chain: the good's picture, dark while the recipe is unknown, its name and level.
class LockedRecipePathDisplay final : public Component {
public:
    static void Describe(Type<LockedRecipePathDisplay>& type);

    void Show(const LockedRecipePathWindow::LockedRecipePathElement& element, bool showLevel, bool isFinal);

private:
    void OnDestroy() override;

    Handle<Image> m_image;
    Handle<Label> m_recipeName;
    Handle<TextLocalizer> m_level;
    Handle<SceneObject> m_arrow;
};

} // namespace Velmor
