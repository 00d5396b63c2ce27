/*
 * Carries the state of one city building together with the response status. The inherited
 * constructors allow an answer with a status and no building data, in which case the fields below
 * keep their initial values.
 */
#pragma once

#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

/// A city building after an investment. The client does not ask for it.
struct InvestmentResponse final : BaseResponse {
    static void Describe(Type<InvestmentResponse>& type);

    using BaseResponse::BaseResponse;
    InvestmentResponse(ResponseStatus status, InvestmentBuildingType buildingType, int totalInvestmentPoints,
                       int currentLevel, int currentGold, int currentGems)
        : BaseResponse(status),
          BuildingType(buildingType),
          TotalInvestmentPoints(totalInvestmentPoints),
          CurrentLevel(currentLevel),
          CurrentGold(currentGold),
          CurrentGems(currentGems) {}

    // None marks an answer in which no building was set, so zeros beside it are not real totals.
    InvestmentBuildingType BuildingType = InvestmentBuildingType::None;
    int TotalInvestmentPoints = 0;
    int CurrentLevel = 0;
    int CurrentGold = 0;
    int CurrentGems = 0;
};

} // namespace Velmor
