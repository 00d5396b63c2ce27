#pragma once

#include <vector>

#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// The Ids of missions that the client has completed by itself.
struct CompleteMissionValidationData final : BaseValidationData {
    static void Describe(Type<CompleteMissionValidationData>& type);

    CompleteMissionValidationData() = default;
    explicit CompleteMissionValidationData(std::vector<int> completedMissions)
        : completedMissions(std::move(completedMissions)) {}

    std::vector<int> completedMissions;
};

} // namespace Velmor
