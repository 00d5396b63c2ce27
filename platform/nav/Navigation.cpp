/*
 * Runs the walking of a World once a frame, in the Update phase. A changed area is taken over
 * first, then the obstacles report where they stand and the mesh is cut, and only then do the
 * agents move, so that they walk the floor as it is in this frame. Agents and obstacles are
 * reached through the two rosters.
 */
#include "platform/nav/Navigation.h"

#include <recastnavigation/DetourCrowd.h>

#include "core/Errors.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

constexpr int MaxAgents = 128;
constexpr float MaxAgentRadius = 1;

} // namespace

// The mesh is declared before the crowd, so it is there when the crowd is given its floor, and it
// outlives the crowd.
Navigation::Navigation() : m_crowd(dtAllocCrowd(), dtFreeCrowd) {
    if (!m_crowd || !m_crowd->init(MaxAgents, MaxAgentRadius, &m_mesh.Detour())) {
        throw InvalidOperationException("The crowd of walkers could not be set up");
    }
}

Navigation::~Navigation() = default;

void Navigation::SetWalkableArea(std::function<void(WalkableArea&)> source) {
    m_source = std::move(source);
}

void Navigation::Refresh() {
    if (!m_source) {
        return;
    }
    // The lists keep their memory from frame to frame, so that asking costs nothing while nothing changes.
    m_asked.Clear();
    m_source(m_asked);
    // Without one order for both, the same tiles listed differently would count as a change and
    // rebuild the floor.
    m_asked.Normalize();
    if (m_asked != m_mesh.Area()) {
        m_mesh.SetArea(m_asked);
    }
}

void Navigation::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Update) {
        return;
    }
    Refresh();
    for (NavObstacle* obstacle : m_obstacles.All()) {
        obstacle->Carve();
    }
    m_mesh.Update();
    MoveAgents(static_cast<float>(FrameTime::Delta()));
}

void Navigation::MoveAgents(float seconds) {
    for (NavAgent* agent : m_agents.All()) {
        const bool lost =
            agent->m_crowdIndex >= 0 && m_crowd->getAgent(agent->m_crowdIndex)->state == DT_CROWDAGENT_STATE_INVALID;
        // Placed by hand, or left off the floor by a rebuild, it joins again where it stands.
        if (lost ||
            (agent->m_crowdIndex >= 0 && glm::distance(agent->GetTransform()->Position(), agent->m_placed) > 1e-4f)) {
            agent->Leave();
        }
        // An index below 0 means outside the crowd, so an agent that could not join tries again in
        // the next frame.
        if (agent->m_crowdIndex < 0) {
            agent->Join();
        }
    }
    if (seconds > 0 && !m_agents.All().empty()) {
        m_crowd->update(seconds, nullptr);
    }
    for (NavAgent* agent : m_agents.All()) {
        agent->AfterMove(seconds);
    }
}

} // namespace Velmor
