#pragma once

#include <limits>
#include <optional>

#include "platform/math/Vectors.h"
#include "platform/scene/Transform.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// Walks its object over the floor of Navigation to a destination, round obstacles and other agents, facing the way
/// it goes. Switched off, it stands where it is and others walk round it only if it has a NavObstacle.
///
/// An agent that is on its way and moves less in a frame than its speed would carry it counts as blocked; blocked for
/// `blockedSeconds` in a row, it is put on its destination.
class NavAgent : public Component, public Enrolled {
public:
    static void Describe(Type<NavAgent>& type);

    /// Heads for the point of the floor that can be reached nearest to `point`. False if there is no floor near it.
    bool SetDestination(Vector3 point);
    /// The point it is heading for, on the floor.
    const std::optional<Vector3>& Destination() const { return m_destination; }
    void ResetPath();
    /// Puts it there at once, with no destination.
    void Warp(Vector3 point);

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    /// From 0 to 99: one of a lower number is the more important, and others give it the wider berth.
    int AvoidancePriority() const { return m_avoidancePriority; }
    void SetAvoidancePriority(int priority);
    float ArriveDistance() const { return m_arriveDistance; }

    /// The path to its destination is still being found.
    bool PathPending() const;
    /// Along its path, or endless while that is pending; 0 without a destination.
    float RemainingDistance() const;
    /// It has a destination and is within the arrive distance of it.
    bool HasArrived() const;
    Vector3 Velocity() const { return m_velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Joins the crowd, if there is floor where it stands.
    void Join();
    void Leave();
    void RequestDestination();
    void UpdateParameters();
    void AfterMove(float seconds);

    float m_speed = 1.5f;
    float m_acceleration = 40;
    float m_radius = 0.1f;
    float m_height = 1.6f;
    int m_avoidancePriority = 50;
    float m_arriveDistance = 0.2f;
    float m_blockedSeconds = 10;

    int m_crowdIndex = -1;
    std::optional<Vector3> m_destination;
    bool m_destinationSent = false;
    Vector3 m_placed;
    Vector3 m_velocity;
    float m_blockedFor = 0;
};

} // namespace Velmor
