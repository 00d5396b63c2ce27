#pragma once

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "platform/assets/Catalogue.h"
#include "platform/assets/Instantiate.h"
#include "platform/math/Rotations.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "tests/support/measuring/ShopFloor.h"

// A shop floor that the tests and the benchmark share, built from the test room's models.
namespace Velmor {

struct ShopScene {
    int tiles = 0;
    Handle<Camera> camera;
    /// Characters of the rig, each walking its NavAgent from tile to tile round the furniture.
    std::vector<Handle<NavAgent>> figures;

    Vector3 Middle() const { return Vector3(tiles - 1, 0, tiles - 1) * 0.25f; }

    /// Looks at the middle of the floor from `distance` away, turned by `yaw` and tilted down by `tilt`.
    void LookFrom(float yaw, float tilt = 45, float distance = 16) const {
        const Quaternion turn = FromEulerAngles({tilt, yaw, 0});
        camera->GetTransform()->SetLocalPosition(Middle() - turn * Vector3(0, 0, distance));
        camera->GetTransform()->SetLocalRotation(turn);
    }
};

/// A floor of `tiles` by `tiles`, every wall round it with its top, pillar and shadows, a door on the left, `furniture`
/// pieces of three kinds that carve the walking floor, and `figures` characters of parts on the rig who walk between
/// the free tiles, all in view from the default camera at 540 by 960.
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
    catalogue.AddTemplate("counter", R"(<Object component="NavObstacle" center="0,0.5,0" size="1,1,0.5">
        <MeshRenderer model="counter" mesh="Counter"/> <MeshRenderer model="counter" mesh="Shadow"/></Object>)");
    catalogue.AddTemplate("bookshelf", R"(<Object component="NavObstacle" center="0,0.5,0" size="0.5,1,0.5">
        <MeshRenderer model="bookshelf" mesh="Shelf"/> <MeshRenderer model="bookshelf" mesh="Books1"/>
        <MeshRenderer model="bookshelf" mesh="Books2"/> <MeshRenderer model="bookshelf" mesh="Shadow"/></Object>)");
    catalogue.AddTemplate("round_table", R"(<Object component="NavObstacle" center="0,0.5,0" size="0.5,1,0.5">
        <MeshRenderer model="round_table" mesh="Table"/> <MeshRenderer model="round_table" mesh="Plant"/>
        <MeshRenderer model="round_table" mesh="Shadow"/></Object>)");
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
    std::vector<Box> taken;
    // In rows on every other tile, with walks between them, leaving the walls and the door free; the counters, two
    // tiles long, lie along their rows.
    const int perRow = (tiles - 1) / 2;
    for (int index = 0; index < furniture; ++index) {
        const int x = 1 + 2 * (index % perRow);
        const int y = 1 + 2 * (index / perRow % perRow);
        const size_t kind = static_cast<size_t>(index + index / perRow) % Kinds.size();
        const float yaw = kind == 0 ? 180.0f * static_cast<float>(index % 2) : 90.0f * static_cast<float>(index % 4);
        const Handle<SceneObject> piece =
            Instantiate(Kinds[kind], floor, Placement{tileMiddle(x, y), FromEulerAngles({0, yaw, 0})});
        const Box& bounds = piece->Require<NavObstacle>()->Bounds();
        taken.push_back(Extent{bounds.center - bounds.size / 2.0f, bounds.center + bounds.size / 2.0f}
                            .Transformed(piece->GetTransform()->LocalToWorld())
                            .ToBox());
    }
    const Tile door(0, tiles / 2);
    Navigation::Current().SetWalkableArea([tiles, door](WalkableArea& area) {
        FillShopFloor(area, {.size = {tiles, tiles}, .door = door, .streetRows = 0});
    });

    // The characters walk to any tile that no furniture stands on, two kinds of them by turns.
    std::string people = R"(<Object><Object name="Spots">)";
    for (int y = 0; y < tiles; ++y) {
        for (int x = 0; x < tiles; ++x) {
            const Vector3 middle = tileMiddle(x, y);
            const bool free = std::ranges::none_of(taken, [&](const Box& box) {
                const Vector3 off = glm::abs(middle - box.center) - box.size / 2.0f;
                return off.x < 0.1f && off.z < 0.1f;
            });
            if (free) {
                people += fmt::format(R"(<Object position="{},0,{}"/>)", middle.x, middle.z);
            }
        }
    }
    people += "</Object>";
    static constexpr std::array<const char*, 2> Dress{
        R"(<Item model="human_head"/> <Item model="human_hair_short"/> <Item model="torso_shirt"/>
           <Item model="human_hands"/> <Item model="legs_trousers"/> <Item model="feet_shoes"/>)",
        R"(<Item model="cat_head"/> <Item model="cat_ears"/> <Item model="torso_tunic"/> <Item model="cat_paws"/>
           <Item model="legs_fur"/> <Item model="feet_paws"/> <Item model="cat_tail" fitting="Tail"/>)"};
    for (int index = 0; index < figures; ++index) {
        // They start in a row along the lower wall.
        const Vector3 at = tileMiddle(2 + index * 2 % (tiles - 3), 0);
        people += fmt::format(
            R"(<CharacterRig name="Walker{}" position="{},0,{}" component="NavAgent Wanderer" speed="1.2"
                  spots="@Spots" pause="0.5" Wanderer.animator="@."><With component="RigParts"><parts>{}</parts></With>
               </CharacterRig>)",
            index, at.x, at.z, Dress[static_cast<size_t>(index) % Dress.size()]);
    }
    people += "</Object>";
    catalogue.AddTemplate("ShopPeople", people);
    for (const Handle<Transform>& walker : Instantiate("ShopPeople", floor)->GetTransform()->Children()) {
        if (const Handle<NavAgent> agent = walker->Owner()->Find<NavAgent>()) {
            shop.figures.push_back(agent);
        }
    }
    shop.LookFrom(30);
    return shop;
}

} // namespace Velmor
