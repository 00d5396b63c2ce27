/*
 * Checks how two built scenes are drawn and how their characters move, by reading the recorded
 * draw list, a captured picture and the live objects. The fixture opens a room from markup and
 * feeds a preview camera's texture to a portrait image; its tests then look at pixels, camera
 * placement and fading walls. The last test builds a shop instead and follows eight wandering
 * figures frame by frame. Scenes change only while frames run, so each test plays frames before it
 * records or measures.
 */
#include "core/Files.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Scenes.h"
#include "platform/math/Rotations.h"
#include "platform/nav/Wanderer.h"
#include "platform/rig/Rig.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WallFade.h"
#include "tests/support/measuring/ShopScene.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

// Opens the room at 540 by 960, the size that the pixel positions in the first test are worked out
// for.
class TestRoomTest : public TouchTest {
protected:
    TestRoomTest() {
        host.Resize({540, 960});
        AddTemplate("TestRoom", ReadWholeFile(KETTLEWICK_SOURCE_DIR "/tests/platform/world/TestRoom.xml"));
        // The template has to be added under this name first, and a frame has to run before the
        // objects of the scene are looked up by name.
        Scenes::Open("TestRoom");
        RunFrames();
        Named("PortraitImage")
            ->Require<TextureImage>()
            ->SetTexture(Named("PreviewCamera")->Require<Camera>()->TargetTexture());
    }

    // Picks walls by the start of their owner's name, so "Up" matches whatever begins with
    // "WallUp". The order is that of the search through the children, and an unknown side gives an
    // empty list.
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
    // More than 252 instances within at most 40 calls can only be reached if many instances share
    // a call.
    EXPECT_GT(list.LitInstances().size(), 120 + 44 * 3);
    const Bitmap screen = Display::Current().Capture();
    // The portrait is 280 design pixels, half as many on this screen, 25 from the top left; this counts from its
    // lower left.
    const auto portrait = [&](int x, int y) { return screen.At(25 + x, 960 - 25 - 140 + y); };
    // With the offsets above, (70, 50) is the screen's (95, 845), in the lower half of the 140
    // pixel square. Green must lead red by 0.15 there, which the pale card behind the figure would
    // not give.
    const Color coat = portrait(70, 50);
    EXPECT_GT(coat.g, coat.r + 0.15f) << coat.ToHexRgb();
    // Round the figure there is nothing but the card behind the picture, though the room lies all round it.
    EXPECT_EQ(portrait(6, 134).ToHexRgb(), "FFF8E6");
    EXPECT_EQ(portrait(134, 134).ToHexRgb(), "FFF8E6");
    EXPECT_EQ(portrait(6, 6).ToHexRgb(), "FFF8E6");
    // A character faces +z, the way that it walks; the portrait looks it in the face.
    const Handle<Transform> preview = Named("PreviewCamera")->GetTransform();
    const Handle<Transform> figure = Named("Portrait")->GetTransform();
    // Nearly opposite directions: -0.9 allows about 26 degrees between the camera's view and a
    // straight look into the face.
    EXPECT_LT(glm::dot(preview->Forward(), figure->Forward()), -0.9f);
    // Opposite directions alone would also fit a camera behind the figure that looks away from it,
    // so the camera must be on the figure's front side as well.
    EXPECT_GT(glm::dot(preview->Position() - figure->Position(), figure->Forward()), 0);
}

TEST_F(TestRoomTest, TheWallsThatTheCameraTurnsToFaceFadeOutAndAreDrawnAfterTheOpaque) {
    // Turned to look along -z, the camera has the far row of walls, "Up", in front of it.
    const Handle<Transform> camera = Named("RoomCamera")->GetTransform();
    camera->SetLocalPosition({5, 6.5f, 9.5f});
    camera->SetLocalRotation(FromEulerAngles({45, 220, 0}));
    const std::vector<Handle<WallFade>> near = Walls("Up");
    // Stops here if the scene has changed, because the fourth wall is indexed below.
    ASSERT_EQ(near.size(), 12);
    for (const Handle<WallFade>& wall : near) {
        wall->FadeOut();
    }
    // Half of the fade is over after 0.1 seconds, which catches the walls while they are still
    // blended.
    RunSeconds(0.1);
    EXPECT_NEAR(near[3]->Alpha(), 0.5f, 0.01f);
    const DrawList& list = Display::Current().Record();
    const auto batches = list.LitBatches();
    const auto firstBlended = std::ranges::find(batches, LitQueue::Blended, &DrawList::LitBatch::queue);
    // Without a blended batch the next check would run over an empty range and pass for nothing.
    ASSERT_NE(firstBlended, batches.end());
    EXPECT_TRUE(std::all_of(firstBlended, batches.end(),
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Blended; }));
    // The part before the first blended batch must hold something opaque, or the order of the two
    // queues would not have been tested.
    EXPECT_TRUE(std::any_of(batches.begin(), firstBlended,
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Opaque; }));
    // Now 0.25 seconds have passed since the fade began, and a wall that has faded out must switch
    // its renderers off instead of being drawn with no opacity.
    RunSeconds(0.15);
    for (const Handle<MeshRenderer>& renderer : near[3]->FindAllInChildren<MeshRenderer>()) {
        EXPECT_FALSE(renderer->IsEnabled());
    }
    // The list is recorded anew, since the earlier one describes the half-faded walls.
    EXPECT_EQ(
        std::ranges::count(Display::Current().Record().LitBatches(), LitQueue::Blended, &DrawList::LitBatch::queue), 0);
}

using ShopSceneTest = TouchTest;

TEST_F(ShopSceneTest, TheCharactersWalkFromTileToTileRoundTheFurnitureInsideTheWalls) {
    host.Resize({540, 960});
    const ShopScene shop = MakeShopScene(18, 60, 8);
    ASSERT_EQ(shop.figures.size(), 8);
    // The bounds are taken once, before the figures move, so this relies on furniture that stays
    // where it is. Each piece is measured by its first mesh renderer.
    std::vector<Box> furniture;
    for (const Handle<NavObstacle>& piece : World::FindAll<NavObstacle>()) {
        furniture.push_back(piece->Owner()->FindAllInChildren<MeshRenderer>().front()->WorldBounds());
    }
    ASSERT_EQ(furniture.size(), 60);
    // The walls stand on the outer edges of the outer tiles.
    const float far = 17 * 0.5f + 0.25f;
    std::vector<int> walkedWhileWalking(shop.figures.size());
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames();
        for (size_t index = 0; index < shop.figures.size(); ++index) {
            const NavAgent& agent = *shop.figures[index];
            const Vector3 at = agent.GetTransform()->Position();
            ASSERT_TRUE(at.x > -0.25f && at.x < far && at.z > -0.25f && at.z < far)
                << "frame " << frame << ": " << at.x << ", " << at.z;
            for (const Box& box : furniture) {
                // Negative on an axis where the figure is within the box. For a box one unit wide,
                // 0.47 from its centre gives -0.03, which passes as a brush against the edge,
                // while 0.4 gives -0.1. It takes both x and z to be inside; height is ignored.
                const Vector3 inside = glm::abs(at - box.center) - box.size / 2.0f;
                ASSERT_FALSE(inside.x < -0.05f && inside.z < -0.05f)
                    << agent.Owner()->Name() << " walked into furniture at " << at.x << "," << at.z;
            }
            const Handle<Animator> animator = agent.Owner()->Require<Rig>()->GetAnimator();
            // Slower frames are left out, as the flag may rightly be either way while a figure
            // starts or stops. A fast frame without the flag costs as much as a thousand good ones
            // earn.
            if (glm::length(agent.Velocity()) > 0.8f * agent.Speed()) {
                walkedWhileWalking[index] += animator->Flag("Walking") ? 1 : -1000;
            }
        }
    }
    for (size_t index = 0; index < shop.figures.size(); ++index) {
        // A figure that stood still would pass the checks on walls and furniture, so each must
        // have arrived somewhere and have been seen walking.
        EXPECT_GE(shop.figures[index]->Owner()->Require<Wanderer>()->Arrivals(), 1) << index;
        EXPECT_GT(walkedWhileWalking[index], 0) << index;
    }
    // However many characters, all their parts are drawn in two calls, the shadows' and the rest's, and nothing of
    // theirs goes by instances.
    const DrawList& list = Display::Current().Record();
    EXPECT_EQ(std::ranges::count_if(list.LitBatches(), &DrawList::LitBatch::IsMerged), 2);
    std::set<const Mesh*> parts;
    for (const Handle<NavAgent>& figure : shop.figures) {
        for (const Handle<MeshRenderer>& renderer : figure->Owner()->FindAllInChildren<MeshRenderer>()) {
            parts.insert(renderer->GetMesh().get());
        }
    }
    // Guards the loop below, which would prove nothing with hardly any meshes to look for.
    ASSERT_GT(parts.size(), 20);
    for (const DrawList::LitBatch& batch : list.LitBatches()) {
        EXPECT_TRUE(batch.IsMerged() || !parts.contains(batch.mesh.get())) << batch.mesh->Name();
    }
    EXPECT_LE(list.DrawCallCount(), 40);
}

} // namespace
} // namespace Velmor
