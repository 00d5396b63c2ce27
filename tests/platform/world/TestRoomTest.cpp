#include "core/Files.h"
#include "platform/assets/Scenes.h"
#include "platform/math/Rotations.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WallFade.h"
#include "tests/support/measuring/ShopScene.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

class TestRoomTest : public TouchTest {
protected:
    TestRoomTest() {
        host.Resize({540, 960});
        AddTemplate("TestRoom", ReadWholeFile(KETTLEWICK_SOURCE_DIR "/tests/platform/world/TestRoom.xml"));
        Scenes::Open("TestRoom");
        RunFrames();
        Named("PortraitImage")
            ->Require<TextureImage>()
            ->SetTexture(Named("PreviewCamera")->Require<Camera>()->TargetTexture());
    }

    static std::vector<Handle<WallFade>> Walls(std::string_view side) {
        std::vector<Handle<WallFade>> walls;
        for (const Handle<WallFade>& wall : Named("Walls")->FindAllInChildren<WallFade>()) {
            if (wall->Owner()->Name().starts_with("Wall" + std::string(side))) {
                walls.push_back(wall);
            }
        }
        return walls;
    }
};

TEST_F(TestRoomTest, TheRoomIsDrawnInAFewCallsAndItsPortraitHoldsOnlyTheFigure) {
    const DrawList& list = Display::Current().Record();
    EXPECT_LE(list.DrawCallCount(), 40);
    EXPECT_GT(list.LitInstances().size(), 120 + 44 * 3);
    const Bitmap screen = Display::Current().Capture();
    // The portrait is 280 design pixels, half as many on this screen, 25 from the top left; this counts from its
    // lower left.
    const auto portrait = [&](int x, int y) { return screen.At(25 + x, 960 - 25 - 140 + y); };
    const Color coat = portrait(70, 50);
    EXPECT_GT(coat.g, coat.r + 0.15f) << coat.ToHexRgb();
    // Round the figure there is nothing but the card behind the picture, though the room lies all round it.
    EXPECT_EQ(portrait(6, 134).ToHexRgb(), "FFF8E6");
    EXPECT_EQ(portrait(134, 134).ToHexRgb(), "FFF8E6");
    EXPECT_EQ(portrait(6, 6).ToHexRgb(), "FFF8E6");
    // A character faces +z, the way that it walks; the portrait looks it in the face.
    const Handle<Transform> preview = Named("PreviewCamera")->GetTransform();
    const Handle<Transform> figure = Named("Portrait")->GetTransform();
    EXPECT_LT(glm::dot(preview->Forward(), figure->Forward()), -0.9f);
    EXPECT_GT(glm::dot(preview->Position() - figure->Position(), figure->Forward()), 0);
}

TEST_F(TestRoomTest, TheWallsThatTheCameraTurnsToFaceFadeOutAndAreDrawnAfterTheOpaque) {
    // Turned to look along -z, the camera has the far row of walls, "Up", in front of it.
    const Handle<Transform> camera = Named("RoomCamera")->GetTransform();
    camera->SetLocalPosition({5, 6.5f, 9.5f});
    camera->SetLocalRotation(FromEulerAngles({45, 220, 0}));
    const std::vector<Handle<WallFade>> near = Walls("Up");
    ASSERT_EQ(near.size(), 12);
    for (const Handle<WallFade>& wall : near) {
        wall->FadeOut();
    }
    RunSeconds(0.1);
    EXPECT_NEAR(near[3]->Alpha(), 0.5f, 0.01f);
    const DrawList& list = Display::Current().Record();
    const auto batches = list.LitBatches();
    const auto firstBlended = std::ranges::find(batches, LitQueue::Blended, &DrawList::LitBatch::queue);
    ASSERT_NE(firstBlended, batches.end());
    EXPECT_TRUE(std::all_of(firstBlended, batches.end(),
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Blended; }));
    EXPECT_TRUE(std::any_of(batches.begin(), firstBlended,
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Opaque; }));
    RunSeconds(0.15);
    for (const Handle<MeshRenderer>& renderer : near[3]->FindAllInChildren<MeshRenderer>()) {
        EXPECT_FALSE(renderer->IsEnabled());
    }
    EXPECT_EQ(
        std::ranges::count(Display::Current().Record().LitBatches(), LitQueue::Blended, &DrawList::LitBatch::queue), 0);
}

using ShopSceneTest = TouchTest;

TEST_F(ShopSceneTest, TheFiguresWalkInsideTheWalls) {
    const ShopScene shop = MakeShopScene(18, 6, 8);
    // The walls stand on the outer edges of the outer tiles; a figure is a little under half a tile wide.
    const float far = 17 * 0.5f;
    for (int step = 0; step < 600; ++step) {
        shop.Walk(1.0f / 60);
        for (const Handle<Transform>& figure : shop.figures) {
            const Vector3 at = figure->LocalPosition();
            ASSERT_TRUE(at.x >= 0 && at.x <= far && at.z >= 0 && at.z <= far)
                << "step " << step << ": " << at.x << ", " << at.z;
        }
    }
}

} // namespace
} // namespace Velmor
