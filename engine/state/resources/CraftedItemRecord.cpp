/*
 * Keeps a crafted good's stock as four separate counts and works out which of them pay a cost. The
 * two parallel arrays at the top tie a quality to its member, so reading, adding and paying share
 * one mapping. Paying runs in two stages: `GetQualitiesThatWillBeUsedToPayForCost` plans without
 * changing anything, and `RemoveResource` carries the plan out once it is known to cover the cost.
 * The tests made beforehand differ in strictness: `CanRemoveResource` looks at one exact quality,
 * `CanRemoveResourceIgnoreQuality` also counts better pieces.
 */
#include "engine/state/resources/CraftedItemRecord.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"

namespace Velmor {
namespace {

/// From the lowest up.
constexpr std::array Qualities{ItemQuality::Common, ItemQuality::Uncommon, ItemQuality::Rare, ItemQuality::Epic};
// Parallel to `Qualities`: the entry at an index is the counter for the quality at that index.
// Reordering or extending one array without the other would book pieces under the wrong quality.
constexpr std::array Counts{&CraftedItemRecord::Common, &CraftedItemRecord::Uncommon, &CraftedItemRecord::Rare,
                            &CraftedItemRecord::Epic};

// Expects one of the four listed qualities. Callers either loop over `Qualities` or test with
// `Contains` first.
int CraftedItemRecord::* CountFor(ItemQuality quality) {
    return Counts.at(static_cast<size_t>(IndexOf(Qualities, quality)));
}

ItemQuality QualityOf(const ResourceAmount& amount) {
    return amount.IsCraftedItemAmount() && amount.quality != ItemQuality::None ? amount.quality : ItemQuality::Common;
}

// Compares the resources themselves, not the pointers, so both must be set.
bool IsOf(const ResourceAmount& amount, const ResourceRecord& record) {
    return *amount.resource == *record.resource;
}

} // namespace

void CraftedItemRecord::Describe(Type<CraftedItemRecord>& type) {
    type.Base<ResourceRecord>()
        .Namespace("Velmor.KettlewickEngine.State.Resources")
        .Field("Common", &CraftedItemRecord::Common)
        .Field("Uncommon", &CraftedItemRecord::Uncommon)
        .Field("Rare", &CraftedItemRecord::Rare)
        .Field("Epic", &CraftedItemRecord::Epic)
        .AfterRead([](CraftedItemRecord& record) {
            RecordChecks::CountAsRead(record, "Common", record.Common);
            RecordChecks::CountAsRead(record, "Uncommon", record.Uncommon);
            RecordChecks::CountAsRead(record, "Rare", record.Rare);
            RecordChecks::CountAsRead(record, "Epic", record.Epic);
        });
}

// With no records or no costs the answer is true. A cost of another kind or another resource
// counts as met. With 1 Uncommon and 2 Epic held, a cost of 3 Uncommon passes, since 1 + 2 >= 3.
bool CraftedItemRecord::CanRemoveResourceIgnoreQuality(const std::vector<Ref<ResourceRecord>>& resourceRecord,
                                                       const std::vector<ResourceAmount>& resourceAmounts) {
    bool payable = true;
    for (const Ref<ResourceRecord>& record : resourceRecord) {
        const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record);
        if (!crafted) {
            const Resource& resource = *record->resource;
            throw InvalidOperationException(Format("{0} [{1}]{2} is not a CraftedItemRecord",
                                                   record->GetType().FullName(), resource.Id,
                                                   resource.Name + resource.GetType().FullName()));
        }
        // Accumulates instead of returning at the first failure, so a record of the wrong class
        // further down the list still throws.
        payable &= All(resourceAmounts, [&](const ResourceAmount& cost) {
            return !cost.IsCraftedItemAmount() || !IsOf(cost, *crafted) ||
                   crafted->GetAmountOfQualityAndAbove(cost.quality) >= cost.amount;
        });
    }
    return payable;
}

CraftedItemAmount CraftedItemRecord::GetHighestUnreservedQuality(
    const CraftedItemRecord& resourceRecord, const std::vector<CraftedItemAmount>& alreadyReservedAmounts) {
    for (const ItemQuality quality : {ItemQuality::Epic, ItemQuality::Rare, ItemQuality::Uncommon}) {
        const int64_t reserved = Sum(alreadyReservedAmounts, [&](const CraftedItemAmount& amount) -> int64_t {
            return IsOf(amount, resourceRecord) && amount.quality == quality ? amount.amount : 0;
        });
        const int held = resourceRecord.GetQualityAmount(quality);
        // Strictly more must be held than is reserved. With 2 Epic held and 2 reserved, and 5 Rare
        // held and 1 reserved, Epic is passed over and the result is 5 Rare, not 4.
        if (held > reserved) {
            return {resourceRecord.resource, held, quality};
        }
    }
    if (resourceRecord.Common > 0) {
        return {resourceRecord.resource, resourceRecord.Common, ItemQuality::Common};
    }
    return {resourceRecord.resource, 0};
}

// Any value outside the four qualities yields the total, not just `None`. A caller that must
// refuse unknown qualities has to test for them first, as `CanRemoveResource` does.
int CraftedItemRecord::GetQualityAmount(ItemQuality itemQuality) const {
    return Contains(Qualities, itemQuality) ? this->*CountFor(itemQuality) : TotalAmount();
}

int CraftedItemRecord::GetAmountOfQualityAndAbove(ItemQuality startQuality) const {
    // Summed in 64 bits, because four int counts together can exceed an int.
    return ToInt(Sum(Qualities, [&](ItemQuality quality) -> int64_t {
        return quality >= startQuality ? this->*CountFor(quality) : 0;
    }));
}

// An amount that is not a CraftedItemAmount is tested against the total of all qualities. With 1
// Rare and 4 Epic held, a crafted cost of 2 Rare is refused, while a plain cost of 5 is accepted.
bool CraftedItemRecord::CanRemoveResource(const ResourceAmount& resourceAmount) const {
    const ItemQuality quality = resourceAmount.IsCraftedItemAmount() ? resourceAmount.quality : ItemQuality::None;
    const bool known = quality == ItemQuality::None || Contains(Qualities, quality);
    return known && GetQualityAmount(quality) >= resourceAmount.amount;
}

// Walks up from the lowest quality and takes what each allowed count can give. With 2 Common, 1
// Uncommon and 4 Rare, a cost of 5 Uncommon skips the Common pieces, takes 1 Uncommon (4 still
// owed) and then 4 Rare. A cost of 0 gives an empty list without the closing marker.
std::vector<CraftedItemRecord::QualityCount> CraftedItemRecord::GetQualitiesThatWillBeUsedToPayForCost(
    const ResourceAmount& cost) const {
    std::vector<QualityCount> used;
    int owed = cost.amount;
    for (const ItemQuality quality : Qualities) {
        const int taken = std::min(owed, this->*CountFor(quality));
        // A cost for another resource matches nothing here, so the whole sum stays owed and the
        // list is just the marker.
        if (taken > 0 && quality >= QualityOf(cost) && IsOf(cost, *this)) {
            used.emplace_back(quality, taken);
            owed -= taken;
        }
    }
    if (owed > 0) {
        used.emplace_back(ItemQuality::None, 0);
    }
    return used;
}

void CraftedItemRecord::AddResource(const ResourceAmount& resourceAmount) {
    IsDirty = true;
    const ItemQuality quality = QualityOf(resourceAmount);
    // `QualityOf` has already turned a missing quality into `Common`, so this catches a crafted
    // amount whose quality is none of the four.
    if (!Contains(Qualities, quality)) {
        throw ArgumentException("unknown quality added " + GetType().FullName());
    }
    int& count = this->*CountFor(quality);
    // Saturates, so a huge reward cannot wrap the count round to a negative number.
    count = SaturatingAdd(count, resourceAmount.amount);
    InvokeAdded(resourceAmount.amount);
}

void CraftedItemRecord::RemoveResource(const ResourceAmount& resourceAmount) {
    const std::vector<QualityCount> payment = GetQualitiesThatWillBeUsedToPayForCost(resourceAmount);
    // Must come before the first subtraction: the list also holds the part that could be paid, and
    // applying it would take pieces for an unpaid cost.
    if (Contains(payment, QualityCount(ItemQuality::None, 0))) {
        throw ArgumentOutOfRangeException(
            Format("{0} - not enough amount for {1} [{2}] to remove [{3}] - Did you forgot to check {4}?",
                   "RemoveResource", resource->Name, TotalAmount(), resourceAmount.amount, "CanRemoveResource"));
    }
    for (const auto& [quality, taken] : payment) {
        // Cannot go below zero, since the plan limited `taken` to this same count.
        this->*CountFor(quality) -= taken;
    }
    IsDirty = true;
    InvokeRemoved(resourceAmount.amount);
}

} // namespace Velmor
