/*
 * Fills the two layers of a boost's icon. The boost type decides which layer gets the key picture
 * and which the resource, and a layer without a valid sprite stays hidden.
 */
#include "client/shop/crafting/CraftBoostIcon.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/views/SpriteContainer.h"
#include "engine/data/resources/CraftRecipe.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {
namespace {

// Null is allowed and gives an empty reference, so the callers can pass on a failed lookup.
AssetReference SpriteOfResource(Ptr<const Resource> resource) {
    return resource ? AssetReference(ResourceScriptable::Instances[*resource]->m_spriteRef) : AssetReference();
}

// Switches a layer on only when there is something to show, and never switches one off.
void Put(const AssetReference& sprite, const Handle<Image>& image) {
    if (sprite.IsValid()) {
        image->SetEnabled(true);
        ContentLoader::SetSprite(sprite, image);
    }
}

} // namespace

void ShowCraftBoostIcon(const CraftRecipe& recipe, const CraftBoost& boost, const Handle<Image>& back,
                        const Handle<Image>& front) {
    using enum CraftBoostType;
    const AssetReference key = SpriteContainer::Instance()->GetCraftingRewardSprite(boost);
    // Both layers start hidden because the icon may have shown another boost before, and some
    // cases fill only the back.
    back->SetEnabled(false);
    front->SetEnabled(false);
    switch (boost.boostType) {
        case DecreaseCost:
            // The identifier names a resource here, but a recipe in the UnlockRecipe case.
            Put(SpriteOfResource(Resource::GetInstanceOrDefault(boost.boostIdentifier)), back);
            Put(key, front);
            break;
        case IncreaseQualityChance:
        case IncreaseUncommon:
        case IncreaseRare:
        case IncreaseEpic:
        case DoubleCraftChance:
        case FreeCraftChance:
            Put(SpriteOfResource(recipe.craftedResource), back);
            Put(key, front);
            break;
        case DecreaseCompletionTime:
        case IncreaseSellValue: Put(key, back); break;
        case UnlockRecipe: {
            // The layers swap roles here: the key picture lies behind, and the product of the
            // unlocked recipe in front.
            Put(key, back);
            const Ptr<const CraftRecipe> unlocked = CraftRecipe::GetInstanceOrDefault(boost.boostIdentifier);
            Put(SpriteOfResource(unlocked ? unlocked->craftedResource : nullptr), front);
            break;
        }
        default: break;
    }
}

} // namespace Velmor
