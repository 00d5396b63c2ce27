#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/resources/Resource.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

/// A currency, a material or a crafted good, with its icon.
class ResourceScriptable final : public ScriptableOf<Resource, ResourceScriptable> {
public:
    static void Describe(Type<ResourceScriptable>& type);

    SpriteReference GetAssetReferenceSprite() const override { return m_spriteRef; }

    SpriteReference m_spriteRef;
    bool m_hideInInventoryMenu = false;
    int m_recipeBoxTier = 0;

private:
    void ListDefaults(DefaultValues& defaults) const override;
};

/// An amount as content writes it: "silver 50". Without a resource it creates no cost.
struct ResourceAmountScriptable {
    std::optional<ResourceAmount> CreateCost() const;
    std::optional<CurrencyAmount> CreateCurrencyCost() const;
    /// Of no particular quality.
    std::optional<CraftedItemAmount> CreateCraftedItemCost() const;
    /// Whether the current player has that much.
    bool CanAffordResourceAmount() const;

    Ptr<const ResourceScriptable> m_resource;
    int m_amount = 0;
};

/// The costs of those that have a resource.
std::vector<ResourceAmount> CreateCosts(const std::vector<ResourceAmountScriptable>& amounts);

template <>
struct Codec<ResourceAmountScriptable> {
    static bool IsNull(const ResourceAmountScriptable& value) { return !value.m_resource; }
    static void Write(Writer& writer, const ResourceAmountScriptable& value);
    static void Read(Reader& reader, Node node, ResourceAmountScriptable& value);
};
template <>
struct Codec<std::vector<ResourceAmountScriptable>> : CommaListCodec<ResourceAmountScriptable> {};

} // namespace Velmor
