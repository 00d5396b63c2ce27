#pragma once

#include "platform/scene/Component.h"
#include "platform/world/FloorGrid.h"

namespace Velmor {

class Camera;

/// Fades out the walls below its object that stand between the camera and the floor, and fades the others back in, as
/// the camera turns. A wall is an object with a WallFade; it faces the way of its yaw, out of the room, so that a wall
/// of yaw 0 stands on the Up side of its tile.
class FacingWalls final : public Component {
public:
    static void Describe(Type<FacingWalls>& type);

    /// Whether a camera of this yaw looks at the wall on that side of a floor from its outside: one whose outward way
    /// and the camera's make more than a quarter turn. Two sides at most, and one at 0, 90, 180 and 270.
    static bool HidesFloor(TileSide side, float cameraYaw);
    /// The side that a wall of this yaw stands on.
    static TileSide SideOf(float wallYaw);

protected:
    void Update() override;

private:
    /// The main camera if none.
    Handle<Camera> m_camera;
    /// One bit for each side, as last chosen; none before the first frame.
    int m_hidden = -1;
};

} // namespace Velmor
