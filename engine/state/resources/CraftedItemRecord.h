#pragma once

#include <vector>

#include "engine/state/resources/ResourceRecord.h"

namespace Velmor {

/// The pieces of one crafted good, counted by quality. A cost is paid with pieces of its quality or better, the lowest
/// first; a cost without a quality counts as common.
class CraftedItemRecord final : public ResourceRecord {
public:
    using QualityCount = std::pair<ItemQuality, int>;

    static void Describe(Type<CraftedItemRecord>& type);

    /// Whether each record could pay each CraftedItemAmount of its resource, taken on its own.
    static bool CanRemoveResourceIgnoreQuality(const std::vector<Ref<ResourceRecord>>& resourceRecord,
                                               const std::vector<ResourceAmount>& resourceAmounts);
    /// The best quality of which a piece is not reserved, with the record's whole count of it. Reservations of common
    /// pieces are not looked at; with nothing free the quality is `None`.
    static CraftedItemAmount GetHighestUnreservedQuality(const CraftedItemRecord& resourceRecord,
                                                         const std::vector<CraftedItemAmount>& alreadyReservedAmounts);

    explicit CraftedItemRecord(Ptr<const Resource> ofResource = nullptr, int common = 0)
        : ResourceRecord(ofResource), Common(common) {}

    int TotalAmount() const { return GetAmountOfQualityAndAbove(ItemQuality::Common); }
    int GetAmount() const override { return TotalAmount(); }
    /// For `None`, the total.
    int GetQualityAmount(ItemQuality itemQuality) const;
    int GetAmountOfQualityAndAbove(ItemQuality startQuality) const;

    /// Tests the exact quality, although the payment would also take better pieces.
    bool CanRemoveResource(const ResourceAmount& resourceAmount) const override;
    /// The pieces that the payment would take, lowest quality first. It ends with (`None`, 0) if they are too few.
    std::vector<QualityCount> GetQualitiesThatWillBeUsedToPayForCost(const ResourceAmount& cost) const;

    void AddResource(const ResourceAmount& resourceAmount) override;
    /// Throws, and takes nothing, unless it can pay in full.
    void RemoveResource(const ResourceAmount& resourceAmount) override;

    int Common = 0;
    int Uncommon = 0;
    int Rare = 0;
    int Epic = 0;
};

} // namespace Velmor
