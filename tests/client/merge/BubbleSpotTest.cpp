/*
 * Puts a new bubble into the saved bubbles of the started game and checks where its view comes to
 * hover. After AddTo, a second of frames lets the view appear in the world, and screen points are
 * then probed for what a touch there would meet. One test has the bubble leave a cloud area's sign
 * touchable, the other has the hover spot avoid the interface.
 */
#include "client/merge/areas/AreaMarkers.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/bubbles/HoverSpot.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/missions/screens/MissionPreview.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/GridItemBubble.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// The real game's board.
class BubbleSpotTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    /// As far aside as a bubble of the board may hover.
    static constexpr Vector2 HoverReach{2.6f, 3};

    static Handle<Collider> TouchedAt(Vector3 position) {
        return Collider::At(Camera::Main()->WorldToScreen(position));
    }
};

TEST_F(BubbleSpotTest, ANewBubbleLeavesTheSignOfTheNextCloudInSight) {
    const Handle<CloudAreaUI> marker = World::Find<CloudAreaUI>();
    ASSERT_TRUE(marker);
    const Vector3 sign = marker->GetTransform()->Position();
    Transform& camera = *Camera::Main()->GetTransform();
    // Only x and y follow the sign; the camera keeps its own z.
    camera.SetPosition(Vector3(Vector2(sign), camera.Position().z));
    RunFrames();
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["gold_1"]});
    RunSeconds(1);

    EXPECT_EQ(TouchedAt(sign)->FindInParents<CloudAreaUI>(), marker);
    const Handle<GridItemBubbleMB> bubble = World::Find<GridItemBubbleMB>();
    ASSERT_TRUE(bubble);
    // The bubble must be touchable too, or one that hid behind the sign would pass.
    EXPECT_EQ(TouchedAt(bubble->HoverPosition())->FindInParents<GridItemBubbleMB>(), bubble);
}

TEST_F(BubbleSpotTest, ABubbleWhosePlaceIsUnderTheErrandsHoversWhereAFingerReachesIt) {
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["gold_1"]});
    RunSeconds(1);
    const Handle<GridItemBubbleMB> bubble = World::Find<GridItemBubbleMB>();
    const Handle<MissionPreview> errand = World::Find<MissionPreview>();
    ASSERT_TRUE(bubble && errand);
    // The ray through the centre of the errand's button gives the point of the board that the
    // button covers, so a bubble moved there has its own place under the interface.
    const std::optional<Vector3> underErrand = GridItemManager::Instance()->m_gridTileManager->GetHitPoint(
        Camera::Main()->ScreenRay(errand->Owner()->Require<Button>()->ScreenRect().Center()));
    ASSERT_TRUE(underErrand);
    bubble->Move(*underErrand);

    const Vector3 spot = FindHoverSpot(*bubble, HoverReach);
    EXPECT_FALSE(Input::UiAt(Vector2(Camera::Main()->WorldToScreen(spot))));
}

} // namespace
} // namespace Velmor
