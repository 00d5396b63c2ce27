#include "engine/data/liveops/RedeemCodeAmountData.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

void GridItemAmount::Describe(Type<GridItemAmount>& type) {
    type.Field("gridItemData", &GridItemAmount::gridItemData).Field("amount", &GridItemAmount::amount);
}

void TokenAmount::Describe(Type<TokenAmount>& type) {
    type.Field("trustCharId", &TokenAmount::trustCharId).LeftToCode().Field("amount", &TokenAmount::amount);
}

void RedeemCodeAmountData::Describe(Type<RedeemCodeAmountData>& type) {
    type.Field("gridItemAmounts", &RedeemCodeAmountData::gridItemAmounts)
        .Field("resourceAmounts", &RedeemCodeAmountData::resourceAmounts)
        .Field("tokenAmounts", &RedeemCodeAmountData::tokenAmounts);
}

RedeemCodeAmountData RedeemCodeAmountData::ConvertToRedeemCodeAmountData(
    const std::vector<int>& gridItemIds, const std::vector<int>& gridItemCounts, const std::vector<int>& resourceIds,
    const std::vector<int>& resourceCounts, const std::vector<int>& trustCharIds, const std::vector<int>& tokenCounts) {
    RedeemCodeAmountData gift;
    for (size_t i = 0; i < gridItemIds.size(); ++i) {
        gift.gridItemAmounts.push_back({GridItemData::GetInstance(gridItemIds[i]), gridItemCounts.at(i)});
    }
    for (size_t i = 0; i < resourceIds.size(); ++i) {
        gift.resourceAmounts.emplace_back(Resource::GetInstance(resourceIds[i]), resourceCounts.at(i));
    }
    for (size_t i = 0; i < trustCharIds.size(); ++i) {
        gift.tokenAmounts.push_back({trustCharIds[i], tokenCounts.at(i)});
    }
    return gift;
}

} // namespace Velmor
