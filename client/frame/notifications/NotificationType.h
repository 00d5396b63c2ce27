#pragma once

#include "core/Enums.h"

namespace Velmor {

/// The number is the notification's id on the device, and the name is part of the id of its text.
enum class NotificationType {
    NONE,
    MergeEnergyIsFull,
    WorkerFinished,
    // These two are never scheduled.
    TrustCharacterEnterShop,
    BatchOrdersRefresh,
    FreeScratchTicketAvailable,
    ThreeDaysWithoutLoginIn,
    SevenDaysWithoutLoginIn,
    FourteenDaysWithoutLoginIn,
};
BOOST_DESCRIBE_ENUM(NotificationType, NONE, MergeEnergyIsFull, WorkerFinished, TrustCharacterEnterShop,
                    BatchOrdersRefresh, FreeScratchTicketAvailable, ThreeDaysWithoutLoginIn, SevenDaysWithoutLoginIn,
                    FourteenDaysWithoutLoginIn)

} // namespace Velmor
