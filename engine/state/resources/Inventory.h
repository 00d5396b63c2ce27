#pragma once

#include "core/Lists.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/ResourceLimitContainer.h"

namespace Velmor {

/// Everything the player owns by the count, with one record for each resource ever held. All payments and rewards pass
/// through it, and it holds them to the storage caps.
class Inventory final : public SingletonState {
public:
    struct UnusedResources {
        /// The part that would not fit.
        int overflow = 0;
        int cap = 0;
    };

    /// Raised before the first amount is added.
    static inline ResourceRecord::RecordHandler OnRecordCreated;

    static void Describe(Type<Inventory>& type);
    static Ref<Inventory> Create(const std::vector<Ref<ResourceRecord>>& records, Ref<ResourceLimitContainer> limits);

    /// Indexes the records that were read.
    void Init();
    void MapAlliance(Ref<Alliance> playerAlliance) { alliance = std::move(playerAlliance); }

    /// None for a resource that the player has never held.
    Ref<ResourceRecord> GetRecord(Ptr<const Resource> resource) const;
    Ref<ResourceRecord> GetRecord(const ResourceAmount& resourceCost) const { return GetRecord(resourceCost.resource); }
    template <class T>
    Ref<T> GetRecord(Ptr<const Resource> resource) const {
        return Cast<T>(GetRecord(resource));
    }

    template <class T>
    std::vector<Ref<T>> GetRecords() const {
        return OfType<T>(resourceRecords.Values());
    }
    /// For any sequence of resources or amounts, in its order, leaving out those without a record.
    template <class T = ResourceRecord, class Sequence>
    std::vector<Ref<T>> GetRecords(const Sequence& resources) const {
        auto records = Select(resources, [this](const auto& resource) { return Cast<T>(this->GetRecord(resource)); });
        std::erase(records, nullptr);
        return records;
    }
    std::vector<Ref<ResourceRecord>> GetIngredientRecords(Ptr<const CraftRecipe> recipe) const;

    /// 0 for a resource without a record.
    int GetAmount(Ptr<const Resource> resource) const;

    /// Whether there is room for one more piece, whatever the amount.
    bool CanAddResource(const ResourceAmount& resourceCost) const;
    bool CanAddResource(const std::vector<ResourceAmount>& resourceCosts) const;
    UnusedResources GetUnusedResourcesIfAdded(const ResourceAmount& resourceCost) const;

    /// A crafted good of a given quality needs pieces of exactly that quality.
    bool CanRemoveResource(const ResourceAmount& resourceCost) const;
    /// Tests each cost on its own.
    bool CanRemoveResource(const std::vector<ResourceAmount>& resourceCosts) const;
    /// With `ignoreQuality`, better pieces count too.
    bool CanRemoveCraftedItem(const ResourceAmount& amount, bool ignoreQuality) const;

    /// Returns what was added. What does not fit is lost.
    ResourceAmount AddResource(const ResourceAmount& resourceCost);
    void RemoveResource(const ResourceAmount& resourceCost);
    /// Announces that a cost was waived, and changes nothing.
    void InvokeRefundResource(const ResourceAmount& resourceCost) const;
    /// Ignores the caps and the crafted totals. For tools.
    void DebugAddResource(const ResourceAmount& resourceCost);

    // The records as they were read, until Init moves them into the index.
    std::vector<Ref<CraftedItemRecord>> craftedItems;
    std::vector<Ref<CurrencyRecord>> currency;
    std::vector<Ref<MaterialRecord>> material;

    BaseDataIndexedDictionary<Resource, Ref<ResourceRecord>> resourceRecords;
    Ref<Alliance> alliance;
    Ref<ResourceLimitContainer> resourceLimitContainer;

private:
    Ref<ResourceRecord> CreateRecord(Ptr<const Resource> resource);
};

} // namespace Velmor
