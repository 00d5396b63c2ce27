/*
 * Turns resource amounts that content writes as text into the cost objects the engine works with,
 * and checks them against the current player's inventory. The codec reads "silver 50" into an
 * asset and a number. The Create methods share one template that gives an empty optional when no
 * resource is set, so code here that unwraps a cost first makes sure there is a resource.
 */
#include "client/designdata/ResourceScriptable.h"

#include "client/designdata/format/Fields.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {
namespace {

template <class Cost>
std::optional<Cost> CostOf(const ResourceAmountScriptable& amount) {
    return amount.m_resource ? std::optional(Cost(amount.m_resource->m_baseData, amount.m_amount)) : std::nullopt;
}

} // namespace

void ResourceScriptable::Describe(Type<ResourceScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("sprite", &ResourceScriptable::m_spriteRef)
        .Field("hideInInventoryMenu", &ResourceScriptable::m_hideInInventoryMenu)
        .Field("recipeBoxTier", &ResourceScriptable::m_recipeBoxTier);
}

void ResourceScriptable::ListDefaults(DefaultValues& defaults) const {
    defaults["sprite"] = Name();
}

std::optional<ResourceAmount> ResourceAmountScriptable::CreateCost() const {
    return CostOf<ResourceAmount>(*this);
}

std::optional<CurrencyAmount> ResourceAmountScriptable::CreateCurrencyCost() const {
    return CostOf<CurrencyAmount>(*this);
}

std::optional<CraftedItemAmount> ResourceAmountScriptable::CreateCraftedItemCost() const {
    return CostOf<CraftedItemAmount>(*this);
}

bool ResourceAmountScriptable::CanAffordResourceAmount() const {
    // The unwrapping with value() can't throw, because an amount without a resource takes the
    // Unknown case below, counts as affordable and never reaches canPay.
    const auto canPay = [](const auto& cost) {
        return ResourceSaveData::Instance().inventory->CanRemoveResource(cost.value());
    };
    switch (m_resource ? m_resource->m_baseData->type : ResourceType::Unknown) {
        case ResourceType::Currency: return canPay(CreateCurrencyCost());
        case ResourceType::CraftedItem: return canPay(CreateCraftedItemCost());
        case ResourceType::Material: return canPay(CreateCost());
        default: return true;
    }
}

std::vector<ResourceAmount> CreateCosts(const std::vector<ResourceAmountScriptable>& amounts) {
    // The filter has to come first, since value() throws on an empty cost. Of three amounts with
    // one lacking a resource, two costs come back, so indexes need not match the input.
    return Select(Where(amounts, &ResourceAmountScriptable::m_resource),
                  [](const ResourceAmountScriptable& amount) { return amount.CreateCost().value(); });
}

void Codec<ResourceAmountScriptable>::Write(Writer& writer, const ResourceAmountScriptable& value) {
    writer.String(Format("{0} {1}", value.m_resource, value.m_amount));
}

void Codec<ResourceAmountScriptable>::Read(Reader&, Node node, ResourceAmountScriptable& value) {
    const std::vector<std::string_view> words = Words(node.AsString());
    // "silver 50" gives two words and passes; "silver" alone gives one and is refused before
    // words[1] is read.
    if (words.size() != 2) {
        node.Fail(Format("An amount is written as \"silver 50\", not as \"{0}\"", node.AsString()));
    }
    value = {GetAsset<ResourceScriptable>(words[0]), Parse<int>(words[1])};
}

} // namespace Velmor
