#pragma once

#include <algorithm>
#include <numbers>

#include "platform/assets/Catalogue.h"
#include "platform/assets/Instantiate.h"
#include "platform/math/Rotations.h"
#include "platform/scene/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"

// A shop floor that the tests and the benchmark share, built from the test room's models.
namespace Velmor {

struct ShopScene {
    int tiles = 0;
    Handle<Camera> camera;
    std::vector<Handle<Transform>> figures;

    Vector3 Middle() const { return Vector3(tiles - 1, 0, tiles - 1) * 0.25f; }

    /// Looks at the middle of the floor from `distance` away, turned by `yaw` and tilted down by `tilt`.
    void LookFrom(float yaw, float tilt = 45, float distance = 16) const {
        const Quaternion turn = FromEulerAngles({tilt, yaw, 0});
        camera->GetTransform()->SetLocalPosition(Middle() - turn * Vector3(0, 0, distance));
        camera->GetTransform()->SetLocalRotation(turn);
    }

    /// The figures walk round circles of their own, a little further each call, each circle a tile inside the walls.
    void Walk(float seconds) const {
        const float far = static_cast<float>(tiles - 1) * 0.5f;
        for (size_t index = 0; index < figures.size(); ++index) {
            Transform& figure = *figures[index];
            const float radius = std::min(0.8f + 0.25f * static_cast<float>(index % 3), far / 2 - 0.5f);
            const float along = 0.15f + 0.1f * static_cast<float>(index % 8);
            const auto inside = [&](float fraction) {
                return std::clamp(far * fraction, radius + 0.5f, far - radius - 0.5f);
            };
            const Vector3 centre(inside(along), 0, inside(1 - along * 0.7f));
            const Vector3 from = figure.LocalPosition() - centre;
            const float angle = std::atan2(from.z, from.x) + seconds * 0.9f / radius;
            figure.SetLocalPosition(centre + Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
            figure.SetLocalRotation(FromEulerAngles({0, -glm::degrees(angle), 0}));
        }
    }
};

/// A floor of `tiles` by `tiles`, every wall round it with its top, pillar and shadows, a door, `furniture` pieces of
/// three kinds and `figures` stand-in customers, all in view from the default camera at 540 by 960.
inline ShopScene MakeShopScene(int tiles = 18, int furniture = 60, int figures = 8) {
    Catalogue& catalogue = Catalogue::Current();
    catalogue.AddTemplate("Shop", R"(<Object>
        <Camera name="ShopCamera" perspective="true" fieldOfView="40" background="#f4e4c8"/>
        <Light rotation="50,50,0"/></Object>)");
    catalogue.AddTemplate("ShopTile", R"(<Object><MeshRenderer model="floor_tile" mesh="Floor"/>
        <MeshRenderer name="Highlight" model="floor_tile" mesh="Highlight" enabled="false"/></Object>)");
    catalogue.AddTemplate("ShopWall", R"(<Object>
        <MeshRenderer model="wall" mesh="Body"/> <MeshRenderer model="wall" mesh="Top"/>
        <MeshRenderer model="wall" mesh="Pillar"/> <MeshRenderer model="wall" mesh="ShadowLeft"/>
        <MeshRenderer model="wall" mesh="ShadowRight"/></Object>)");
    catalogue.AddTemplate("ShopDoor", R"(<Object>
        <MeshRenderer model="door" mesh="Frame"/> <MeshRenderer model="door" mesh="Leaf"/></Object>)");
    catalogue.AddTemplate("counter", R"(<Object>
        <MeshRenderer model="counter" mesh="Counter"/> <MeshRenderer model="counter" mesh="Shadow"/></Object>)");
    catalogue.AddTemplate("bookshelf", R"(<Object>
        <MeshRenderer model="bookshelf" mesh="Shelf"/> <MeshRenderer model="bookshelf" mesh="Books1"/>
        <MeshRenderer model="bookshelf" mesh="Books2"/> <MeshRenderer model="bookshelf" mesh="Shadow"/></Object>)");
    catalogue.AddTemplate("round_table", R"(<Object>
        <MeshRenderer model="round_table" mesh="Table"/> <MeshRenderer model="round_table" mesh="Plant"/>
        <MeshRenderer model="round_table" mesh="Shadow"/></Object>)");
    catalogue.AddTemplate("ShopFigure", R"(<Object>
        <MeshRenderer model="stand_in" mesh="Body" position="0,0.18,0"/>
        <MeshRenderer model="stand_in" mesh="Face" position="0,0.38,0"/>
        <MeshRenderer model="stand_in" mesh="Shadow"/></Object>)");

    ShopScene shop{.tiles = tiles};
    const Handle<SceneObject> root = Instantiate("Shop");
    shop.camera = root->FindInChildren<Camera>();
    const Ptr<Transform> floor = root->GetTransform().Get();
    const auto tileMiddle = [](int x, int y) {
        return Vector3(0.5f * static_cast<float>(x), 0, 0.5f * static_cast<float>(y));
    };
    for (int y = 0; y < tiles; ++y) {
        for (int x = 0; x < tiles; ++x) {
            Instantiate("ShopTile", floor, Placement{tileMiddle(x, y)});
            // The wall model stands on a tile's +z side; the other sides are the same wall turned.
            const std::array<std::pair<bool, float>, 4> sides{
                {{y == tiles - 1, 0.0f}, {x == tiles - 1, 90.0f}, {y == 0, 180.0f}, {x == 0, 270.0f}}};
            for (const auto& [edge, yaw] : sides) {
                if (edge) {
                    const bool door = yaw == 270 && y == tiles / 2;
                    const Handle<SceneObject> wall =
                        Instantiate(door ? "ShopDoor" : "ShopWall", floor,
                                    Placement{tileMiddle(x, y), FromEulerAngles({0, yaw, 0})});
                    // A pillar stands only where the wall turns a corner, at the right end of a side.
                    const bool corner = (yaw == 0 && x == tiles - 1) || (yaw == 90 && y == 0) ||
                                        (yaw == 180 && x == 0) || (yaw == 270 && y == tiles - 1);
                    if (!door && !corner) {
                        wall->GetTransform()->Children().at(2)->Owner()->Require<MeshRenderer>()->SetEnabled(false);
                    }
                }
            }
        }
    }
    static constexpr std::array<const char*, 3> Kinds{"counter", "bookshelf", "round_table"};
    for (int index = 0; index < furniture; ++index) {
        // Spread over the floor in rows, leaving the walls and the door free.
        const int x = 1 + (index * 7) % (tiles - 2);
        const int y = 1 + (index * 7 / (tiles - 2) * 3 + index % 3) % (tiles - 2);
        Instantiate(Kinds[static_cast<size_t>(index) % Kinds.size()], floor,
                    Placement{tileMiddle(x, y), FromEulerAngles({0, 90.0f * static_cast<float>(index % 4), 0})});
    }
    for (int index = 0; index < figures; ++index) {
        shop.figures.push_back(Instantiate("ShopFigure", floor, Placement{shop.Middle()})->GetTransform());
    }
    shop.Walk(0);
    shop.LookFrom(30);
    return shop;
}

} // namespace Velmor
