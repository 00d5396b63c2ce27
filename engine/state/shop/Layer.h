#pragma once

#include "core/Lists.h"
#include "engine/state/shop/PlacedShopObject.h"

/// What the shop's grids ask of a list of objects that may not overlap.
namespace Velmor::Layer {

/// An object is never in its own way.
template <class Placed>
bool HasRoomFor(const std::vector<Ref<Placed>>& layer, const Placed& object, Ptr<const PlacedShopObject> ignored) {
    return !Any(layer, [&](const Ref<Placed>& other) {
        return other != &object && other != ignored && other->Overlaps(object);
    });
}

template <class Placed>
Ref<Placed> ObjectOnTile(const std::vector<Ref<Placed>>& layer, Point tile) {
    return FirstOrDefault(layer, [tile](const Ref<Placed>& object) { return object->Covers(tile); });
}

} // namespace Velmor::Layer
