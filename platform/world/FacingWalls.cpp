/*
 * Each frame compares the camera's yaw with the four sides of a floor and fades the walls below
 * its object to match. HidesFloor chooses the sides to hide, SideOf tells which side a wall
 * belongs to, and m_hidden remembers the last choice, so walls are visited only when it changes.
 */
#include "platform/world/FacingWalls.h"

#include "core/Type.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/WallFade.h"

namespace Velmor {
namespace {

/// Out of a floor, the way that a side faces.
Vector2 Outward(TileSide side) {
    switch (side) {
        case TileSide::Up: return {0, 1};
        case TileSide::Right: return {1, 0};
        case TileSide::Down: return {0, -1};
        case TileSide::Left: return {-1, 0};
    }
    return {};
}

} // namespace

void FacingWalls::Describe(Type<FacingWalls>& type) {
    type.Base<Component>().OptionalField("camera", &FacingWalls::m_camera);
}

bool FacingWalls::HidesFloor(TileSide side, float cameraYaw) {
    const float radians = glm::radians(cameraYaw);
    const Vector2 looking(std::sin(radians), std::cos(radians));
    // At yaw 0 only Down gives -1; at 45, Down and Left both give about -0.71. The small margin
    // keeps sides at a right angle from counting through rounding.
    return glm::dot(Outward(side), looking) < -1e-4f;
}

TileSide FacingWalls::SideOf(float wallYaw) {
    // Rounds to the nearest quarter turn: 350 / 90 rounds to 4, which wraps to 0, Up. This relies
    // on the order of TileSide.
    return static_cast<TileSide>(static_cast<int>(std::lround(FloorGrid::NormalizedYaw(wallYaw) / 90)) % 4);
}

void FacingWalls::Update() {
    const Handle<Camera> camera = m_camera ? m_camera : Camera::Main();
    if (!camera) {
        return;
    }
    const float yaw = FloorGrid::YawToward(camera->GetTransform()->Forward());
    int hidden = 0;
    for (int side = 0; side < 4; ++side) {
        if (HidesFloor(static_cast<TileSide>(side), yaw)) {
            hidden |= 1 << side;
        }
    }
    // The initial -1 equals no set of four bits, so the first frame with a camera gets past this.
    if (hidden == m_hidden) {
        return;
    }
    m_hidden = hidden;
    for (const Handle<WallFade>& wall : FindAllInChildren<WallFade>()) {
        const TileSide side = SideOf(FloorGrid::YawToward(wall->GetTransform()->Forward()));
        if ((hidden & (1 << static_cast<int>(side))) != 0) {
            wall->FadeOut();
        } else if (wall->Alpha() < 1 || wall->IsFading()) {
            wall->FadeIn();
        }
    }
}

} // namespace Velmor
