#include "core/Files.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Scenes.h"
#include "platform/math/Rotations.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Wanderer.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/rig/RigParts.h"
#include "platform/scene/Log.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/FacingWalls.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WallFade.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

/// The room as a scene, with its walkers, its walls that fade and its portrait.
class RoomTest : public TouchTest {
protected:
    RoomTest() {
        host.Resize({540, 960});
        Log::OnMessage().Add(this, [this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) {
                warnings.emplace_back(message);
            }
        });
        AddTemplate("TestRoom", ReadWholeFile(KETTLEWICK_SOURCE_DIR "/tests/platform/room/TestRoom.xml"));
        Scenes::Open("TestRoom");
        RunFrames();
    }

    /// Turns the room's camera about the middle of the floor, looking down as it does at first.
    static void LookFrom(float yaw) {
        const Quaternion turn = FromEulerAngles({45, yaw, 0});
        const Handle<Transform> camera = Named("RoomCamera")->GetTransform();
        camera->SetPosition(Vector3(2.75f, 0, 2.25f) - turn * Vector3(0, 0, 15));
        camera->SetRotation(turn);
    }

    std::vector<std::string> warnings;
};

TEST_F(RoomTest, TheRoomComesUpWholeWithEveryPartOnItsRig) {
    EXPECT_THAT(warnings, testing::IsEmpty());
    const std::vector<Handle<MeshRenderer>> renderers = World::FindAll<MeshRenderer>();
    for (const Handle<MeshRenderer>& renderer : renderers) {
        EXPECT_TRUE(renderer->GetMesh()) << renderer->Owner()->Name();
        EXPECT_GT(renderer->WorldBounds().size.x, 0) << renderer->Owner()->Name();
    }
    EXPECT_EQ(Named("Floor")->FindAllInChildren<MeshRenderer>().size(), 12 * 10);
    // Every side but the door's tile has a wall, and each wall and the door fade.
    EXPECT_EQ(Named("Walls")->FindAllInChildren<WallFade>().size(), 2 * 12 + 2 * 10);
    EXPECT_EQ(Named("Furniture")->FindAllInChildren<NavObstacle>().size(), 3);

    for (const auto& [name, parts] : {std::pair("Person", 6), {"Cat", 7}, {"Portrait", 7}}) {
        const Handle<SceneObject> character = Named(name);
        const Handle<Rig> rig = character->Require<Rig>();
        ASSERT_EQ(character->Require<RigParts>()->Made().size(), parts) << name;
        for (const Handle<BoneSkin>& skin : character->FindAllInChildren<BoneSkin>()) {
            const Handle<Transform>& bone = skin->Bones().front();
            const bool onRig = std::ranges::find(rig->Bones(), bone) != rig->Bones().end();
            bool onTail = false;
            for (Handle<Transform> above = bone; above && !onTail; above = above->Parent()) {
                onTail = above == rig->TailAttachment();
            }
            EXPECT_TRUE(onRig || onTail) << name << " " << skin->Owner()->Name() << " on " << bone->Owner()->Name();
        }
        EXPECT_EQ(character->FindAllInChildren<MeshRenderer>().front()->LayerBit(),
                  RenderLayerBit(std::string_view(name) == "Portrait" ? "Preview" : "Default"));
    }
    // The face lies on the rig's head however the walk turns it.
    RunSeconds(2.3);
    const Handle<Rig> rig = Named("Person")->Require<Rig>();
    const Handle<Transform> face =
        Named("Person")->GetTransform()->FindChild("human_head/Root/Hips/Spine/Neck/Head/Face");
    ASSERT_TRUE(face);
    EXPECT_LT(glm::distance(face->Position(), rig->FindBone("Head")->Position()), 1e-4f);
    EXPECT_LT(glm::length(face->Rotation() * Vector3(0, 0, 1) - rig->FindBone("Head")->Forward()), 1e-3f);

    const Bitmap screen = Display::Current().Capture();
    int dark = 0;
    for (int y = 0; y < screen.size.height; y += 4) {
        for (int x = 0; x < screen.size.width; x += 4) {
            const Color pixel = screen.At(x, y);
            dark += pixel.r + pixel.g + pixel.b < 0.25f ? 1 : 0;
        }
    }
    EXPECT_LT(dark, screen.size.width * screen.size.height / 16 / 200) << "pixels that are nearly black";

    // The floor and the walls go by instances of a few meshes: the two sides that face the camera are faded out.
    const DrawList& list = Display::Current().Record();
    EXPECT_LE(list.DrawCallCount(), 40);
    EXPECT_GT(list.LitInstances().size(), 120 + 22 * 3);
}

TEST_F(RoomTest, TheCharactersWalkToSpotsRoundTheFurnitureAndStandThere) {
    struct Walker {
        Handle<Wanderer> wanderer;
        Handle<NavAgent> agent;
        Handle<Animator> animator;
        int arrivals = 0;
    };
    std::vector<Walker> walkers;
    for (const std::string_view name : {"Person", "Cat"}) {
        const Handle<SceneObject> character = Named(name);
        walkers.push_back(
            {character->Require<Wanderer>(), character->Require<NavAgent>(), character->Require<Rig>()->GetAnimator()});
    }
    // Where the body of each piece stands, whatever cuts the floor under it.
    std::vector<Box> furniture;
    for (const Handle<Transform>& piece : Named("Furniture")->GetTransform()->Children()) {
        furniture.push_back(piece->Owner()->FindAllInChildren<MeshRenderer>().front()->WorldBounds());
    }
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames();
        for (Walker& walker : walkers) {
            const Vector3 at = walker.agent->GetTransform()->Position();
            const std::string& name = walker.agent->Owner()->Name();
            for (const Box& box : furniture) {
                // Its middle keeps out of the footprint, which the walker's radius widens.
                const Vector3 inside = glm::abs(at - box.center) - box.size / 2.0f;
                ASSERT_FALSE(inside.x < -0.05f && inside.z < -0.05f)
                    << name << " walked into furniture at " << at.x << "," << at.z << " in frame " << frame;
            }
            if (walker.wanderer->Arrivals() > walker.arrivals) {
                walker.arrivals = walker.wanderer->Arrivals();
                const Vector3 goal = walker.wanderer->Goal()->Position();
                EXPECT_LE(glm::distance(Vector2(at.x, at.z), Vector2(goal.x, goal.z)), 0.2f) << name;
                EXPECT_FALSE(walker.animator->Flag("Walking")) << name;
            }
            // At its pace it walks; it may slow down once it stands.
            if (glm::length(walker.agent->Velocity()) > 0.8f * walker.agent->Speed()) {
                EXPECT_TRUE(walker.animator->Flag("Walking")) << name;
            }
        }
    }
    for (const Walker& walker : walkers) {
        EXPECT_GE(walker.arrivals, 3) << walker.agent->Owner()->Name();
        EXPECT_EQ(walker.animator->CurrentState() == "Walk", walker.animator->Flag("Walking"));
    }
}

TEST_F(RoomTest, TheWallsThatTheCameraFacesFadeOutAsItTurnsAndTheOthersComeBack) {
    const auto side = [](const Handle<WallFade>& wall) {
        return FacingWalls::SideOf(FloorGrid::YawToward(wall->GetTransform()->Forward()));
    };
    const std::vector<Handle<WallFade>> walls = Named("Walls")->FindAllInChildren<WallFade>();
    EXPECT_EQ(side(Named("Door")->Require<WallFade>()), TileSide::Left);
    struct Case {
        float yaw;
        std::vector<TileSide> hidden;
    };
    for (const auto& [yaw, hidden] : std::vector<Case>{{40, {TileSide::Down, TileSide::Left}},
                                                       {90, {TileSide::Left}},
                                                       {180, {TileSide::Up}},
                                                       {230, {TileSide::Up, TileSide::Right}},
                                                       {270, {TileSide::Right}},
                                                       {0, {TileSide::Down}}}) {
        LookFrom(yaw);
        RunSeconds(0.1);
        // Halfway through.
        for (const Handle<WallFade>& wall : walls) {
            EXPECT_TRUE(wall->IsFading() || std::ranges::count(hidden, side(wall)) == 0 || wall->Alpha() == 0)
                << yaw << " " << wall->Owner()->Name();
        }
        RunSeconds(0.15);
        for (const Handle<WallFade>& wall : walls) {
            const bool shown = std::ranges::count(hidden, side(wall)) == 0;
            EXPECT_EQ(wall->Alpha(), shown ? 1 : 0) << yaw << " " << wall->Owner()->Name();
            for (const Handle<MeshRenderer>& renderer : wall->FindAllInChildren<MeshRenderer>()) {
                EXPECT_EQ(renderer->IsEnabled(), shown) << yaw << " " << wall->Owner()->Name();
            }
        }
    }
}

TEST_F(RoomTest, WallsHalfwayThroughTheirFadeAreBatchedByKindAsTheOpaqueAre) {
    LookFrom(40);
    RunSeconds(0.3);
    const size_t atRest = Display::Current().Record().DrawCallCount();
    // The other way round, the two sides that were hidden come back and the two that were shown fade out.
    LookFrom(220);
    RunSeconds(0.1);
    const DrawList& list = Display::Current().Record();
    std::vector<DrawList::LitBatch> blended;
    for (const DrawList::LitBatch& batch : list.LitBatches()) {
        if (batch.queue != LitQueue::Blended) {
            continue;
        }
        EXPECT_TRUE(std::ranges::none_of(blended, [&](const DrawList::LitBatch& other) {
            return other.mesh == batch.mesh && other.part == batch.part && other.texture == batch.texture;
        })) << batch.mesh->Name();
        blended.push_back(batch);
    }
    // Every wall and the door are on their way in or out, yet all of a kind fade in one batch, which draws twice:
    // the parts of the wall's body, top and pillar, and those of the door.
    EXPECT_EQ(blended.size(), 8);
    // What fades is drawn after everything opaque.
    const auto batches = list.LitBatches();
    const auto firstBlended = std::ranges::find(batches, LitQueue::Blended, &DrawList::LitBatch::queue);
    EXPECT_TRUE(std::all_of(firstBlended, batches.end(),
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Blended; }));
    EXPECT_TRUE(std::any_of(batches.begin(), firstBlended,
                            [](const DrawList::LitBatch& batch) { return batch.queue == LitQueue::Opaque; }));
    EXPECT_LE(list.DrawCallCount(), atRest + 2 * blended.size()) << atRest;
}

TEST_F(RoomTest, TwoFingersThatTurnTheCameraFadeTheWallsThatItComesToFace) {
    const Handle<Transform> camera = Named("RoomCamera")->GetTransform();
    const Vector2 middle(270, 480);
    Press(middle - Vector2(100, 0), 0);
    Press(middle + Vector2(100, 0), 1);
    for (int step = 1; step <= 9; ++step) {
        const float angle = glm::radians(10.0f * step);
        const Vector2 offset = 100.0f * Vector2(std::cos(angle), std::sin(angle));
        MoveTo(middle - offset, 0);
        MoveTo(middle + offset, 1);
    }
    Lift(middle - Vector2(0, 100), 0);
    Lift(middle + Vector2(0, 100), 1);
    RunSeconds(0.3);
    const float yaw = FloorGrid::YawToward(camera->Forward());
    // A quarter turn either way from 40.
    EXPECT_NEAR(std::abs(yaw - 40), 90, 1) << yaw;
    int hidden = 0;
    for (const Handle<WallFade>& wall : Named("Walls")->FindAllInChildren<WallFade>()) {
        const bool hides = FacingWalls::HidesFloor(FacingWalls::SideOf(wall->GetTransform()->EulerAngles().y), yaw);
        EXPECT_EQ(wall->Alpha(), hides ? 0 : 1) << wall->Owner()->Name();
        hidden += hides ? 1 : 0;
    }
    // Two sides: one of 12 walls and one of 10, the door among them.
    EXPECT_EQ(hidden, 22);
}

TEST_F(RoomTest, ThePortraitShowsTheCharacterAndNothingOfTheRoom) {
    RunFrames();
    const Bitmap screen = Display::Current().Capture();
    // The picture is 280 design pixels, half as many on this screen, 25 from the top left; this counts from its lower
    // left.
    const auto portrait = [&](int x, int y) { return screen.At(25 + x, 960 - 25 - 140 + y); };
    int figure = 0;
    for (int y = 10; y < 130; y += 4) {
        for (int x = 10; x < 130; x += 4) {
            figure += portrait(x, y).ToHexRgb() != "FFF8E6" ? 1 : 0;
        }
    }
    EXPECT_GT(figure, 30 * 30 / 8);
    for (const auto& [x, y] : {std::pair(3, 3), {136, 3}, {3, 136}, {136, 136}}) {
        EXPECT_EQ(portrait(x, y).ToHexRgb(), "FFF8E6") << x << "," << y;
    }
    const Color coat = portrait(70, 50);
    EXPECT_GT(coat.g, coat.r + 0.15f) << coat.ToHexRgb();
    // A character faces +z, the way that it walks; the portrait looks it in the face.
    const Handle<Transform> preview = Named("PreviewCamera")->GetTransform();
    const Handle<Transform> character = Named("Portrait")->GetTransform();
    EXPECT_LT(glm::dot(preview->Forward(), character->Forward()), -0.9f);
    EXPECT_GT(glm::dot(preview->Position() - character->Position(), character->Forward()), 0);
}

} // namespace
} // namespace Velmor
