#pragma once

#include "engine/data/shop/ShopEnums.h"
#include "engine/state/base/EntityState.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Alliance;
class ResourceRecord;

/// How much the player can store. Crafted goods share one cap for each category, every material has the material cap
/// to itself, silver is capped by the city's bank, and the other currencies have no limit.
class ResourceLimitContainer final : public SingletonState {
public:
    static void Describe(Type<ResourceLimitContainer>& type);

    int AlchemyMaxAmount() const;
    int ArcaneMaxAmount() const;
    int TrinketMaxAmount() const;
    int MaterialMaxAmount() const;

    /// Only silver needs the alliance.
    int GetMaxAmount(Ptr<const Resource> resource, Ptr<const Alliance> alliance) const;
    int GetMaxAmount(CraftCategory craftingCategory) const;
    /// Sets what the containers of that type add to the base capacity.
    void SetMaxAmount(FurnitureType resourceType, int value);

    int GetCurrentAmountCrafted(Ptr<const Resource> resource) const;
    int GetCurrentAmountCrafted(CraftCategory craftingCategory) const;
    int GetCurrentAmountCrafted(FurnitureType containerType) const;
    void AddAmountCrafted(const ResourceAmount& resourceCost);
    void RemoveAmountCrafted(const ResourceAmount& resourceCost);

    /// Negative when the store is above its cap.
    int SpaceLeftCrafted(Ptr<const Resource> resource) const;
    bool CanAddAmountCrafted(const ResourceAmount& resourceCost) const;
    bool CanAddAmountCrafted(Ptr<const Resource> resource, int amount) const;
    int SpaceLeftMaterial(const ResourceRecord& record) const;
    bool CanAddAmountMaterial(const ResourceAmount& resourceCost, const ResourceRecord& record) const;
    bool CanRemoveAmountMaterial(const ResourceAmount& resourceCost, const ResourceRecord& record) const;
    bool CanAddCurrency(const ResourceAmount& resourceCost, const ResourceRecord& record,
                        Ptr<const Alliance> alliance) const;

    // For each category: the capacity that its containers add, and the pieces stored.
    int alchemyContainerAmount = 0;
    int alchemyCurrentAmount = 0;
    int arcaneContainerAmount = 0;
    int arcaneCurrentAmount = 0;
    int trinketContainerAmount = 0;
    int trinketCurrentAmount = 0;
    int materialContainerAmount = 0;

    bool IsDirty = false;
};

/// Obsolete: ResourceLimitContainer has taken its place.
class MaterialLimit final : public SingletonState {
public:
    static void Describe(Type<MaterialLimit>& type);

    int maxAmount = 0;
};

} // namespace Velmor
