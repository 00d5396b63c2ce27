/*
 * Reads craft recipes, their boosts and amounts of crafted goods from short texts, and links them
 * to engine records. A recipe's resource and costs are mapped from its members, while its boosts
 * stay as unresolved mentions until OnAllRead. Goods name their recipe, an amount and perhaps a
 * quality, and CreateCraftedItemCost turns them into an engine amount on demand.
 */
#include "client/designdata/shop/CraftRecipeScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {
namespace {

// The first word picks the boost type, and the type decides how the others are read. "DecreaseCost
// 1 iron" gives the value 1 and a link to the resource iron, while "UnlockRecipe elixir" gives
// only a link. An empty text gives the type NONE.
CraftBoost ParseBoost(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    // The count includes the type word. Each branch calls this before it reads words[1] or
    // words[2], which would otherwise run past the end.
    const auto expect = [&](size_t count, std::string_view form) {
        if (words.size() != count) {
            throw FormatException(Format("The boost \"{0}\" should be written as \"{1}\"", text, form));
        }
    };
    CraftBoost boost;
    boost.boostType = words.empty() ? CraftBoostType::NONE : Codec<CraftBoostType>::FromKey(words.front());
    if (boost.boostType == CraftBoostType::UnlockRecipe) {
        expect(2, "UnlockRecipe recipe");
        Link(boost.boostIdentifier, GetAsset<CraftRecipeScriptable>(words[1]));
    } else if (boost.boostType == CraftBoostType::DecreaseCost) {
        expect(3, "DecreaseCost amount ingredient");
        boost.boostValue = Parse<float>(words[1]);
        Link(boost.boostIdentifier, GetAsset<ResourceScriptable>(words[2]));
    } else if (boost.boostType != CraftBoostType::NONE) {
        expect(2, "Type value");
        boost.boostValue = Parse<float>(words[1]);
    }
    return boost;
}

} // namespace

void CraftRecipeScriptable::Describe(Type<CraftRecipeScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("craftedResource", &CraftRecipeScriptable::m_resourceCrafted)
        .Field("costs", &CraftRecipeScriptable::m_craftRecipeCosts)
        .Field("boosts", &CraftRecipeScriptable::m_boosts)
        .Field("onlyShowRecipeUnlockManually", &CraftRecipeScriptable::m_onlyShowRecipeUnlockManually);
}

void CraftRecipeScriptable::MapScriptableReferencesToBaseData() {
    const auto reportMissing = [this](std::string_view field) {
        LogError(Format("Missing BaseDataScriptable in CraftRecipeScriptable - {0} - {1}", Name(), field));
    };
    // A missing resource or an empty cost list is logged under the recipe's name, and mapping goes
    // on, so one report can name both.
    Link(m_baseData->craftedResource, m_resourceCrafted);
    if (!m_resourceCrafted) {
        reportMissing("m_resourceCrafted");
    }
    m_baseData->craftRecipeCosts = CreateCosts(m_craftRecipeCosts);
    if (m_baseData->craftRecipeCosts.empty()) {
        reportMissing("m_craftRecipeCosts");
    }
}

void CraftRecipeScriptable::ListDefaults(DefaultValues& defaults) const {
    // A recipe usually shares its name with what it makes: the recipe elixir has the resource
    // elixir as its default.
    defaults["craftedResource"] = Name();
}

void CraftRecipeScriptable::OnAllRead() {
    // Boosts can name other recipes and resources, so ParseBoost waits until all assets are read.
    // The results are appended to the record's list, so a second call would add them again.
    Append(m_baseData->craftBoosts, Select(m_boosts, [](const Mention& boost) { return boost.Resolve(ParseBoost); }));
}

std::optional<CraftedItemAmount> CraftedItemAmountScriptable::CreateCraftedItemCost() const {
    if (!m_originalRecipe) {
        return std::nullopt;
    }
    // From the asset, because the recipe may be initialised after the one who asks.
    Ptr<const Resource> crafted;
    Link(crafted, m_originalRecipe->m_resourceCrafted);
    return CraftedItemAmount(crafted, m_amount, m_quality, m_originalRecipe->m_baseData);
}

void Codec<CraftedItemAmountScriptable>::Write(Writer& writer, const CraftedItemAmountScriptable& value) {
    writer.String(Format("{0} {1} {2}", value.m_originalRecipe, value.m_amount, value.m_quality));
}

void Codec<CraftedItemAmountScriptable>::Read(Reader&, Node node, CraftedItemAmountScriptable& value) {
    const std::vector<std::string_view> words = Words(node.AsString());
    // The count is checked before words[1] is read. "elixir 2 Rare" gives the amount 2 and the
    // quality Rare, and "elixir 2" sets the quality to None, whatever the value held before.
    if (words.size() < 2 || words.size() > 3) {
        node.Fail(Format("Goods are written as \"elixir 2\" or \"elixir 2 Rare\", not as \"{0}\"", node.AsString()));
    }
    value.m_originalRecipe = GetAsset<CraftRecipeScriptable>(words[0]);
    value.m_amount = Parse<int>(words[1]);
    value.m_quality = words.size() == 3 ? Codec<ItemQuality>::FromKey(words[2]) : ItemQuality::None;
}

} // namespace Velmor
