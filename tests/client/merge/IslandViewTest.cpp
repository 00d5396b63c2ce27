#include "client/merge/grid/GridTileManager.h"
#include "engine/data/board/grid/GridTile.h"
#include "platform/world/Camera.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class IslandViewTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

/// However far the player pans, a good part of the island stays on the screen: the view is never open sea.
TEST_F(IslandViewTest, EveryCornerOfThePanningBoundsLooksAtLand) {
    const Handle<TouchCameraController> controller = World::Find<TouchCameraController>();
    ASSERT_TRUE(controller && controller->Bounds());
    const Rect bounds = *controller->Bounds();
    const float halfHeight = Camera::Main()->OrthographicSize();
    const Vector2 half(halfHeight * World::ScreenSize().x / World::ScreenSize().y, halfHeight);

    for (const Vector2& corner :
         {bounds.Min(), bounds.Max(), Vector2(bounds.x, bounds.YMax()), Vector2(bounds.XMax(), bounds.y)}) {
        // The view less the bands of counters at its top and buttons at its bottom.
        const Vector2 open = half * Vector2(1, 0.75f);
        const Rect middle = Rect::FromCorners(corner - open, corner + open);
        int tiles = 0;
        for (const Ptr<const GridTile>& tile : GridTile::instances.Values()) {
            tiles += middle.Contains(Vector2(GridTileManager::PointToVec3(tile->position))) ? 1 : 0;
        }
        EXPECT_GE(tiles, 3) << "at " << corner.x << "," << corner.y;
    }
}

} // namespace
} // namespace Velmor
