#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/format/Mention.h"
#include "engine/data/resources/CraftRecipe.h"

namespace Velmor {

using CraftRecipeCostScriptable = ResourceAmountScriptable;

class CraftRecipeScriptable final : public ScriptableOf<CraftRecipe, CraftRecipeScriptable> {
public:
    static void Describe(Type<CraftRecipeScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Ptr<const ResourceScriptable> m_resourceCrafted;
    std::vector<CraftRecipeCostScriptable> m_craftRecipeCosts;
    /// The window that tells of the new recipe is not queued by itself.
    bool m_onlyShowRecipeUnlockManually = false;

private:
    void ListDefaults(DefaultValues& defaults) const override;
    void OnAllRead() override;

    /// "IncreaseSellValue 0.1", "DecreaseCost 1 iron" or "UnlockRecipe elixir".
    std::vector<Mention> m_boosts;
};

/// Goods of one recipe, as content writes them: "elixir 2", or "elixir 2 Rare".
struct CraftedItemAmountScriptable {
    /// None without a recipe.
    std::optional<CraftedItemAmount> CreateCraftedItemCost() const;

    int m_amount = 0;
    ItemQuality m_quality = ItemQuality::None;
    Ptr<const CraftRecipeScriptable> m_originalRecipe;
};

template <>
struct Codec<CraftedItemAmountScriptable> {
    static bool IsNull(const CraftedItemAmountScriptable& value) { return !value.m_originalRecipe; }
    static void Write(Writer& writer, const CraftedItemAmountScriptable& value);
    static void Read(Reader& reader, Node node, CraftedItemAmountScriptable& value);
};
template <>
struct Codec<std::vector<CraftedItemAmountScriptable>> : CommaListCodec<CraftedItemAmountScriptable> {};

} // namespace Velmor
