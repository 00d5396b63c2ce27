#pragma once

#include "core/serial/Codec.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

class CraftRecipe;

/// A resource and a count: every cost, reward, order and ingredient. It is a plain value. The three classes below add
/// no members and only set `kind`, so a ResourceAmount holds any of them whole.
struct ResourceAmount {
    /// The class that made the amount. A crafted good in a `Plain` amount has no quality and is capped by its own
    /// count, not by its category's.
    enum class Kind { Plain, Currency, Material, CraftedItem };

    ResourceAmount() = default;
    ResourceAmount(Ptr<const Resource> ofResource, int count) : resource(ofResource), amount(count) {}

    ResourceAmount Copy() const { return *this; }
    /// The same resource, kind, quality and recipe in another number.
    ResourceAmount WithAmount(int count) const;
    bool IsCraftedItemAmount() const { return kind == Kind::CraftedItem; }

    /// Whether someone who holds that much of that resource can pay this cost.
    bool CanAfford(Ptr<const Resource> heldResource, int heldAmount) const;

    /// "id,amount", and "id,amount,quality" for a CraftedItemAmount.
    std::string ToString() const;

    bool operator==(const ResourceAmount&) const = default;

    Ptr<const Resource> resource;
    int amount = 0;
    /// `None` stands for no particular quality, which the inventory reads as `Common`.
    ItemQuality quality = ItemQuality::None;
    /// The recipe that made the goods, where known. It is not saved.
    Ptr<const CraftRecipe> originalRecipe;
    Kind kind = Kind::Plain;
};

struct CurrencyAmount : ResourceAmount {
    CurrencyAmount() { kind = Kind::Currency; }
    CurrencyAmount(Ptr<const Resource> ofResource, int count) : ResourceAmount(ofResource, count) {
        kind = Kind::Currency;
    }
};

struct MaterialAmount : ResourceAmount {
    MaterialAmount(Ptr<const Resource> ofResource, int count) : ResourceAmount(ofResource, count) {
        kind = Kind::Material;
    }
};

struct CraftedItemAmount : ResourceAmount {
    CraftedItemAmount() { kind = Kind::CraftedItem; }
    CraftedItemAmount(Ptr<const Resource> ofResource, int count, ItemQuality itemQuality = ItemQuality::None,
                      Ptr<const CraftRecipe> recipe = nullptr);
    /// Throws an InvalidCastException for an amount of another kind.
    explicit CraftedItemAmount(const ResourceAmount& crafted);

    CraftedItemAmount ShallowClone() const { return *this; }
    CraftedItemAmount Copy() const { return *this; }
};

/// An amount is one short text, and reads back as the kind that its resource calls for. Authored content may name the
/// resource and the quality: "silver,250", "healingpotion,1,Rare". An amount without a resource counts as null.
struct ResourceAmountConverter {
    using Held = Ptr<const Resource>;

    static bool IsNull(const ResourceAmount& value) { return !value.resource; }
    static void Write(Writer& writer, const ResourceAmount& value);
    static void Read(Reader& reader, Node node, ResourceAmount& value);
    /// As `Read`, but a resource that this build does not know reads as the placeholder that carries its Id, in an
    /// amount of no kind, which is written back as it came: for the records of a save that keep what they do not know.
    static void ReadKeepingUnknown(Reader& reader, Node node, ResourceAmount& value);
};

/// Insists on the quality.
struct CraftedItemCostConverter : ResourceAmountConverter {
    static void Read(Reader& reader, Node node, CraftedItemAmount& value);
};

template <std::derived_from<ResourceAmount> V>
struct Codec<V> : ResourceAmountConverter {};

template <>
struct Codec<CraftedItemAmount> : CraftedItemCostConverter {};

} // namespace Velmor
