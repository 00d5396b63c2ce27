#pragma once

#include <optional>
#include <string>

#include "engine/data/board/grid/Point.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

class AdReward;

/// An ad that was watched: its reward, where it was offered, and the id or board position that it applies to.
struct RedeemAdValidationData final : BaseValidationData {
    static void Describe(Type<RedeemAdValidationData>& type);

    RedeemAdValidationData() = default;
    RedeemAdValidationData(int adRewardId, std::string targetPlacement, int genericIdentifier,
                           std::optional<Point> genericPoint = std::nullopt)
        : AdRewardId(adRewardId),
          TargetPlacement(std::move(targetPlacement)),
          GenericIdentifier(genericIdentifier),
          GenericPoint(genericPoint) {}

    int AdRewardId = 0;
    std::string TargetPlacement;
    int GenericIdentifier = 0;
    std::optional<Point> GenericPoint;
};

/// Shortens a board item's timer for an ad. The client does not send it.
struct GridItemAdSpeedUpValidationData final : BaseValidationData {
    static void Describe(Type<GridItemAdSpeedUpValidationData>& type);

    GridItemAdSpeedUpValidationData() = default;
    GridItemAdSpeedUpValidationData(int adRewardId, Point tilePos) : adRewardId(adRewardId), tilePos(tilePos) {}
    GridItemAdSpeedUpValidationData(Point tilePos, Ptr<const AdReward> adReward);

    int adRewardId = 0;
    Point tilePos;
};

/// A message of the attribution service, passed on as JSON text. It has no envelope.
struct AppsFlyerData final : Object {
    static void Describe(Type<AppsFlyerData>& type);

    AppsFlyerData() = default;
    explicit AppsFlyerData(std::string jsonMessage) : jsonMessage(std::move(jsonMessage)) {}

    std::string jsonMessage;
};

} // namespace Velmor
