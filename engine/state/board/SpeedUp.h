#pragma once

#include "core/time/DateTime.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class AdReward;
class GemSpeedUpBuyable;
class WorkManager;

/// Names what a speed-up is for: a board item by its main tile, anything else by its id.
struct SpeedUpIdentifier {
    static void Describe(Type<SpeedUpIdentifier>& type);

    bool operator==(const SpeedUpIdentifier&) const = default;

    Point point;
    int64_t id = 0;
};

/// Something with a timer that the player need not wait out.
class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;

    virtual SpeedUpIdentifier GetIdentifier() const = 0;
    virtual DateTime CompleteTime() const = 0;
    virtual bool CanFreeSpeedup() const = 0;
};

/// Gems finish its timer.
class IGemSpeedUp : public virtual ISpeedUp {
public:
    virtual void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) = 0;
};

/// A watched ad shortens its timer.
class IAdSpeedUp : public virtual ISpeedUp {
public:
    virtual void SpeedUp(Ptr<const AdReward> adReward, WorkManager& workManager) = 0;
};

} // namespace Velmor
