#pragma once

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class ResourceRecord;

/// From a resource to the amount and the inventory record that its type calls for.
namespace ResourceExtensions {

/// Only a crafted good keeps the quality.
ResourceAmount AsResourceCost(Ptr<const Resource> resource, int amount, ItemQuality itemQuality = ItemQuality::None);
/// A record that holds none of it.
Ref<ResourceRecord> AsResourceRecord(Ptr<const Resource> resource);
/// After `Epic` comes `None`.
ItemQuality GetNextQuality(ItemQuality quality);

} // namespace ResourceExtensions

} // namespace Velmor
