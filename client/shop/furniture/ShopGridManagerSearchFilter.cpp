/*
 * Answers searches for a placed object by walking the views of the furniture controller and
 * comparing design names. The three overrides all go through GetTilePlaceable and keep no result
 * between calls, so each answer reflects the views as they stand at that moment.
 */
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"

#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "core/Lists.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void ShopGridManagerSearchFilter::Describe(Type<ShopGridManagerSearchFilter>& type) {
    type.Base<Component>().Field("m_target", &ShopGridManagerSearchFilter::m_target);
}

Handle<TilePlaceableMB> ShopGridManagerSearchFilter::GetTilePlaceable(int /*index*/, std::string_view query) const {
    if (!m_target) {
        return nullptr;
    }
    return FirstOrDefault(m_target->TilePlaceableMBs(), [&](const Handle<TilePlaceableMB>& view) {
        // A view without a logic object has no id to look up, so it cannot match.
        if (!view || !view->LogicPlaceable) {
            return false;
        }
        // The id may belong to no ShopObjectData, in which case the lookup gives null and the view
        // is passed over.
        const Ptr<const ShopObjectData> object =
            BaseData<ShopObjectData>::GetInstanceOrDefault(view->LogicPlaceable->BasePlaceableId);
        return object && object->Name == query;
    });
}

bool ShopGridManagerSearchFilter::CanGetMouseBehaviour(std::string_view query, int index) {
    return GetTilePlaceable(index, query) != nullptr;
}

// The search runs again and its result must be the very behaviour handed in. If another view of
// the same name now comes first, the old one stops being usable even though it still stands.
bool ShopGridManagerSearchFilter::CanStillUseMouseBehaviour(std::string_view query, int index,
                                                            const Handle<OnMouseBehaviour>& onMouseBehaviour) {
    const Handle<TilePlaceableMB> view = GetTilePlaceable(index, query);
    return view && Handle<OnMouseBehaviour>(view) == onMouseBehaviour;
}

ShopGridManagerSearchFilter::Found ShopGridManagerSearchFilter::GetMouseBehaviour(std::string_view query, int index) {
    const Handle<TilePlaceableMB> view = GetTilePlaceable(index, query);
    if (!view) {
        return {};
    }
    return {view, view->GetTransform()};
}

} // namespace Velmor
