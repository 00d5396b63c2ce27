#pragma once

#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"

namespace Velmor {

class CloudAreaHolder;
class CloudLockManager;
class LockedAreaHolder;

/// Finds the board's clouds and locked areas: a query that names "cloud" or "lock", and the area's Id as its index.
class CloudLockSearchFilter final : public OnMouseBehaviourSearchFilter {
public:
    static void Describe(Type<CloudLockSearchFilter>& type);

    bool CanGetMouseBehaviour(std::string_view query, int index) override;
    bool CanStillUseMouseBehaviour(std::string_view query, int index,
                                   const Handle<OnMouseBehaviour>& onMouseBehaviour) override;
    Found GetMouseBehaviour(std::string_view query, int index) override;

    /// None for a cloud that has been lifted, or that has no sign on the board.
    Handle<CloudAreaHolder> GetCloudArea(int id) const;
    Handle<LockedAreaHolder> GetLockArea(int id) const;

private:
    Handle<CloudLockManager> m_target;
};

} // namespace Velmor
