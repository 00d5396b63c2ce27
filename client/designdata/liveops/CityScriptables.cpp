/*
 * Converts the city's buildings, their levels and the batch orders of each level into engine data.
 * A building's levels are read straight into its design object, but the batch orders wait in the
 * asset until MapScriptableReferencesToBaseData joins the two lists by index. That join needs
 * exactly one setup fewer than there are levels; otherwise it logs the mismatch and leaves the
 * levels as they were read.
 */
#include "client/designdata/liveops/CityScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"

namespace Velmor {

// Lets a level be written as the bare list of its groups, without an object around it, since
// "groups" is its only field.
template <>
struct Codec<BatchOrderPerLevel> : ShorthandCodec<BatchOrderPerLevel> {};

void AllianceBigOrderScriptable::Describe(Type<AllianceBigOrderScriptable>& type) {
    type.Base<BaseDataScriptable>().OptionalField("recipe", &AllianceBigOrderScriptable::m_specifikRecipe);
}

void AllianceBigOrderScriptable::MapScriptableReferencesToBaseData() {
    // Without a recipe the design object keeps the subcategory and tiers it was read with. With
    // one, the recipe alone decides: the subcategory becomes None, the maximum tier 0, and
    // craftTier is linked to the recipe.
    if (m_specifikRecipe) {
        m_baseData->craftSubcategory = ResourceSubType::None;
        Link(m_baseData->craftTier, m_specifikRecipe);
        m_baseData->maxCraftTier = 0;
    }
}

void BatchOrdersDataScriptable::Describe(Type<BatchOrdersDataScriptable>& type) {
    type.Field("orders", &BatchOrdersDataScriptable::m_amountOrdersToCreate)
        .Field("tokensPerOrder", &BatchOrdersDataScriptable::m_tokensPerOrder)
        .Field("quality", &BatchOrdersDataScriptable::m_itemQuality)
        .Field("goods", &BatchOrdersDataScriptable::m_bigOrderDefiners)
        .Field("cashOrders", &BatchOrdersDataScriptable::m_cashOrders)
        .Field("cashPerOrder", &BatchOrdersDataScriptable::m_cashPerOrder)
        .Field("persistOrders", &BatchOrdersDataScriptable::m_persistOrders)
        .AfterRead([](BatchOrdersDataScriptable& orders) {
            // Runs once the whole record is read, so the order of the keys in the file does not
            // matter. A quality or goods given beside cashOrders are dropped without an error.
            if (orders.m_cashOrders) {
                orders.m_itemQuality = ItemQuality::None;
                orders.m_bigOrderDefiners.clear();
            }
        });
}

BatchOrdersData BatchOrdersDataScriptable::AsBaseData() const {
    BatchOrdersData orders;
    orders.amountOrdersToCreate = m_amountOrdersToCreate;
    orders.tokensPerOrder = m_tokensPerOrder;
    orders.itemQuality = m_itemQuality;
    orders.cashOrders = m_cashOrders;
    orders.cashPerOrder = m_cashPerOrder;
    orders.persistOrders = m_persistOrders;
    LinkEvery(orders.bigOrderDefiners, m_bigOrderDefiners);
    return orders;
}

void BatchOrderPerLevel::Describe(Type<BatchOrderPerLevel>& type) {
    type.Field("groups", &BatchOrderPerLevel::m_batchOrderSubGroups);
}

void InvestmentLevelsScriptable::Describe(Type<InvestmentLevelsScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Property(
            "levels", [](const InvestmentLevelsScriptable& asset) { return asset.m_baseData->Levels; },
            [](InvestmentLevelsScriptable& asset, std::vector<InvestmentLevel> levels) {
                // The levels have no copy in the asset; this setter moves them into the design
                // object, where the mapping below completes them.
                asset.m_baseData->Levels = std::move(levels);
            })
        .Field("batchOrders", &InvestmentLevelsScriptable::m_batchOrdersPerLevel)
        .Field("tutorialMaxLevelCap", &InvestmentLevelsScriptable::m_tutorialMaxLevelCap)
        .OptionalField("sprite", &InvestmentLevelsScriptable::m_buildingIconRef);
}

void InvestmentLevelsScriptable::MapScriptableReferencesToBaseData() {
    // Id and name come first so that they are set even when the lists do not match, and so that
    // the logged message carries the right Id.
    m_baseData->Id = static_cast<int>(m_baseData->BuildingType);
    m_baseData->Name = EnumName(m_baseData->BuildingType);
    std::vector<InvestmentLevel>& levels = m_baseData->Levels;
    // Five levels need four setups, for instance. After a mismatch neither the level numbers nor
    // the order groups are filled in.
    if (levels.size() != m_batchOrdersPerLevel.size() + 1) {
        ReportMismatch();
        return;
    }
    for (int i = 0; i < CountOf(levels); ++i) {
        levels[i].Level = i;
        // False for the last level alone: of five levels, indices 0 to 3 receive groups and index
        // 4 gets only its number.
        if (HasIndex(m_batchOrdersPerLevel, i)) {
            levels[i].BatchOrderSubGroups =
                Select(m_batchOrdersPerLevel[i].m_batchOrderSubGroups, &BatchOrdersDataScriptable::AsBaseData);
        }
    }
}

void InvestmentLevelsScriptable::ListDefaults(DefaultValues& defaults) const {
    // An asset named after its building can leave the type out, and the mapping then derives Id
    // and name from it.
    defaults["buildingType"] = Name();
}

void InvestmentLevelsScriptable::ReportMismatch() const {
    const int levels = CountOf(m_baseData->Levels);
    const int setups = CountOf(m_batchOrdersPerLevel);
    // The first number is how many setups are lacking: 5 levels with 3 setups give 5 - 1 - 3 = +1,
    // and 6 setups give -2, two too many.
    LogError(Format(
        "Missmatch batchorder/levels (batchOrder{0:+}) [id: {1}] [filename: {2}] - levels: {3} batchorderSetups: {4}",
        levels - 1 - setups, m_baseData->Id, Name(), levels, setups));
}

} // namespace Velmor
