/*
 * Walks an object as an agent of Navigation's Detour crowd and copies the crowd's position and
 * velocity back to it. The goal in m_destination outlives membership of the crowd: m_crowdIndex is
 * -1 outside it, and m_destinationSent tells whether the crowd has taken the goal. A goal set
 * while outside waits until Join adds the agent and sends it. AfterMove reads what the crowd did,
 * turns the object and times how long it has been blocked.
 */
#include "platform/nav/NavAgent.h"

#include <recastnavigation/DetourCrowd.h>

#include "platform/assets/Authoring.h"
#include "platform/nav/Navigation.h"
#include "platform/world/FloorGrid.h"

namespace Velmor {
namespace {

/// How far from the floor an agent or a destination may be and still find it.
constexpr float NearReach = 0.5f;
constexpr float FarReach = 50;
/// Slower than this, an agent keeps the way it faces.
constexpr float TurningSpeed = 0.05f;

// Heights are left out, so that distance and speed are judged over the floor.
Vector3 Level(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Base<Component>()
        .Field("speed", &NavAgent::m_speed)
        .Field("acceleration", &NavAgent::m_acceleration)
        .Field("radius", &NavAgent::m_radius)
        .Field("height", &NavAgent::m_height)
        .Field("avoidancePriority", &NavAgent::m_avoidancePriority)
        .Field("arriveDistance", &NavAgent::m_arriveDistance)
        .Field("blockedSeconds", &NavAgent::m_blockedSeconds);
}

bool NavAgent::SetDestination(Vector3 point) {
    // The floor may have changed since this frame began.
    Navigation::Current().Refresh();
    const NavMesh& mesh = Navigation::Current().Mesh();
    // Floor that is walled or furnished off from where it stands is no goal: the walk ends as near as it can come.
    std::optional<Vector3> onFloor = mesh.NearestReachable(GetTransform()->Position(), point);
    // NearestReachable has no answer when the agent itself stands off the floor; the goal then
    // comes from the mesh alone, so that a later Join can send it.
    onFloor = onFloor ? onFloor : mesh.NearestPoint(point, NearReach);
    onFloor = onFloor ? onFloor : mesh.NearestPoint(point, FarReach);
    if (!onFloor) {
        // An earlier destination is left as it was.
        return false;
    }
    m_destination = onFloor;
    m_blockedFor = 0;
    RequestDestination();
    return true;
}

void NavAgent::ResetPath() {
    m_destination.reset();
    m_destinationSent = false;
    m_blockedFor = 0;
    if (m_crowdIndex >= 0) {
        // The crowd keeps a target of its own and would walk on to it.
        Navigation::Current().Crowd().resetMoveTarget(m_crowdIndex);
    }
}

void NavAgent::Warp(Vector3 point) {
    // The crowd also keeps its own position, which AfterMove would write back over the new one.
    // Leaving and joining again starts it from the new point; with no floor near, the agent stays
    // out of the crowd.
    Leave();
    ResetPath();
    GetTransform()->SetPosition(point);
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void NavAgent::SetSpeed(float speed) {
    m_speed = speed;
    UpdateParameters();
}

void NavAgent::SetAvoidancePriority(int priority) {
    m_avoidancePriority = std::clamp(priority, 0, 99);
    UpdateParameters();
}

bool NavAgent::PathPending() const {
    if (!m_destination) {
        return false;
    }
    // A goal the crowd has not taken counts as pending, also while the agent is outside the crowd.
    if (!m_destinationSent) {
        return true;
    }
    // m_destinationSent is set only inside the crowd and cleared by Leave, so the index is valid
    // here.
    const unsigned char state = Navigation::Current().Crowd().getAgent(m_crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavAgent::RemainingDistance() const {
    if (!m_destination) {
        return 0;
    }
    if (PathPending()) {
        return std::numeric_limits<float>::infinity();
    }
    const dtCrowdAgent& agent = *Navigation::Current().Crowd().getAgent(m_crowdIndex);
    Vector3 from(agent.npos[0], agent.npos[1], agent.npos[2]);
    float remaining = 0;
    // Corners 3 and then 4 further on add up to 7.
    for (int corner = 0; corner < agent.ncorners; ++corner) {
        const Vector3 to(agent.cornerVerts[corner * 3], agent.cornerVerts[corner * 3 + 1],
                         agent.cornerVerts[corner * 3 + 2]);
        remaining += glm::distance(from, to);
        from = to;
    }
    // The crowd looks only a few corners ahead; past them the rest is taken as straight.
    const bool seesTheEnd = agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return seesTheEnd ? remaining : remaining + glm::distance(from, *m_destination);
}

bool NavAgent::HasArrived() const {
    return m_destination && glm::distance(Level(GetTransform()->Position()), Level(*m_destination)) <= m_arriveDistance;
}

void NavAgent::OnEnable() {
    Navigation::Current().m_agents.Add(*this);
    Join();
}

void NavAgent::OnDisable() {
    Leave();
    // m_destination is kept, so that enabling the agent again resumes the walk through Join.
    m_destinationSent = false;
    m_velocity = {};
    // Once the world is gone, there is no roster left to be taken off.
    if (World::Exists()) {
        Navigation::Current().m_agents.Remove(*this);
    }
}

void NavAgent::Join() {
    Navigation& navigation = Navigation::Current();
    Vector3 onFloor;
    if (m_crowdIndex >= 0 || navigation.Mesh().PolygonNear(GetTransform()->Position(), NearReach, onFloor) == 0) {
        return;
    }
    // The agent goes in with blank parameters, because UpdateParameters needs the index to fill
    // them in.
    dtCrowdAgentParams parameters{};
    m_crowdIndex = navigation.Crowd().addAgent(&onFloor.x, &parameters);
    // The crowd is full; the agent stays outside and keeps its destination.
    if (m_crowdIndex < 0) {
        return;
    }
    UpdateParameters();
    GetTransform()->SetPosition(onFloor);
    // AfterMove measures its first step from here, so being put on the floor does not count as
    // movement.
    m_placed = onFloor;
    m_destinationSent = false;
    if (m_destination) {
        RequestDestination();
    }
}

void NavAgent::Leave() {
    if (m_crowdIndex >= 0 && World::Exists()) {
        Navigation::Current().Crowd().removeAgent(m_crowdIndex);
    }
    m_crowdIndex = -1;
    m_destinationSent = false;
}

void NavAgent::RequestDestination() {
    if (m_crowdIndex < 0 || !m_destination) {
        return;
    }
    Navigation& navigation = Navigation::Current();
    Vector3 onFloor;
    // Looked up afresh for each request, since a polygon's reference goes stale when its piece of
    // the mesh is rebuilt.
    const dtPolyRef polygon = static_cast<dtPolyRef>(navigation.Mesh().PolygonNear(*m_destination, NearReach, onFloor));
    m_destinationSent = polygon != 0 && navigation.Crowd().requestMoveTarget(m_crowdIndex, polygon, &onFloor.x);
}

// Sends the present settings to the crowd; outside it they wait for Join. Priority 0 gives a
// separation weight of 1, 50 gives 2 and 99 gives 2.98. A radius of 0.1 looks 1.2 around for
// neighbours.
void NavAgent::UpdateParameters() {
    if (m_crowdIndex < 0) {
        return;
    }
    dtCrowdAgentParams parameters{};
    parameters.radius = m_radius;
    parameters.height = m_height;
    parameters.maxAcceleration = m_acceleration;
    parameters.maxSpeed = m_speed;
    parameters.collisionQueryRange = m_radius * 12;
    parameters.pathOptimizationRange = m_radius * 30;
    // The crowd knows no ranks, so the less important keep the wider berth.
    parameters.separationWeight = 1 + static_cast<float>(m_avoidancePriority) / 50;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    Navigation::Current().Crowd().updateAgentParameters(m_crowdIndex, &parameters);
}

void NavAgent::AfterMove(float seconds) {
    if (m_crowdIndex < 0) {
        return;
    }
    const dtCrowdAgent& agent = *Navigation::Current().Crowd().getAgent(m_crowdIndex);
    const Vector3 now(agent.npos[0], agent.npos[1], agent.npos[2]);
    // Has to be measured before m_placed takes the new position.
    const float moved = glm::distance(Level(now), Level(m_placed));
    m_velocity = Vector3(agent.vel[0], agent.vel[1], agent.vel[2]);
    GetTransform()->SetPosition(now);
    m_placed = now;
    if (glm::length(Level(m_velocity)) > TurningSpeed) {
        // Yaw alone is set, so the object stays upright.
        GetTransform()->SetEulerAngles({0, FloorGrid::YawToward(m_velocity), 0});
    }

    if (!m_destination || HasArrived() || seconds <= 0) {
        m_blockedFor = 0;
        return;
    }
    // Rounding keeps a walk at full speed a hair short of it.
    m_blockedFor = moved < m_speed * seconds * 0.999f ? m_blockedFor + seconds : 0;
    // At speed 1.5, a frame of 0.02 seconds should cover 0.03, and less than 0.02997 counts as
    // blocked. A m_blockedSeconds of 0 turns the jump off.
    if (m_blockedSeconds > 0 && m_blockedFor >= m_blockedSeconds) {
        // Warp clears m_destination, so the goal is copied first and put back afterwards, for
        // HasArrived to find.
        const Vector3 destination = *m_destination;
        Warp(destination);
        m_destination = destination;
    }
}

} // namespace Velmor
