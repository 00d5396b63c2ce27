#pragma once

#include <vector>

#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class GridItemData;

struct GridItemAmount {
    static void Describe(Type<GridItemAmount>& type);

    Ptr<const GridItemData> gridItemData;
    int amount = 0;
};

/// Trust tokens for one character.
struct TokenAmount {
    static void Describe(Type<TokenAmount>& type);

    int trustCharId = 0;
    int amount = 0;
};

/// The gift in a mail or behind a redeem code.
struct RedeemCodeAmountData {
    static void Describe(Type<RedeemCodeAmountData>& type);

    /// Pairs each Id with the amount at its index.
    static RedeemCodeAmountData ConvertToRedeemCodeAmountData(const std::vector<int>& gridItemIds,
                                                              const std::vector<int>& gridItemCounts,
                                                              const std::vector<int>& resourceIds,
                                                              const std::vector<int>& resourceCounts,
                                                              const std::vector<int>& trustCharIds,
                                                              const std::vector<int>& tokenCounts);

    std::vector<GridItemAmount> gridItemAmounts;
    std::vector<ResourceAmount> resourceAmounts;
    std::vector<TokenAmount> tokenAmounts;
};

} // namespace Velmor
