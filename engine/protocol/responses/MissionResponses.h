/*
 * Carries the server's answers about missions, each a status from BaseResponse with its own
 * payload. The daily answer points to constant mission descriptions, while the other gives bare
 * numbers.
 */
#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class MissionDescription;

/// The day's missions, and when the next are due.
struct GetDailyMissionsResponse final : BaseResponse {
    static void Describe(Type<GetDailyMissionsResponse>& type);

    using BaseResponse::BaseResponse;
    GetDailyMissionsResponse(ResponseStatus status, std::vector<Ptr<const MissionDescription>> selectedMissions,
                             DateTime nextMissions)
        : BaseResponse(status), selectedMissions(std::move(selectedMissions)), nextMissions(nextMissions) {}

    // Built through an inherited constructor, the answer leaves this list empty, so check the
    // status before reading it as a day without missions.
    std::vector<Ptr<const MissionDescription>> selectedMissions;
    DateTime nextMissions;
};

/// Obsolete: the client unlocks missions itself.
struct NewMissionsResponse final : BaseResponse {
    static void Describe(Type<NewMissionsResponse>& type);

    using BaseResponse::BaseResponse;
    NewMissionsResponse(ResponseStatus status, std::vector<int> newMissions)
        : BaseResponse(status), newMissions(std::move(newMissions)) {}

    std::vector<int> newMissions;
};

} // namespace Velmor
