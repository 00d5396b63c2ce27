#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

/// Starts the install-attribution service for a player of the production server, and tells it of their first milestone.
class AttributionObject final : public LazyLoadSingleton<AttributionObject> {
public:
    static constexpr const char* TARGET_MISSION_COMPLETED_EVENT = "target_mission_completed";
    static constexpr int TARGET_MISSION_ID = 108;
    // The player settings send this one, when the save's row version reaches the amount.
    static constexpr const char* TARGET_ACTIONS_MADE_EVENT = "target_actions_made";
    static constexpr int TARGET_ACTIONS_AMOUNT = 3500;

    static void Describe(Type<AttributionObject>& type);

    void InitSDK(const std::string& playerID);
};

} // namespace Velmor
