#include "engine/state/resources/ResourceAmount.h"

#include "core/Format.h"
#include "core/serial/Codecs.h"
#include "engine/data/resources/ResourceExtensions.h"

namespace Velmor {
namespace {

Ptr<const Resource> ResourceIn(std::string_view part, bool authored) {
    if (authored && !TryParse<int>(part)) {
        return Resource::instances[Trim(part)];
    }
    return Resource::instances[Parse<int>(part)];
}

ItemQuality QualityIn(std::string_view part, bool authored) {
    return authored ? Codec<ItemQuality>::FromKey(Trim(part)) : static_cast<ItemQuality>(Parse<int>(part));
}

ResourceAmount ReadAmount(const Reader& reader, Node node, size_t leastParts) {
    const std::vector<std::string_view> parts = Split(node.AsString(), ',');
    if (parts.size() < leastParts || parts.size() > 3) {
        throw ArgumentException(Format("can not parse string with {0} parameters into ResourceAmount", parts.size()));
    }
    const bool authored = reader.Settings().authored;
    const Ptr<const Resource> resource = ResourceIn(parts[0], authored);
    const int amount = Parse<int>(parts[1]);
    const ItemQuality quality = parts.size() == 3 ? QualityIn(parts[2], authored) : ItemQuality::None;
    return ResourceExtensions::AsResourceCost(resource, amount, quality);
}

} // namespace

ResourceAmount ResourceAmount::WithAmount(int count) const {
    ResourceAmount copy = *this;
    copy.amount = count;
    return copy;
}

bool ResourceAmount::CanAfford(Ptr<const Resource> heldResource, int heldAmount) const {
    return heldResource && resource && *heldResource == *resource && heldAmount >= amount;
}

std::string ResourceAmount::ToString() const {
    return IsCraftedItemAmount() ? Format("{0},{1},{2}", resource->Id, amount, static_cast<int>(quality))
                                 : Format("{0},{1}", resource->Id, amount);
}

CraftedItemAmount::CraftedItemAmount(Ptr<const Resource> ofResource, int count, ItemQuality itemQuality,
                                     Ptr<const CraftRecipe> recipe)
    : ResourceAmount(ofResource, count) {
    quality = itemQuality;
    originalRecipe = recipe;
    kind = Kind::CraftedItem;
}

CraftedItemAmount::CraftedItemAmount(const ResourceAmount& crafted) : ResourceAmount(crafted) {
    if (!crafted.IsCraftedItemAmount()) {
        ThrowInvalidCast(typeid(ResourceAmount), typeid(CraftedItemAmount));
    }
}

void ResourceAmountConverter::Write(Writer& writer, const ResourceAmount& value) {
    writer.String(value.ToString());
}

void ResourceAmountConverter::Read(Reader& reader, Node node, ResourceAmount& value) {
    value = ReadAmount(reader, node, 2);
}

void CraftedItemCostConverter::Read(Reader& reader, Node node, CraftedItemAmount& value) {
    value = CraftedItemAmount(ReadAmount(reader, node, 3));
}

} // namespace Velmor
