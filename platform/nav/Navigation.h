#pragma once

#include <functional>
#include <memory>

#include "platform/nav/NavMesh.h"
#include "platform/scene/World.h"
#include "platform/world/Roster.h"

class dtCrowd;

namespace Velmor {

class NavAgent;
class NavObstacle;

/// The walking of a World: one floor, the obstacles that cut it, and the agents that walk it and avoid each other. It
/// asks its source for the walkable area in every frame, and rebuilds the floor where the answer has changed.
class Navigation final : public WorldSystem {
public:
    Navigation();
    ~Navigation() override;

    static Navigation& Current() { return World::System<Navigation>(); }

    /// The source fills the area it is handed, which it finds empty. None leaves the floor as it is.
    void SetWalkableArea(std::function<void(WalkableArea&)> source);
    const NavMesh& Mesh() const { return m_mesh; }
    /// Once the area has changed, the floor is rebuilt in the next frame, or at once by this.
    void Refresh();

    void OnPhase(FramePhase phase) override;

private:
    friend class NavAgent;
    friend class NavObstacle;

    NavMesh& EditableMesh() { return m_mesh; }
    dtCrowd& Crowd() { return *m_crowd; }
    void MoveAgents(float seconds);

    NavMesh m_mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> m_crowd;
    std::function<void(WalkableArea&)> m_source;
    WalkableArea m_asked;
    Roster<NavAgent> m_agents;
    Roster<NavObstacle> m_obstacles;
};

} // namespace Velmor
