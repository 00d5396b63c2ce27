/*
 * Picks the concrete amount or record by a resource's type, and steps through the item qualities.
 * Both factories dereference the resource at once, so it must not be null, and both throw for
 * `Unknown` instead of returning an empty result.
 */
#include "engine/data/resources/ResourceExtensions.h"

#include "core/Format.h"
#include "engine/state/resources/CraftedItemRecord.h"

namespace Velmor::ResourceExtensions {
namespace {

[[noreturn]] void ThrowUnknownType(const Resource& resource) {
    throw ArgumentNullException(Format("{0}{1} has unknown type ", "Resource", resource));
}

} // namespace

ResourceAmount AsResourceCost(Ptr<const Resource> resource, int amount, ItemQuality itemQuality) {
    switch (resource->type) {
        case ResourceType::Currency: return CurrencyAmount(resource, amount);
        case ResourceType::Material: return MaterialAmount(resource, amount);
        case ResourceType::CraftedItem: return CraftedItemAmount(resource, amount, itemQuality);
        case ResourceType::Unknown:
            throw ArgumentNullException(
                Format("{0} has unknown type, have you set the {1} in BaseData correctly?", resource, "type"));
    }
    // Reached only by a value outside the enum, such as a cast number. The helper is marked
    // noreturn, so no return value is needed here.
    ThrowUnknownType(*resource);
}

Ref<ResourceRecord> AsResourceRecord(Ptr<const Resource> resource) {
    switch (resource->type) {
        case ResourceType::Currency: return MakeRef<CurrencyRecord>(resource);
        case ResourceType::Material: return MakeRef<MaterialRecord>(resource);
        case ResourceType::CraftedItem: return MakeRef<CraftedItemRecord>(resource);
        default: ThrowUnknownType(*resource);
    }
}

ItemQuality GetNextQuality(ItemQuality quality) {
    // The range is checked first because the step below is plain integer arithmetic. None (0)
    // becomes Common (1), and Epic wraps round to None, so a loop over the qualities needs its own
    // end.
    if (quality < ItemQuality::None || quality > ItemQuality::Epic) {
        throw NotImplementedException(Format("No quality follows {0}", quality));
    }
    return quality == ItemQuality::Epic ? ItemQuality::None : static_cast<ItemQuality>(static_cast<int>(quality) + 1);
}

} // namespace Velmor::ResourceExtensions
