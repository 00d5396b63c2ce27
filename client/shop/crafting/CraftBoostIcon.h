#pragma once

#include "core/Pointers.h"

namespace Velmor {

class CraftRecipe;
class Image;
struct CraftBoost;

/// The two layers that picture what a level of a recipe brings: the key picture of the boost, over or under the good
/// or ingredient that it concerns.
void ShowCraftBoostIcon(const CraftRecipe& recipe, const CraftBoost& boost, const Handle<Image>& back,
                        const Handle<Image>& front);

} // namespace Velmor
