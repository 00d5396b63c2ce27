/*
 * Registers the fields of a resource and sorts crafted goods into workshop categories by their
 * subtype flags.
 */
#include "engine/data/resources/Resource.h"

#include "core/Type.h"

namespace Velmor {

void Resource::Describe(Type<Resource>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Resources")
        .Field("value", &Resource::value)
        .Field("type", &Resource::type)
        .Field("subType", &Resource::subType);
}

Resource::Resource(int id, std::string name, ResourceType resourceType, ResourceSubType resourceSubType)
    : type(resourceType), subType(resourceSubType) {
    // `Id` and `Name` are inherited, so they can't stand in the initializer list. `value` keeps
    // its default of 0.
    Id = id;
    Name = std::move(name);
}

CraftCategory Resource::CraftingCategory() const {
    using enum ResourceSubType;
    // The order of the tests decides mixed flags: Potion with Ring gives Alchemy.
    if (HasAnyFlag(subType, Potion | Drink | Medicine)) {
        return CraftCategory::Alchemy;
    }
    if (HasAnyFlag(subType, Tome | Spell)) {
        return CraftCategory::Arcana;
    }
    return HasAnyFlag(subType, Trinket | Ring | Necklace) ? CraftCategory::Jewelry : CraftCategory::NONE;
}

} // namespace Velmor
