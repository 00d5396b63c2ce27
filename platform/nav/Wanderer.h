#pragma once

#include "platform/scene/Component.h"
#include "platform/world/Roster.h"

namespace Velmor {

class Animator;
class NavAgent;

/// Walks the NavAgent of its object from spot to spot: each time it arrives, it stands for `pause` seconds and heads
/// for another of the children of `spots`, chosen by chance among those that no Wanderer is heading for or standing at.
/// The animator's flag `walkingFlag` is set while it walks.
class Wanderer final : public Component, public Enrolled {
public:
    static void Describe(Type<Wanderer>& type);

    /// The spot it heads for or stands at.
    const Handle<Transform>& Goal() const { return m_goal; }
    /// How many spots it has reached.
    int Arrivals() const { return m_arrivals; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void HeadOn();

    Handle<Transform> m_spots;
    float m_pause = 1;
    Handle<Animator> m_animator;
    std::string m_walkingFlag = "Walking";

    Handle<NavAgent> m_agent;
    Handle<Transform> m_goal;
    float m_stood = 0;
    bool m_walking = false;
    int m_arrivals = 0;
    /// Kept from one choice to the next.
    std::vector<Ptr<Transform>> m_free;
};

} // namespace Velmor
