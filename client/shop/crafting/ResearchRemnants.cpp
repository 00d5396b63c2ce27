/*
 * Registers the fields of three research screen classes and runs the only one with behaviour, the
 * display of a material to deliver. Its Setup loads the picture and wires the button to the
 * caller's action; UpdateUI then sets whether the button can be pressed and whether the checkmark
 * shows. The display keeps no count or delivery state, so the caller has to pass both again after
 * a change.
 */
#include "client/shop/crafting/ResearchRemnants.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ResearchTab::Describe(Type<ResearchTab>& type) {
    type.Base<Tab>()
        .Field("m_researchBoxDisplay", &ResearchTab::m_researchBoxDisplay)
        .Field("m_researchBoxDisplayParent", &ResearchTab::m_researchBoxDisplayParent)
        .Field("m_nextBoxButton", &ResearchTab::m_nextBoxButton)
        .Field("m_prevBoxButton", &ResearchTab::m_prevBoxButton)
        .Field("m_boxIndex", &ResearchTab::m_boxIndex);
}

void ResearchBoxDisplay::Describe(Type<ResearchBoxDisplay>& type) {
    type.Base<Component>()
        .Field("m_boxName", &ResearchBoxDisplay::m_boxName)
        .Field("m_openButton", &ResearchBoxDisplay::m_openButton)
        .Field("m_priceText", &ResearchBoxDisplay::m_priceText)
        .Field("m_recipesLeftText", &ResearchBoxDisplay::m_recipesLeftText)
        .Field("m_deliverDisplayPrefab", &ResearchBoxDisplay::m_deliverDisplayPrefab)
        .Field("m_deliverDisplayParent", &ResearchBoxDisplay::m_deliverDisplayParent)
        .Field("m_blueprintCost", &ResearchBoxDisplay::m_blueprintCost);
}

void DeliverMaterialDisplay::Describe(Type<DeliverMaterialDisplay>& type) {
    type.Base<Component>()
        .Field("m_deliverButton", &DeliverMaterialDisplay::m_deliverButton)
        .Field("m_materialImage", &DeliverMaterialDisplay::m_materialImage)
        .Field("m_checkmark", &DeliverMaterialDisplay::m_checkmark);
}

void DeliverMaterialDisplay::Setup(Ptr<const Resource> resource, std::function<void(Ptr<const Resource>)> clickAction) {
    m_resource = resource;
    // The callback holds its own handle to the button and tests it, since the button may be gone
    // by the time the picture has loaded.
    ContentLoader::SetSprite(ResourceScriptable::Instances[*resource]->m_spriteRef, m_materialImage, true,
                             [button = m_deliverButton] {
                                 // Switched off and on, the button draws itself anew around the loaded picture.
                                 if (button) {
                                     button->SetEnabled(false);
                                     button->SetEnabled(true);
                                 }
                             });
    // Cleared first, so that setting the display up again replaces the old action and one click
    // does not run several.
    m_deliverButton->OnClick().Clear();
    // With an empty function the button keeps no action; calling an empty std::function would
    // throw.
    if (clickAction) {
        m_deliverButton->OnClick().Add(this, [clickAction, resource] { clickAction(resource); });
    }
}

void DeliverMaterialDisplay::UpdateUI(bool hasDelivered, int amountInInventory) {
    // Pressing needs a material that is in stock and not yet delivered: 3 in the inventory allow
    // it, while 0, or an earlier delivery, do not.
    m_deliverButton->SetInteractable(!hasDelivered && amountInInventory > 0);
    m_checkmark->SetEnabled(hasDelivered);
}

void DeliverMaterialDisplay::OnDestroy() {
    // Gives back the sprite that Setup requested for this image.
    ContentLoader::ReleaseSprite(m_materialImage);
}

} // namespace Velmor
