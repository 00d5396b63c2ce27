#include "engine/data/liveops/RedeemCodeAmountData.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {
namespace {

/// A gift's resources, in the same form as any list of amounts. The player's save keeps a gift of a resource that this
/// build does not know as it came, as it keeps an item of a design that it does not know, so that its letter can be
/// set aside and the rest of the save read; anywhere else such a gift is an error.
struct GiftResources {
    std::vector<ResourceAmount> amounts;
};

} // namespace

template <>
struct Codec<GiftResources> {
    using Held = ResourceAmount;

    static void Write(Writer& writer, const GiftResources& gift) {
        Codec<std::vector<ResourceAmount>>::Write(writer, gift.amounts);
    }
    static void Read(Reader& reader, Node node, GiftResources& gift) {
        if (!reader.Settings().sharedById) {
            reader.Read(node, gift.amounts);
            return;
        }
        gift.amounts.clear();
        for (const Node element : node) {
            ResourceAmount& amount = gift.amounts.emplace_back();
            try {
                if (!element.IsNull()) {
                    ResourceAmountConverter::ReadKeepingUnknown(reader, element, amount);
                }
            } catch (...) {
                reader.RethrowAt(element);
            }
        }
    }
};

void GridItemAmount::Describe(Type<GridItemAmount>& type) {
    type.Field("gridItemData", &GridItemAmount::gridItemData).Field("amount", &GridItemAmount::amount);
}

void TokenAmount::Describe(Type<TokenAmount>& type) {
    type.Field("trustCharId", &TokenAmount::trustCharId).LeftToCode().Field("amount", &TokenAmount::amount);
}

void RedeemCodeAmountData::Describe(Type<RedeemCodeAmountData>& type) {
    type.Field("gridItemAmounts", &RedeemCodeAmountData::gridItemAmounts)
        .Property(
            "resourceAmounts", [](const RedeemCodeAmountData& gift) { return GiftResources{gift.resourceAmounts}; },
            [](RedeemCodeAmountData& gift, GiftResources resources) {
                gift.resourceAmounts = std::move(resources.amounts);
            })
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
