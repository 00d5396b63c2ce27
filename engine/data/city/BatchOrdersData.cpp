/*
 * Describes the groups of big orders in a batch and the definers that say which goods they may ask
 * for. A group points to shared definers, which are data with their own Id, while the group itself
 * is a plain record without a base.
 */
#include "engine/data/city/BatchOrdersData.h"

#include "core/Type.h"

namespace Velmor {

void AllianceBigOrderDefiner::Describe(Type<AllianceBigOrderDefiner>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.City")
        .Field("craftSubcategory", &AllianceBigOrderDefiner::craftSubcategory)
        .Field("craftTier", &AllianceBigOrderDefiner::craftTier)
        .Field("maxCraftTier", &AllianceBigOrderDefiner::maxCraftTier)
        .Field("minAmount", &AllianceBigOrderDefiner::minAmount)
        .Field("maxAmount", &AllianceBigOrderDefiner::maxAmount);
}

int AllianceBigOrderDefiner::CraftRecipeId() const {
    // The subcategory decides how craftTier is read. With None and a craftTier of 42 the recipe Id
    // is 42; with another subcategory 42 is a tier and the result is 0.
    return craftSubcategory == ResourceSubType::None ? craftTier : 0;
}

void BatchOrdersData::Describe(Type<BatchOrdersData>& type) {
    type.Field("amountOrdersToCreate", &BatchOrdersData::amountOrdersToCreate)
        .Field("tokensPerOrder", &BatchOrdersData::tokensPerOrder)
        .Field("itemQuality", &BatchOrdersData::itemQuality)
        .Field("cashOrders", &BatchOrdersData::cashOrders)
        .Field("cashPerOrder", &BatchOrdersData::cashPerOrder)
        .Field("persistOrders", &BatchOrdersData::persistOrders)
        .Field("bigOrderDefiners", &BatchOrdersData::bigOrderDefiners);
}

} // namespace Velmor
