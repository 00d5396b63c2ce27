/*
 * Registers the answer to a city investment with the type system: the base response first, then
 * the building, its points and level, and the gold and gems.
 */
#include "engine/protocol/responses/AllianceResponses.h"

#include "core/Type.h"

namespace Velmor {

void InvestmentResponse::Describe(Type<InvestmentResponse>& type) {
    type.Base<BaseResponse>()
        .Field("BuildingType", &InvestmentResponse::BuildingType)
        .Field("TotalInvestmentPoints", &InvestmentResponse::TotalInvestmentPoints)
        .Field("CurrentLevel", &InvestmentResponse::CurrentLevel)
        .Field("CurrentGold", &InvestmentResponse::CurrentGold)
        .Field("CurrentGems", &InvestmentResponse::CurrentGems);
}

} // namespace Velmor
