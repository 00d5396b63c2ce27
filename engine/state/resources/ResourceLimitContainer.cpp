/*
 * Holds the storage caps and the running totals of crafted goods in three categories. A cap is the
 * capacity of the placed containers plus a base from `ShopContainerData::instance`, which must be
 * loaded before a cap is asked for. Totals exist for crafted goods alone; for materials and
 * currencies the caller passes in the record whose count is tested. The totals are saved
 * separately from the item records, so whoever changes a crafted record must report the same
 * change through `AddAmountCrafted` or `RemoveAmountCrafted`.
 */
#include "engine/state/resources/ResourceLimitContainer.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/resources/ResourceRecord.h"

namespace Velmor {
namespace {

using Limits = ResourceLimitContainer;

// Marked as not returning so that a switch in an int function may end with this call and no return
// value.
[[noreturn]] void ThrowUnsupported(FurnitureType type) {
    throw ArgumentException(Format("Unsupported Container Type {0}!", type));
}

// Returns a pointer to the member rather than its value, so that reading a total and changing it
// use the same mapping. A category without a total throws.
int Limits::* TotalOf(CraftCategory category) {
    switch (category) {
        case CraftCategory::Alchemy: return &Limits::alchemyCurrentAmount;
        case CraftCategory::Arcana: return &Limits::arcaneCurrentAmount;
        case CraftCategory::Jewelry: return &Limits::trinketCurrentAmount;
        default: throw ArgumentException(Format("CraftCategory {0} is not a valid", category));
    }
}

// Gives just the start of the message; `CountedCategory` appends the resource. The last text is
// reached, for example, by a crafted good with several sub types.
std::string WhyNotCounted(const Resource& resource) {
    const bool plainGood = resource.type == ResourceType::CraftedItem && resource.subType == ResourceSubType::None;
    if (plainGood || resource.type == ResourceType::Currency || resource.type == ResourceType::Unknown) {
        return Format("{0} resource was added to item container ", resource.type);
    }
    if (resource.type == ResourceType::Material) {
        return Format("{0} can not be added to item container ", resource.type);
    }
    return "Unexpected Resource Type was added to crafted item container ";
}

/// Only a crafted good of exactly one kind is counted.
CraftCategory CountedCategory(const Resource& resource) {
    // The sub type is a set of bit flags. No flag (0) and two flags (binary 0110) both fail; a
    // single one (0100) passes.
    const bool oneKind = std::has_single_bit(static_cast<unsigned>(resource.subType));
    if (resource.type != ResourceType::CraftedItem || !oneKind || resource.GetCategory() == CraftCategory::NONE) {
        throw ArgumentException(WhyNotCounted(resource) + resource.ToString());
    }
    return resource.GetCategory();
}

// Takes a signed 64-bit change, so one function serves adding and removing and the sum cannot
// overflow before it is narrowed. No cap is tested here: `Inventory::AddResource` trims the amount
// beforehand.
void ChangeTotal(Limits& limits, const Resource& resource, int64_t change) {
    limits.IsDirty = true;
    int& total = limits.*TotalOf(CountedCategory(resource));
    total = ToInt(total + change);
}

} // namespace

void ResourceLimitContainer::Describe(Type<ResourceLimitContainer>& type) {
    type.Field("alchemyContainerAmount", &Limits::alchemyContainerAmount)
        .Field("alchemyCurrentAmount", &Limits::alchemyCurrentAmount)
        .Field("arcaneContainerAmount", &Limits::arcaneContainerAmount)
        .Field("arcaneCurrentAmount", &Limits::arcaneCurrentAmount)
        .Field("trinketContainerAmount", &Limits::trinketContainerAmount)
        .Field("trinketCurrentAmount", &Limits::trinketCurrentAmount)
        .Field("materialContainerAmount", &Limits::materialContainerAmount);
}

// As with the other caps, the sum saturates: 30 from containers and a base of 20 give 50, while a
// container amount near INT_MAX stops there instead of turning negative.
int ResourceLimitContainer::AlchemyMaxAmount() const {
    return SaturatingAdd(alchemyContainerAmount, ShopContainerData::instance->AlchemyBaseCapacity);
}

int ResourceLimitContainer::ArcaneMaxAmount() const {
    return SaturatingAdd(arcaneContainerAmount, ShopContainerData::instance->ArcanaBaseCapacity);
}

int ResourceLimitContainer::TrinketMaxAmount() const {
    return SaturatingAdd(trinketContainerAmount, ShopContainerData::instance->TrinketBaseCapacity);
}

// Applies to each material separately, since it is compared with the count of a single record and
// not with a sum over all materials.
int ResourceLimitContainer::MaterialMaxAmount() const {
    return SaturatingAdd(materialContainerAmount, ShopContainerData::instance->MaterialBaseCapacity);
}

// The alliance is read for silver alone, so other resources can be asked about without one.
// Silver's cap comes entirely from the current Bank upgrade; other currencies get INT_MAX, which
// amounts to no cap.
int ResourceLimitContainer::GetMaxAmount(Ptr<const Resource> resource, Ptr<const Alliance> alliance) const {
    switch (resource->type) {
        case ResourceType::Material: return MaterialMaxAmount();
        case ResourceType::CraftedItem: return GetMaxAmount(resource->CraftingCategory());
        case ResourceType::Currency:
            return resource->Name == ResourceNames::Silver
                       ? alliance->CurrentUpgrade(InvestmentBuildingType::Bank).ExtraGoldCapacity
                       : INT_MAX;
        default: throw InvalidOperationException("Can't get max stored amount for resource " + resource->Name);
    }
}

int ResourceLimitContainer::GetMaxAmount(CraftCategory craftingCategory) const {
    switch (craftingCategory) {
        case CraftCategory::Alchemy: return AlchemyMaxAmount();
        case CraftCategory::Arcana: return ArcaneMaxAmount();
        case CraftCategory::Jewelry: return TrinketMaxAmount();
        default:
            throw InvalidOperationException(
                Format("Can't get max stored amount for craftingCategory {0}", craftingCategory));
    }
}

// Sets the containers' share, not the final cap: a value of 30 with a base of 20 makes the cap 50.
// Lowering it removes no goods, so a store can end up above its cap.
void ResourceLimitContainer::SetMaxAmount(FurnitureType resourceType, int value) {
    IsDirty = true;
    switch (resourceType) {
        case FurnitureType::ContainerArcana: arcaneContainerAmount = value; break;
        case FurnitureType::ContainerAlchemy: alchemyContainerAmount = value; break;
        case FurnitureType::ContainerTrinket: trinketContainerAmount = value; break;
        case FurnitureType::ContainerMaterial: materialContainerAmount = value; break;
        default: ThrowUnsupported(resourceType);
    }
}

int ResourceLimitContainer::GetCurrentAmountCrafted(Ptr<const Resource> resource) const {
    return GetCurrentAmountCrafted(resource->CraftingCategory());
}

int ResourceLimitContainer::GetCurrentAmountCrafted(CraftCategory craftingCategory) const {
    return this->*TotalOf(craftingCategory);
}

// A material container throws, because materials have no shared total to report.
int ResourceLimitContainer::GetCurrentAmountCrafted(FurnitureType containerType) const {
    switch (containerType) {
        case FurnitureType::ContainerArcana: return arcaneCurrentAmount;
        case FurnitureType::ContainerAlchemy: return alchemyCurrentAmount;
        case FurnitureType::ContainerTrinket: return trinketCurrentAmount;
        default: ThrowUnsupported(containerType);
    }
}

void ResourceLimitContainer::AddAmountCrafted(const ResourceAmount& resourceCost) {
    ChangeTotal(*this, *resourceCost.resource, resourceCost.amount);
}

void ResourceLimitContainer::RemoveAmountCrafted(const ResourceAmount& resourceCost) {
    // Widened before the sign changes, since negating the lowest int would overflow.
    ChangeTotal(*this, *resourceCost.resource, -int64_t{resourceCost.amount});
}

// Negative when the store is above its cap: a cap of 50 with 60 stored gives -10. Callers should
// therefore test for more than 0, as `Inventory::CanAddResource` does.
int ResourceLimitContainer::SpaceLeftCrafted(Ptr<const Resource> resource) const {
    const CraftCategory category = resource->CraftingCategory();
    // Checked first so that the error names the resource; the lookups below would mention the
    // category alone.
    if (category == CraftCategory::NONE) {
        throw ArgumentException("Resource " + resource->Name + " is not a crafted item");
    }
    return ToInt(int64_t{GetMaxAmount(category)} - GetCurrentAmountCrafted(category));
}

bool ResourceLimitContainer::CanAddAmountCrafted(const ResourceAmount& resourceCost) const {
    return CanAddAmountCrafted(resourceCost.resource, resourceCost.amount);
}

// Throws, rather than answering false, for a resource that is not counted at all. With a cap of 50
// and a total of 45, adding 5 passes and 6 fails. A negative amount is tested too: -45 passes and
// -46 fails.
bool ResourceLimitContainer::CanAddAmountCrafted(Ptr<const Resource> resource, int amount) const {
    const CraftCategory category = CountedCategory(*resource);
    const int64_t total = int64_t{GetCurrentAmountCrafted(category)} + amount;
    return total >= 0 && total <= GetMaxAmount(category);
}

int ResourceLimitContainer::SpaceLeftMaterial(const ResourceRecord& record) const {
    return ToInt(int64_t{MaterialMaxAmount()} - record.GetAmount());
}

// Above the cap the space is negative, so even an amount of 0 is refused.
bool ResourceLimitContainer::CanAddAmountMaterial(const ResourceAmount& resourceCost,
                                                  const ResourceRecord& record) const {
    return SpaceLeftMaterial(record) >= resourceCost.amount;
}

// No limit enters into this; the material's own record must simply hold enough.
bool ResourceLimitContainer::CanRemoveAmountMaterial(const ResourceAmount& resourceCost,
                                                     const ResourceRecord& record) const {
    return record.GetAmount() >= resourceCost.amount;
}

// Added in 64 bits, so a currency whose cap is INT_MAX is refused once the sum would pass that
// value, instead of wrapping to a negative number that would seem to fit.
bool ResourceLimitContainer::CanAddCurrency(const ResourceAmount& resourceCost, const ResourceRecord& record,
                                            Ptr<const Alliance> alliance) const {
    return GetMaxAmount(resourceCost.resource, alliance) >= int64_t{record.GetAmount()} + resourceCost.amount;
}

void MaterialLimit::Describe(Type<MaterialLimit>& type) {
    type.Field("maxAmount", &MaterialLimit::maxAmount);
}

} // namespace Velmor
