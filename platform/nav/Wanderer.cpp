/*
 * Sends an agent from spot to spot, with a pause at each. Update notices the arrival, counts the
 * time stood and calls HeadOn once the pause is over. All enabled Wanderers share one roster, and
 * the m_goal of each marks its spot as taken, both on the way there and while standing. A disabled
 * one leaves the roster, and its spot is free to the others again.
 */
#include "platform/nav/Wanderer.h"

#include "core/Type.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

Roster<Wanderer>& Wanderers() {
    static const PerRun<Roster<Wanderer>> wanderers;
    return *wanderers;
}

} // namespace

void Wanderer::Describe(Type<Wanderer>& type) {
    type.Base<Component>()
        .Field("spots", &Wanderer::m_spots)
        .Field("pause", &Wanderer::m_pause)
        .OptionalField("animator", &Wanderer::m_animator)
        .Field("walkingFlag", &Wanderer::m_walkingFlag);
}

void Wanderer::OnWake() {
    m_agent = Require<NavAgent>();
}

void Wanderer::OnEnable() {
    Wanderers().Add(*this);
}

void Wanderer::OnDisable() {
    Wanderers().Remove(*this);
}

void Wanderer::Update() {
    if (m_walking && m_agent->HasArrived()) {
        // It stands where it has come to, rather than edging on to the very point.
        m_agent->ResetPath();
        m_walking = false;
        m_stood = 0;
        ++m_arrivals;
    }
    // A new Wanderer is not walking and has stood for 0 seconds, so it waits out one pause before
    // its first walk.
    if (!m_walking) {
        m_stood += static_cast<float>(FrameTime::Delta());
        if (m_stood >= m_pause) {
            HeadOn();
        }
    }
    if (m_animator && m_animator->Flag(m_walkingFlag) != m_walking) {
        m_animator->SetFlag(m_walkingFlag, m_walking);
    }
}

void Wanderer::HeadOn() {
    // Never the spot it stands at, nor one that another is heading for or standing at.
    const std::vector<Wanderer*>& wanderers = Wanderers().All();
    m_free.clear();
    for (const Handle<Transform>& spot : m_spots->Children()) {
        // This Wanderer is in the roster too, so its own spot is ruled out by the same test.
        if (std::ranges::none_of(wanderers, [&](const Wanderer* other) { return other->m_goal == spot; })) {
            m_free.push_back(spot.Get());
        }
    }
    // The time stood is not set back here, so the search is repeated in each frame until a spot
    // comes free.
    if (m_free.empty()) {
        return;
    }
    m_goal = m_free[Random::Range(0, static_cast<int>(m_free.size()))];
    // If the agent refuses the destination, the spot stays claimed, and after another pause a
    // different one is tried.
    m_walking = m_agent->SetDestination(m_goal->Position());
    m_stood = 0;
}

} // namespace Velmor
