#include "client/shop/crafting/SingleCraftCardPopup.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void SingleCraftCardPopup::Describe(Type<SingleCraftCardPopup>& type) {
    type.Base<Window>()
        .Field("m_image", &SingleCraftCardPopup::m_image)
        .Field("m_nameText", &SingleCraftCardPopup::m_nameText);
}

void SingleCraftCardPopup::Setup(Ptr<const Resource> resource) {
    const Ptr<const CraftRecipe> recipe = CraftRecipe::GetCraftRecipeFromResourceCrafted(resource);
    if (!recipe) {
        Hide();
        return;
    }
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(*recipe));
    ContentLoader::SetSprite(ResourceScriptable::Instances[*resource]->m_spriteRef, m_image);
}

void SingleCraftCardPopup::OnHide() {
    ContentLoader::ReleaseSprite(m_image);
}

void SingleCraftCardPopup::SetupSample() {
    Setup(CraftRecipe::instances.Values().at(0)->craftedResource);
}

} // namespace Velmor
