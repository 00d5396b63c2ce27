/*
 * Keeps one box in the floor's mesh in step with an object's transform. Enabling enrols the
 * obstacle and carves at once; from then on Navigation calls Carve in each Update phase, before
 * the mesh cuts the floor. m_carved holds the id the mesh gave the box, and 0 means that it has
 * none there.
 */
#include "platform/nav/NavObstacle.h"

#include "platform/assets/Authoring.h"
#include "platform/nav/Navigation.h"

namespace Velmor {

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Base<Component>();
    type.Property(
        "center", [](const NavObstacle& obstacle) { return obstacle.m_box.center; },
        [](NavObstacle& obstacle, Vector3 value) { obstacle.m_box.center = value; });
    type.Property(
        "size", [](const NavObstacle& obstacle) { return obstacle.m_box.size; },
        [](NavObstacle& obstacle, Vector3 value) { obstacle.m_box.size = value; });
}

void NavObstacle::OnEnable() {
    Navigation::Current().m_obstacles.Add(*this);
    Carve();
}

void NavObstacle::OnDisable() {
    if (World::Exists()) {
        Navigation& navigation = Navigation::Current();
        navigation.m_obstacles.Remove(*this);
        if (m_carved != 0) {
            navigation.EditableMesh().RemoveObstacle(std::exchange(m_carved, 0));
        }
    }
}

void NavObstacle::Carve() {
    const Transform& transform = *GetTransform();
    // The absolute value keeps a mirrored scale from giving a negative half size: a size of 2
    // under a scale of -3 gives 3.
    const CarvedBox box{.center = transform.PointToWorld(m_box.center),
                        .halfSize = glm::abs(m_box.size * transform.WorldScale()) / 2.0f,
                        .yaw = transform.EulerAngles().y};
    NavMesh& mesh = Navigation::Current().EditableMesh();
    if (m_carved == 0) {
        m_carved = mesh.AddObstacle(box);
    } else {
        mesh.MoveObstacle(m_carved, box);
    }
}

} // namespace Velmor
