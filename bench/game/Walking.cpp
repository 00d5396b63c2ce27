/*
 * Times two jobs of the navigation code on a made-up shop: rebuilding the mesh after a room is
 * added, and finding paths across the floor. FillShop describes the tiles, walls and door, and
 * MeasureWalking hands it to the navigation as a callback. Furniture and walkers are then placed,
 * frames run between the rebuilds, and random paths are searched at the end. The loop and the
 * callback share the flag withModule, so it has to change before Refresh is called.
 */
#include "bench/game/Walking.h"

#include <random>

#include "bench/game/Measuring.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/FrameTime.h"
#include "platform/services/files/MemoryFileStore.h"

namespace Velmor {
namespace {

constexpr int Side = 18;
constexpr Tile Door{8, 0};
constexpr int Furniture = 60;
constexpr int Walkers = 8;
constexpr int Rebuilds = 10;
constexpr int Paths = 2'000;

/// The shop, with the module on its right when it is there, and a street along its lower side.
void FillShop(WalkableArea& area, bool withModule) {
    const auto isFloor = [withModule](Tile tile) {
        const bool inShop = tile.x >= 0 && tile.x < Side && tile.y >= 0 && tile.y < Side;
        const bool inModule = withModule && tile.x >= Side && tile.x < Side + 3 && tile.y >= 0 && tile.y < 6;
        return inShop || inModule;
    };
    for (int x = 0; x < Side + 3; ++x) {
        for (int y = 0; y < Side; ++y) {
            if (isFloor({x, y})) {
                area.tiles.emplace_back(x, y);
                for (const TileSide side : {TileSide::Up, TileSide::Right, TileSide::Down, TileSide::Left}) {
                    // The street is not floor to isFloor, so the shop's lower edge gets walls too
                    // and the way out is listed as a door. Without the module the tiles at x = 17
                    // have a wall on their right; with it, those at y = 0 to 5 do not.
                    if (!isFloor(FloorGrid::Beside({x, y}, side))) {
                        area.walls.push_back({{x, y}, side});
                    }
                }
            }
        }
    }
    for (int x = -4; x < Side + 6; ++x) {
        area.tiles.emplace_back(x, -1);
        area.tiles.emplace_back(x, -2);
    }
    area.doors.push_back(Door);
}

} // namespace

WalkingFigures MeasureWalking() {
    OffscreenHost host({540, 960});
    MemoryFileStore files;
    SilentAudioDevice audio(FrameTime::Monotonic);
    World world({host, files, audio, {}});
    // The fixed seed repeats the same sequence of random numbers, so that runs can be compared.
    std::mt19937 random(15);
    const auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };

    bool withModule = false;
    Navigation& navigation = Navigation::Current();
    navigation.SetWalkableArea([&withModule](WalkableArea& area) { FillShop(area, withModule); });
    for (int piece = 0; piece < Furniture; ++piece) {
        // Here y runs from 1 to 17, which keeps the row of the door free of furniture. Two pieces
        // may share a tile.
        Tile tile(below(Side), 1 + below(Side - 1));
        const Handle<SceneObject> object = SceneObject::Create("Furniture");
        object->GetTransform()->SetPosition(FloorGrid::CenterOf(tile));
        object->GetTransform()->SetEulerAngles({0, FloorGrid::YawOf(below(4)), 0});
        object->Add<NavObstacle>()->SetBounds({.center = {0, 0.4f, 0}, .size = {0.25f, 0.4f, 0.25f}});
    }
    std::vector<Handle<NavAgent>> walkers;
    for (int walker = 0; walker < Walkers; ++walker) {
        const Handle<SceneObject> object = SceneObject::Create("Walker");
        object->GetTransform()->SetPosition(FloorGrid::CenterOf({walker, -1}));
        walkers.push_back(object->Add<NavAgent>());
    }
    world.RunFrame(1.0 / 60);
    for (const Handle<NavAgent>& walker : walkers) {
        walker->SetDestination(FloorGrid::CenterOf({below(Side), below(Side)}));
    }

    WalkingFigures figures;
    for (int rebuild = 0; rebuild < 2 * Rebuilds; ++rebuild) {
        for (int frame = 0; frame < 10; ++frame) {
            world.RunFrame(1.0 / 60);
        }
        // Of the 20 flips, the 10 that add the module are kept; the 10 that take it away are timed
        // but dropped. The loop ends with the module gone.
        withModule = !withModule;
        const double milliseconds = CpuMilliseconds([&] { navigation.Refresh(); });
        if (withModule) {
            figures.rebuildMilliseconds.push_back(milliseconds);
        }
    }
    const NavMesh& mesh = navigation.Mesh();
    for (int path = 0; path < Paths; ++path) {
        // x runs from 0 to 20 and y from -2 to 17, which takes in both rows of the street.
        const Vector3 from = FloorGrid::CenterOf({below(Side + 3), below(Side + 2) - 2});
        const Vector3 to = FloorGrid::CenterOf({below(Side + 3), below(Side + 2) - 2});
        figures.pathMilliseconds.push_back(CpuMilliseconds([&] { mesh.FindPath(from, to); }));
    }
    return figures;
}

} // namespace Velmor
