/*
 * Finds the record for a resource by its Id and routes additions, payments and queries to it.
 * Records arrive either through `Create`, already indexed, or through reading, which fills three
 * lists that `Init` must then move into the index before lookups can find them. Crafted goods are
 * counted twice, by quality in their record and by category in the limit container, so
 * `AddResource` and `RemoveResource` update both. The alliance has to be mapped before silver is
 * added, because the cap on silver is read from it.
 */
#include "engine/state/resources/Inventory.h"

#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/state/city/Alliance.h"

namespace Velmor {
namespace {

/// Lists one class of records: written from the index, or as it was read while the index is empty.
template <class Record>
void DescribeRecords(Type<Inventory>& type, std::string_view key, std::vector<Ref<Record>> Inventory::* asRead) {
    // The getter chooses between index and list, while reading fills the list member directly.
    // Writing before `Init` has run therefore still yields the records that were read.
    type.Property(
        key,
        [asRead](const Inventory& inventory) {
            return inventory.resourceRecords.Count() > 0 ? inventory.GetRecords<Record>() : inventory.*asRead;
        },
        asRead);
}

} // namespace

void Inventory::Describe(Type<Inventory>& type) {
    DescribeRecords(type, "craftedItems", &Inventory::craftedItems);
    DescribeRecords(type, "currency", &Inventory::currency);
    DescribeRecords(type, "material", &Inventory::material);
    type.Field("resourceLimitContainer", &Inventory::resourceLimitContainer);
}

// Fills the index directly and leaves the three lists empty, so a later `Init` has nothing to
// move.
Ref<Inventory> Inventory::Create(const std::vector<Ref<ResourceRecord>>& records, Ref<ResourceLimitContainer> limits) {
    const Ref<Inventory> inventory = MakeRef<Inventory>();
    inventory->resourceRecords = ToBaseDataIndexedDictionary(records, &ResourceRecord::GetResource);
    inventory->resourceLimitContainer = std::move(limits);
    return inventory;
}

void Inventory::Init() {
    // Without this guard a second call would rebuild the index from lists that the first call
    // emptied, and lose every record.
    if (resourceRecords.Count() > 0) {
        return;
    }
    std::vector<Ref<ResourceRecord>> records;
    // The exchange empties the list as it is read, so afterwards the index alone holds the
    // records.
    Append(records, std::exchange(craftedItems, {}));
    Append(records, std::exchange(currency, {}));
    Append(records, std::exchange(material, {}));
    resourceRecords = ToBaseDataIndexedDictionary(records, &ResourceRecord::GetResource);
}

Ref<ResourceRecord> Inventory::GetRecord(Ptr<const Resource> resource) const {
    const auto entry = resourceRecords.TryGetValue(resource->Id);
    return entry ? *entry : nullptr;
}

// Ingredients without a record are left out, so the result can be shorter than the recipe's cost
// list and positions need not match.
std::vector<Ref<ResourceRecord>> Inventory::GetIngredientRecords(Ptr<const CraftRecipe> recipe) const {
    return GetRecords(recipe->GetBaseResourceCost());
}

int Inventory::GetAmount(Ptr<const Resource> resource) const {
    const Ref<ResourceRecord> record = GetRecord(resource);
    return record ? record->GetAmount() : 0;
}

// Crafted goods share the room of their category, whereas each material is measured alone against
// the material cap. With 49 of 50 stored the answer is true even for 10 pieces, of which
// `AddResource` would then keep 1.
bool Inventory::CanAddResource(const ResourceAmount& resourceCost) const {
    switch (resourceCost.resource->type) {
        case ResourceType::CraftedItem: return resourceLimitContainer->SpaceLeftCrafted(resourceCost.resource) > 0;
        case ResourceType::Material:
            return GetAmount(resourceCost.resource) < resourceLimitContainer->MaterialMaxAmount();
        default: return true;
    }
}

bool Inventory::CanAddResource(const std::vector<ResourceAmount>& resourceCosts) const {
    return All(resourceCosts, [this](const ResourceAmount& cost) { return CanAddResource(cost); });
}

// Works out how much of an addition would be cut off. With a cap of 100 and 95 stored, adding 8
// leaves room for 5 and an overflow of 3; with 120 stored, all 8 overflow.
Inventory::UnusedResources Inventory::GetUnusedResourcesIfAdded(const ResourceAmount& resourceCost) const {
    // Indexes directly instead of using `GetRecord`, so the record has to exist; `AddResource`
    // creates it before calling this.
    const Ref<ResourceRecord> record = resourceRecords[*resourceCost.resource];
    const int cap = resourceLimitContainer->GetMaxAmount(resourceCost.resource, alliance);
    // The kind of the amount decides what counts as stored: the category's total for a
    // CraftedItemAmount, otherwise the record's own count.
    const int stored = resourceCost.IsCraftedItemAmount()
                           ? resourceLimitContainer->GetCurrentAmountCrafted(resourceCost.resource)
                           : record->GetAmount();
    // A store above its cap has no room, but keeps what it holds.
    const int64_t room = std::max<int64_t>(int64_t{cap} - stored, 0);
    return {ToInt(std::max<int64_t>(resourceCost.amount - room, 0)), cap};
}

bool Inventory::CanRemoveResource(const ResourceAmount& resourceCost) const {
    const Ref<ResourceRecord> record = GetRecord(resourceCost);
    return record && record->CanRemoveResource(resourceCost);
}

bool Inventory::CanRemoveResource(const std::vector<ResourceAmount>& resourceCosts) const {
    return All(resourceCosts, [this](const ResourceAmount& cost) { return CanRemoveResource(cost); });
}

// Without a record the first branch is skipped and `CanRemoveResource` answers false.
bool Inventory::CanRemoveCraftedItem(const ResourceAmount& amount, bool ignoreQuality) const {
    const Ref<ResourceRecord> record = GetRecord(amount);
    if (record && ignoreQuality && amount.IsCraftedItemAmount()) {
        return CraftedItemRecord::CanRemoveResourceIgnoreQuality({record}, {amount});
    }
    return CanRemoveResource(amount);
}

// The order matters: the record must exist before the overflow is computed, and the overflow must
// be computed before either count grows, or the new pieces would use up their own room.
ResourceAmount Inventory::AddResource(const ResourceAmount& resourceCost) {
    Ref<ResourceRecord> record = GetRecord(resourceCost);
    if (!record) {
        record = CreateRecord(resourceCost.resource);
        OnRecordCreated.Raise(*record, 0);
    }
    const ResourceAmount added =
        resourceCost.WithAmount(resourceCost.amount - GetUnusedResourcesIfAdded(resourceCost).overflow);
    record->AddResource(added);
    // Goes by the class of the record, not the kind of the amount, so a crafted good given as a
    // plain amount still enters its category's total. It gets the trimmed amount, which keeps both
    // counts in step.
    if (Is<CraftedItemRecord>(record)) {
        resourceLimitContainer->AddAmountCrafted(added);
    }
    return added;
}

void Inventory::RemoveResource(const ResourceAmount& resourceCost) {
    const Ref<ResourceRecord> record = resourceRecords[*resourceCost.resource];
    // Comes before the category total, so that a crafted record that throws for want of pieces
    // leaves the total as it was.
    record->RemoveResource(resourceCost);
    if (Is<CraftedItemRecord>(record)) {
        resourceLimitContainer->RemoveAmountCrafted(resourceCost);
    }
}

void Inventory::InvokeRefundResource(const ResourceAmount& resourceCost) const {
    resourceRecords[*resourceCost.resource]->InvokeRefunded(resourceCost.amount);
}

// Raises `OnRecordCreated` after the amount is in, so here listeners see a filled record, unlike
// in `AddResource`.
void Inventory::DebugAddResource(const ResourceAmount& resourceCost) {
    const Ref<ResourceRecord> existing = GetRecord(resourceCost);
    const Ref<ResourceRecord> record = existing ? existing : CreateRecord(resourceCost.resource);
    record->AddResource(resourceCost);
    if (!existing) {
        OnRecordCreated.Raise(*record, 0);
    }
}

// Leaves `OnRecordCreated` to the callers, which raise it at different moments. The caller must
// have checked that the resource has no record yet.
Ref<ResourceRecord> Inventory::CreateRecord(Ptr<const Resource> resource) {
    const Ref<ResourceRecord> record = ResourceExtensions::AsResourceRecord(resource);
    record->IsDirty = true;
    resourceRecords.Add(*resource, record);
    return record;
}

} // namespace Velmor
