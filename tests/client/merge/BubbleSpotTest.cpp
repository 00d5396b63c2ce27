#include "client/merge/areas/AreaMarkers.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/GridItemBubble.h"
#include "platform/input/Collider.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// The real game's board.
class BubbleSpotTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static Handle<Collider> TouchedAt(Vector3 position) {
        return Collider::At(Camera::Main()->WorldToScreen(position));
    }
};

TEST_F(BubbleSpotTest, ANewBubbleLeavesTheSignOfTheNextCloudInSight) {
    const Handle<CloudAreaUI> marker = World::Find<CloudAreaUI>();
    ASSERT_TRUE(marker);
    const Vector3 sign = marker->GetTransform()->Position();
    Transform& camera = *Camera::Main()->GetTransform();
    camera.SetPosition(Vector3(Vector2(sign), camera.Position().z));
    RunFrames();
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, {GridItemData::instances["gold_1"]});
    RunSeconds(1);

    EXPECT_EQ(TouchedAt(sign)->FindInParents<CloudAreaUI>(), marker);
    const Handle<GridItemBubbleMB> bubble = World::Find<GridItemBubbleMB>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(TouchedAt(bubble->HoverPosition())->FindInParents<GridItemBubbleMB>(), bubble);
}

} // namespace
} // namespace Velmor
