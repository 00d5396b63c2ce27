#pragma once

#include "core/Enums.h"

namespace Velmor {

/// The city's buildings. `SIZE` only counts them.
enum class InvestmentBuildingType {
    None,
    TownHall,
    WorkerBarracks,
    PowerPlant,
    Academy,
    Lighthouse,
    Bank,
    Barber,
    Tailor,
    Carpenter,
    SIZE,
};
BOOST_DESCRIBE_ENUM(InvestmentBuildingType, None, TownHall, WorkerBarracks, PowerPlant, Academy, Lighthouse, Bank,
                    Barber, Tailor, Carpenter, SIZE)

} // namespace Velmor
