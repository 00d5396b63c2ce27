/*
 * Converts amounts to and from their short text form. The read functions share `ReadAmount`, which
 * splits the text, parses the count and optional quality, resolves the resource and lets
 * `AsResourceCost` choose the kind. Writing goes through `ToString`, which uses numbers for both
 * resource and quality, while authored input may use names. The settings of the reader decide
 * which of these forms is expected.
 */
#include "engine/state/resources/ResourceAmount.h"

#include "core/Format.h"
#include "core/serial/Codecs.h"
#include "engine/data/resources/ResourceExtensions.h"

namespace Velmor {
namespace {

// A name resolver in the settings takes precedence. Without one, authored text is looked up by
// name unless it parses as a number, and everything else by Id.
Ptr<const Resource> ResourceIn(const Reader& reader, std::string_view part) {
    if (const auto& named = reader.Settings().named) {
        return Cast<Resource>(Ptr<const Object>(&named(typeid(Resource), Trim(part))));
    }
    if (reader.Settings().authored && !TryParse<int>(part)) {
        return Resource::instances[Trim(part)];
    }
    return Resource::instances[Parse<int>(part)];
}

ItemQuality QualityIn(std::string_view part, bool authored) {
    return authored ? Codec<ItemQuality>::FromKey(Trim(part)) : static_cast<ItemQuality>(Parse<int>(part));
}

/// Design files, whose names are resolved as they are read, may also write an amount as "silver 50".
std::vector<std::string_view> PartsOf(const Reader& reader, std::string_view text) {
    return reader.Settings().named && text.find(',') == text.npos ? Words(text) : Split(text, ',');
}

// `leastParts` is 2 where the quality may be missing and 3 where it is required. Position decides
// the meaning: resource, count, quality.
ResourceAmount ReadAmount(const Reader& reader, Node node, size_t leastParts, bool keepUnknown = false) {
    const std::vector<std::string_view> parts = PartsOf(reader, node.AsString());
    if (parts.size() < leastParts || parts.size() > 3) {
        throw ArgumentException(Format("can not parse string with {0} parameters into ResourceAmount", parts.size()));
    }
    const bool authored = reader.Settings().authored;
    const int amount = Parse<int>(parts[1]);
    const ItemQuality quality = parts.size() == 3 ? QualityIn(parts[2], authored) : ItemQuality::None;
    // Limited to data that refers to resources by number, because the parse below would fail on a
    // name.
    if (keepUnknown && !reader.Settings().named && !authored) {
        const int id = Parse<int>(parts[0]);
        if (!Resource::GetInstanceOrDefault(id)) {
            // Built by hand instead of through `AsResourceCost`, which derives the kind from a
            // resource that is not known here.
            ResourceAmount unknown(Resource::GetInstanceOrEmpty(id), amount);
            // A quality that came with it is written back with it.
            if (parts.size() == 3) {
                unknown.quality = quality;
                // `ToString` writes the third part just for this kind. Left `Plain`, "12,5,2"
                // would be written back as "12,5".
                unknown.kind = ResourceAmount::Kind::CraftedItem;
            }
            return unknown;
        }
    }
    const Ptr<const Resource> resource = ResourceIn(reader, parts[0]);
    return ResourceExtensions::AsResourceCost(resource, amount, quality);
}

} // namespace

ResourceAmount ResourceAmount::WithAmount(int count) const {
    ResourceAmount copy = *this;
    copy.amount = count;
    return copy;
}

// A missing resource on either side means no. Quality plays no part in the comparison.
bool ResourceAmount::CanAfford(Ptr<const Resource> heldResource, int heldAmount) const {
    return heldResource && resource && *heldResource == *resource && heldAmount >= amount;
}

// Needs a resource, since its Id is the first part; `IsNull` on the converter identifies amounts
// without one.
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

// Copies the whole amount, recipe included, and then checks its kind.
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

void ResourceAmountConverter::ReadKeepingUnknown(Reader& reader, Node node, ResourceAmount& value) {
    value = ReadAmount(reader, node, 2, true);
}

void CraftedItemCostConverter::Read(Reader& reader, Node node, CraftedItemAmount& value) {
    // Two checks apply: the text must have three parts, and the resource must yield a crafted
    // amount, or the conversion throws.
    value = CraftedItemAmount(ReadAmount(reader, node, 3));
}

} // namespace Velmor
