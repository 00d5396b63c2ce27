/*
 * Holds a placed object together with the copy that the player edits, and tints its renderers in a
 * way that can be undone; Setup must come before Position, which reads the copy.
 */
#include "client/shop/grid/ShopPlaceableMB.h"

#include "engine/state/shop/PlacedShopObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void ShopPlaceableMB::Describe(Type<ShopPlaceableMB>& type) {
    type.Base<ShopDraggableMB>().OptionalField("m_animator", &ShopPlaceableMB::m_animator);
}

Point ShopPlaceableMB::Position() const {
    return EditPlaceable->Position();
}

void ShopPlaceableMB::Setup(Ref<PlacedShopObject> placeable, Handle<ShopControllerMB> controllerMB) {
    // The copy is made before the move, which leaves the parameter empty.
    EditPlaceable = placeable->CopyPlaceable();
    LogicPlaceable = std::move(placeable);
    ShopDraggableMB::Setup(std::move(controllerMB));
}

void ShopPlaceableMB::SetColorTint(std::optional<Color> color) {
    m_orgColors.resize(m_renderers.size());
    for (size_t slot = 0; slot < m_renderers.size(); ++slot) {
        const Handle<MeshRenderer>& renderer = m_renderers[slot];
        if (!renderer) {
            continue;
        }
        std::vector<std::optional<Color>>& original = m_orgColors[slot];
        // Colours read earlier survive when the list grows; materials that are new get an empty
        // entry.
        original.resize(renderer->MaterialCount());
        for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
            Material& material = renderer->GetMaterial(index);
            // Read only at the first tint, so that a second tint in a row does not store red as
            // the original.
            if (!original[index]) {
                original[index] = material.GetColor(Material::BaseColor);
            }
            material.SetColor(Material::BaseColor, color.value_or(*original[index]));
        }
    }
}

void ShopPlaceableMB::SetColorTint(bool invalid) {
    SetColorTint(invalid ? std::optional(Color{1, 0, 0, 1}) : std::nullopt);
}

} // namespace Velmor
