/*
 * Draws lit meshes and checks them in two ways: by the batches and instances that Display records,
 * and by the colours of pixels in a captured picture. MeshTest supplies the shared pieces: a small
 * screen with a camera, cubes that use one mesh but are coloured separately, and copies of the
 * recorded batches. With these the tests cover batching, blending, fades, light, render targets,
 * particles and avatar tones. Others load baked models and check their nodes, their direction and
 * how long they stay loaded. Where light decides the exact colour, the checks use margins instead.
 */
#include "core/Format.h"
#include "platform/assets/ContentProblem.h"
#include "platform/assets/Models.h"
#include "platform/math/Rotations.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WallFade.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

/// A cube of one unit, with flat faces, in one material.
MeshRef Cube() {
    // Built once and shared by all cubes, because renderers have to show the same mesh to fall
    // into one batch.
    static const MeshRef cube = [] {
        std::vector<LitVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int axis = 0; axis < 3; ++axis) {
            // Two faces for each axis. Doubling the side of -0.5 or 0.5 gives a normal of length
            // one that points out of the cube.
            for (const float side : {-0.5f, 0.5f}) {
                Vector3 normal;
                normal[axis] = side * 2;
                const Vector3 u = axis == 0 ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
                // Crossing u with v gives the normal back, for either side, so one order of
                // corners winds every face the same way as seen from outside. For the face at +x,
                // u is 0,0,1 and v is 0,-1,0.
                const Vector3 v = glm::cross(normal, u);
                // Faces do not share vertices, since a corner needs a different normal in each.
                // The cube has 24 vertices, and this is where the current face's four begin.
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
                    // The corner 1,-1 becomes half of u minus half of v on the face, and 1,0 in
                    // the texture: corners of -1 and 1 are halved for the position and moved to
                    // the range 0 to 1 for the texture.
                    vertices.push_back(
                        {normal / 2.0f + (u * corner.x + v * corner.y) / 2.0f, normal, corner / 2.0f + 0.5f});
                }
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
        // A single part that covers all 36 indices and uses the first material.
        return std::make_shared<Mesh>("Cube", vertices, indices, std::vector<Mesh::Part>{{0, indices.size(), 0}});
    }();
    return cube;
}

class MeshTest : public TouchTest {
protected:
    /// The screen becomes 108 by 192, and a camera looks down at the origin from 5 back and 3 up.
    void MakeCamera(std::string_view extra = "") {
        host.Resize({108, 192});
        // The camera is 5 back and 3 up, and the angle whose tangent is 3 / 5 is about 31 degrees,
        // so the origin is in the middle of the picture. The extra text is put inside the tag and
        // has to be written as attributes.
        Make(Format(R"(<Camera name="Camera" perspective="true" fieldOfView="40" position="0,3,-5"
                               rotation="31,0,0" background="#000" {0}/>)",
                    extra));
    }

    // Makes an object with a renderer of the shared cube. The mesh is set before the colour,
    // because SetMesh is what gives the renderer the material to be coloured. Each cube can then
    // have its own colour while the mesh stays common to all.
    static Handle<MeshRenderer> MakeCube(std::string_view name, Vector3 at, Color color,
                                         std::string_view layer = "Default", Vector3 size = {1, 1, 1}) {
        const Handle<SceneObject> object = SceneObject::Create(std::string(name));
        object->GetTransform()->SetLocalPosition(at);
        object->GetTransform()->SetLocalScale(size);
        const Handle<MeshRenderer> renderer = object->Add<MeshRenderer>();
        renderer->SetLayer(layer);
        renderer->SetMesh(Cube(), {{.name = "Paint"}});
        renderer->GetMaterial().SetColor(Material::BaseColor, color);
        return renderer;
    }

    // Captures the screen anew at each call. To compare several points of one picture, take the
    // capture once and read them all from it.
    static Color ColorAt(int x, int y) { return Display::Current().Capture().At(x, y); }

    // Returns a copy, so that a test can keep the batches while it changes the scene and records
    // again.
    static std::vector<DrawList::LitBatch> LitBatches() {
        const auto batches = Display::Current().Record().LitBatches();
        return {batches.begin(), batches.end()};
    }
};

TEST_F(MeshTest, RenderersOfOneMeshShareADrawCallWhateverTheirColoursUntilOneFades) {
    MakeCamera();
    std::vector<Handle<MeshRenderer>> cubes;
    for (int i = 0; i < 300; ++i) {
        // A grid of 20 columns and 15 rows, 0.1 apart, with cubes of 0.05, so none touches
        // another. Each red is different, so the single batch cannot come from equal colours.
        cubes.push_back(MakeCube("Cube", {(i % 20 - 10) * 0.1f, 0, (i / 20) * 0.1f}, {i / 300.0f, 0.5f, 1, 1},
                                 "Default", {0.05f, 0.05f, 0.05f}));
    }
    ASSERT_EQ(LitBatches().size(), 1);
    EXPECT_EQ(LitBatches()[0].instanceCount, 300);
    EXPECT_EQ(Display::Current().Record().DrawCallCount(), 1);

    // An alpha below one moves this cube to the blended queue, which splits it from the batch.
    // With the next cube switched off, 300 - 2 = 298 stay opaque.
    cubes[7]->GetMaterial().SetColor(Material::BaseColor, Color::White.WithAlpha(0.5f));
    cubes[8]->SetEnabled(false);
    const std::vector<DrawList::LitBatch> batches = LitBatches();
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[0].queue, LitQueue::Opaque);
    EXPECT_EQ(batches[0].instanceCount, 298);
    EXPECT_EQ(batches[1].queue, LitQueue::Blended);
    EXPECT_EQ(batches[1].instanceCount, 1);
}

TEST_F(MeshTest, WhatIsBlendedIsDrawnFromFarToNearAndWhatIsOffScreenNotAtAll) {
    MakeCamera();
    // The nearer cube is made first, so drawing in the order of creation would give the wrong
    // result. The different alphas tell the two apart in the recorded list.
    MakeCube("Near", {0, 0, -1}, Color::White.WithAlpha(0.5f));
    MakeCube("Far", {0, 0, 2}, Color::White.WithAlpha(0.25f));
    // The camera stands at z = -5, so this one is behind it; the next is in front but far to the
    // side.
    MakeCube("Behind", {0, 0, -20}, Color::White);
    MakeCube("Aside", {40, 0, 0}, Color::White);
    const auto& list = Display::Current().Record();
    // Both cubes fit into one batch, as the order from far to near is kept by the instances within
    // it.
    ASSERT_EQ(list.LitBatches().size(), 1);
    ASSERT_EQ(list.LitInstances().size(), 2);
    // Alpha is stored as a byte: 0.25 * 255 = 63.75 rounds to 64, and 127.5 to 128.
    EXPECT_FLOAT_EQ(list.LitInstances()[0].Alpha(), 64 / 255.0f);
    EXPECT_FLOAT_EQ(list.LitInstances()[1].Alpha(), 128 / 255.0f);
}

TEST_F(MeshTest, AWallHalfwayThroughItsFadeIsHalfSeeThroughAndDrawnAfterTheOpaque) {
    MakeCamera();
    MakeCube("Floor", {0, -0.6f, 0}, {0, 0, 1, 1}, "Default", {8, 0.2f, 8});
    const Handle<MeshRenderer> wall = MakeCube("Wall", {0, 0.5f, 0}, {1, 0, 0, 1}, "Default", {2, 1, 0.2f});
    const Handle<WallFade> fade = wall->Owner()->Add<WallFade>();
    // The two ends of the blend are measured first, the wall alone and the floor without it, so
    // the middle can be worked out from them whatever the light does.
    const Color solid = ColorAt(54, 110);
    EXPECT_GT(solid.r, 0.5f);
    wall->SetEnabled(false);
    const Color floor = ColorAt(54, 110);
    EXPECT_GT(floor.b, 0.5f);
    wall->SetEnabled(true);

    fade->FadeOut();
    // Alpha has halved after 0.1 seconds, so a whole fade takes about 0.2.
    RunSeconds(0.1);
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.01f);
    // The fade works through the alpha of the wall's base colour, and that is what moves the wall
    // to the blended queue.
    EXPECT_NEAR(wall->SharedMaterial().GetColor(Material::BaseColor).a, 0.5f, 0.01f);
    const std::vector<DrawList::LitBatch> batches = LitBatches();
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[0].queue, LitQueue::Opaque);
    EXPECT_EQ(batches[1].queue, LitQueue::Blended);
    EXPECT_EQ(Display::Current().Record().LitInstances()[1].Alpha(), 128 / 255.0f);
    // Half of the wall over the floor.
    const Color half = ColorAt(54, 110);
    EXPECT_NEAR(half.r, (solid.r + floor.r) / 2, 0.03f);
    EXPECT_NEAR(half.b, (solid.b + floor.b) / 2, 0.03f);

    // Together with the first 0.1 seconds this passes the end of the fade. A wall that has faded
    // out switches its renderer off, so it costs no batch at all.
    RunSeconds(0.15);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(wall->IsEnabled());
    EXPECT_EQ(LitBatches().size(), 1);

    fade->FadeIn();
    // The renderer has to be on from the start of the fade in, not from its end, or nothing of it
    // would show.
    EXPECT_TRUE(wall->IsEnabled());
    RunSeconds(0.25);
    EXPECT_EQ(fade->Alpha(), 1);
    // Fully opaque again, the wall goes back into one batch with the floor.
    ASSERT_EQ(LitBatches().size(), 1);
    EXPECT_EQ(LitBatches()[0].instanceCount, 2);
}

TEST_F(MeshTest, AFadingModelShowsOnlyItsNearestFacesNotTheOutlinesAndShapesInsideIt) {
    host.Resize({108, 192});
    const Handle<Camera> camera =
        Make(R"(<Camera perspective="true" fieldOfView="30" position="0,1.8,-5" background="#000"/>)")
            ->Require<Camera>();
    // A wide blue backdrop, so that each point has something behind the wall to blend with.
    MakeCube("Behind", {0, 1.8f, 3}, {0, 0, 1, 1}, "Default", {8, 8, 0.2f});
    // The wall's plaster, with its outline, and the wainscot standing out from it below.
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->GetTransform()->SetLocalScale(Vector3(4));
    wall->Add<MeshRenderer>()->SetMesh("wall", "Body");
    const Handle<WallFade> fade = wall->Add<WallFade>();
    std::vector<Vector2> points;
    for (const Vector3& at : {Vector3(0, 0.65f, 0.17f), Vector3(0.1f, 0.17f, 0.155f), Vector3(-0.1f, 0.34f, 0.17f)}) {
        // The points are given in the model's own space; the wall is scaled by 4 and stands at the
        // origin, so multiplying by 4 puts them in the world.
        points.emplace_back(camera->WorldToScreen(at * 4.0f));
    }
    // Reads all the points from one capture, so that they belong to the same moment.
    const auto colors = [&] {
        const Bitmap screen = Display::Current().Capture();
        std::vector<Color> found;
        for (const Vector2& point : points) {
            found.push_back(screen.At(static_cast<int>(point.x), static_cast<int>(point.y)));
        }
        return found;
    };
    const std::vector<Color> solid = colors();
    // Hides the wall at once to measure what lies behind it. It has to be shown again before the
    // fade starts.
    fade->SetShown(false);
    const std::vector<Color> behind = colors();
    fade->SetShown(true);
    fade->FadeOut();
    RunSeconds(0.1);
    const std::vector<Color> half = colors();
    for (size_t index = 0; index < points.size(); ++index) {
        // Makes sure that the points lie on the wall at all.
        EXPECT_GT(solid[index].r, 0.4f) << index;
        // At half alpha each channel must be the plain average of wall and backdrop. If faces
        // inside the model were blended as well, their colours would add to the mix and pull it
        // away from the average.
        EXPECT_NEAR(half[index].r, (solid[index].r + behind[index].r) / 2, 0.03f) << index;
        EXPECT_NEAR(half[index].g, (solid[index].g + behind[index].g) / 2, 0.03f) << index;
        EXPECT_NEAR(half[index].b, (solid[index].b + behind[index].b) / 2, 0.03f) << index;
    }
}

TEST_F(MeshTest, AWallKeepsItsWarmPlasterTurnedAwayFromTheSunAndSeenEdgeOn) {
    host.Resize({108, 192});
    const Handle<Camera> camera =
        Make(R"(<Camera perspective="true" fieldOfView="30" background="#000"/>)")->Require<Camera>();
    const Handle<Transform> sun = Make(R"(<Light/>)")->GetTransform();
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->GetTransform()->SetLocalScale(Vector3(4));
    wall->Add<MeshRenderer>()->SetMesh("wall", "Body");
    // The middle of the plaster, whose face looks along -z.
    const Vector3 plaster = Vector3(0, 0.65f, 0.17f) * 4.0f;
    const auto seenFrom = [&](float yaw) {
        const Quaternion turn = FromEulerAngles({0, yaw, 0});
        // Steps back 6 units from the plaster along the direction of view. The same point
        // therefore stays in the middle of the screen, at 54,96, whatever the yaw, and the
        // readings can be compared.
        camera->GetTransform()->SetLocalPosition(plaster - turn * Vector3(0, 0, 6));
        camera->GetTransform()->SetLocalRotation(turn);
        return ColorAt(54, 96);
    };
    // The sun goes round in quarter turns at one height, so the plaster is seen both lit and
    // turned away from the light.
    for (const float sunYaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        sun->SetLocalRotation(FromEulerAngles({50, sunYaw, 0}));
        const Color facing = seenFrom(0);
        // Cream, or a deeper cream in the shade, never a grey with more blue than green in it.
        EXPECT_GT(facing.r, facing.g) << sunYaw;
        // Asks for a clear gap between green and blue, so that a neutral grey fails as well as a
        // bluish one.
        EXPECT_GT(facing.g, facing.b + 0.08f) << sunYaw;
        EXPECT_GT(facing.r, 0.7f) << sunYaw;
        // Seen nearly edge-on, the same face in the same light shows the same colour: no rim darkens it.
        for (const float yaw : {-75.0f, 75.0f}) {
            const Color aslant = seenFrom(yaw);
            EXPECT_NEAR(aslant.r, facing.r, 0.04f) << sunYaw << " " << yaw;
            EXPECT_NEAR(aslant.g, facing.g, 0.04f) << sunYaw << " " << yaw;
            EXPECT_NEAR(aslant.b, facing.b, 0.04f) << sunYaw << " " << yaw;
        }
    }
}

TEST_F(MeshTest, ThePreviewTextureHoldsTheCharacterAndNothingOfTheScene) {
    // The camera's mask leaves out the Preview layer, so the character can stand in the scene
    // without being seen there.
    MakeCamera(R"(cullingMask="[Default]")");
    MakeCube("Floor", {0, -0.6f, 0}, {1, 0, 0, 1}, "Default", {30, 0.2f, 30});
    // The character stands in the middle of the scene, and the scene's camera does not see it.
    MakeCube("Character", {0, 0, 0}, {0, 0, 1, 1}, "Preview");
    const Handle<Camera> preview = Make(R"(<Camera name="Preview" perspective="true" fieldOfView="30"
        position="0,0,-4" background="#0000" cullingMask="[Preview]" targetSize="256,256"/>)")
                                       ->Require<Camera>();
    // The black image lies under the texture and is equally large. The preview's background is
    // transparent, so black at the corners shows that nothing was drawn there.
    const Handle<TextureImage> image =
        Make(
            R"(<Canvas><Image color="#000" size="500" anchor="bottom-left"/><TextureImage size="500" anchor="bottom-left"/></Canvas>)")
            ->FindInChildren<TextureImage>();
    image->SetTexture(preview->TargetTexture());
    // A second camera with a target of its own must not take the place of the main one.
    EXPECT_EQ(Camera::Main(), Named("Camera")->Require<Camera>());

    const Bitmap screen = Display::Current().Capture();
    // In the image, over black: the character in the middle, and nothing at its corners.
    const Color middle = screen.At(25, 25);
    EXPECT_GT(middle.b, 0.5f);
    EXPECT_LT(middle.r, middle.b / 2);
    EXPECT_EQ(screen.At(3, 3).ToHexRgb(), "000000");
    EXPECT_EQ(screen.At(46, 46).ToHexRgb(), "000000");
    // The scene shows its floor where the character stands.
    const Color scene = screen.At(54, 110);
    EXPECT_GT(scene.r, 0.5f);
    EXPECT_LT(scene.b, scene.r / 2);
    EXPECT_EQ(preview->TargetTexture()->Size(), (PixelSize{256, 256}));
}

TEST_F(MeshTest, InATargetWithSixteenBitDepthTheNearerCubeHidesTheFartherWhicheverCameFirst) {
    // The main camera leaves out the Slot layer, so the cubes can reach the screen only through
    // the texture.
    MakeCamera(R"(cullingMask="[Default]")");
    const Handle<Camera> slot = Make(R"(<Camera name="Slot" perspective="true" fieldOfView="30" position="0,0,-4"
        background="#0000" cullingMask="[Slot]"/>)")
                                    ->Require<Camera>();
    // The target is made in code, to ask for the depth of 16 bits.
    slot->SetTargetTexture(Texture::RenderTarget({64, 64}, TargetDepth::Bits16));
    const Handle<TextureImage> image =
        Make(R"(<Canvas><TextureImage size="500" anchor="bottom-left"/></Canvas>)")->FindInChildren<TextureImage>();
    image->SetTexture(slot->TargetTexture());
    for (const bool nearFirst : {true, false}) {
        std::vector<Handle<MeshRenderer>> cubes;
        // Yields near then far in the first round and far then near in the second, so neither
        // order of creation can pass by luck.
        for (const bool isNear : {nearFirst, !nearFirst}) {
            cubes.push_back(MakeCube("Cube", {0, 0, isNear ? -1.0f : 1.0f},
                                     isNear ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1}, "Slot",
                                     Vector3(isNear ? 0.5f : 2.0f)));
        }
        const Color middle = ColorAt(25, 25);
        // The near cube's front is 2.75 from the camera and covers about 8 pixels around the
        // middle; the far one's is 4 away and covers about 23. The middle is therefore blue.
        EXPECT_GT(middle.b, 0.5f) << nearFirst;
        EXPECT_LT(middle.r, middle.b / 2) << nearFirst;
        // 13 pixels above the middle lies outside the near cube but on the far one, which shows
        // that the red cube was drawn and merely hidden.
        EXPECT_GT(ColorAt(25, 38).r, 0.5f) << nearFirst;
        for (const Handle<MeshRenderer>& cube : cubes) {
            // Removed at once, because no frame is run before the next round adds its own cubes.
            cube->Owner()->DestroyNow();
        }
    }
}

TEST_F(MeshTest, TheSideTowardsTheSunIsLighterAndTheFarSideTakesTheSky) {
    // Seen from above, so that the top and the two sides toward the camera all show.
    host.Resize({108, 192});
    Make(R"(<Camera perspective="true" fieldOfView="40" position="0,6,-6" rotation="45,0,0" background="#000"/>)");
    // The sun shines down from the upper left, towards +x and +z; the sky is blue.
    Make(R"(<Light rotation="50,50,0" skyColor="#8080ff"/>)");
    const Handle<MeshRenderer> cube = MakeCube("Cube", {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, "Default", {2, 2, 2});
    // Turned by 45 degrees, the cube points an edge at the camera, with one side to the left of
    // column 54 and one to the right.
    cube->Owner()->GetTransform()->SetLocalRotation(FromEulerAngles({0, 45, 0}));
    const Bitmap screen = Display::Current().Capture();
    // The sun is to the left, so the left face is lit and the right one in the sky's shade.
    const Color left = screen.At(40, 80);
    const Color right = screen.At(68, 80);
    // The left face points towards the sun, while the right one is turned just past the edge of
    // its light.
    EXPECT_GT(left.r, right.r + 0.1f);
    EXPECT_GT(right.b, right.r + 0.1f);
    // Shade must not be black, as the sky still lights it.
    EXPECT_GT(right.r, 0.2f);
    // The cube is grey and the light on this side is neutral, so red and blue stay nearly equal.
    EXPECT_NEAR(left.r, left.b, 0.02f);
}

TEST_F(MeshTest, ABakedModelKeepsItsBonesPartsAndColoursAndItsShadowIsAnOverlay) {
    const std::shared_ptr<const ModelData> model = LoadModel("stand_in");
    const int head = model->FindNode("Head");
    const int face = model->FindNode("Face");
    // FindNode gives an index, and the nodes are indexed with it below, so the test has to stop
    // here if it is negative.
    ASSERT_GE(head, 0);
    ASSERT_GE(face, 0);
    EXPECT_EQ(model->nodes[face].parent, head);
    EXPECT_EQ(model->nodes[head].parent, model->FindNode("Hips"));
    // The head is a bone without a mesh of its own, which a negative index marks. What is seen of
    // it hangs on child nodes such as the face.
    EXPECT_LT(model->nodes[head].mesh, 0);
    const Extent bounds = model->Bounds();
    // The model stands on the ground, with its lowest point at a height of about zero.
    EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    EXPECT_GT(bounds.max.y, 0.5f);
    // Made whole, a part hangs from its bone and moves with it.
    const Handle<SceneObject> figure = MakeModel("stand_in");
    const Handle<Transform> faceObject = Named("Face")->GetTransform();
    EXPECT_EQ(faceObject->Parent()->Owner()->Name(), "Head");
    const Vector3 before = faceObject->Require<MeshRenderer>()->WorldBounds().center;
    Named("Head")->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    // SetLocalPosition replaces the head's baked place and does not add to it, which is why the
    // face rises by 0.3 and not by 0.5.
    EXPECT_NEAR(faceObject->Require<MeshRenderer>()->WorldBounds().center.y - before.y, 0.3f, 1e-4f);
    // The figure has to be gone before the batches are counted below, or its parts would be among
    // them.
    figure->Destroy();
    RunFrames();

    MakeCamera();
    const Handle<MeshRenderer> shadow =
        Make(R"(<MeshRenderer model="stand_in" mesh="Shadow"/>)")->Require<MeshRenderer>();
    Make(R"(<MeshRenderer model="stand_in" mesh="Face"/>)");
    ASSERT_EQ(shadow->MaterialCount(), 1);
    EXPECT_TRUE(shadow->SharedMaterial().HasProperty("_BaseColor"));
    // The shadow's material has a base colour but none of the avatar's tones.
    EXPECT_FALSE(shadow->SharedMaterial().HasProperty("_MidtoneColor"));
    const std::vector<DrawList::LitBatch> batches = LitBatches();
    ASSERT_EQ(batches.size(), 3); // the face's fur and ears, then the shadow
    // The shadow was made before the face, so its place at the end comes from the queue and not
    // from age.
    EXPECT_EQ(batches.back().queue, LitQueue::Overlay);
    EXPECT_THROW(LoadModel("no_such_model"), KeyNotFoundException);
    // A key that is really a path is refused like an unknown one, even though it ends in the name
    // of a model that exists.
    EXPECT_THROW(LoadModel("../models/stand_in"), KeyNotFoundException);
}

TEST_F(MeshTest, AModelStaysLoadedWhileSomethingShowsItAndIsForgottenAfter) {
    // A weak pointer, because a shared one would keep the model loaded and spoil the test.
    const std::weak_ptr<const ModelData> loaded = LoadModel("counter");
    const Handle<SceneObject> counter = MakeModel("counter");
    RunFrames();
    ForgetUnusedModels();
    // The same object is handed out again, so the model was not forgotten and read anew while the
    // counter showed it.
    EXPECT_EQ(LoadModel("counter"), loaded.lock());

    counter->Destroy();
    // The destroyed counter has to let go of the model before unused ones are forgotten.
    RunFrames();
    ForgetUnusedModels();
    EXPECT_TRUE(loaded.expired());
    // Read again when it is next wanted.
    EXPECT_FALSE(LoadModel("counter")->meshes.empty());
}

TEST_F(MeshTest, FurnitureFacesPlusZAsCharactersDo) {
    // Where a colour of the model lies, along z from the middle of its mesh: in front or behind.
    struct Case {
        std::string_view model;
        std::string_view node;
        std::string_view material;
        // 1 when the material lies towards +z from the middle of the mesh, -1 when it lies towards
        // -z.
        float side;
    };
    for (const auto& [key, node, material, side] :
         {Case{"counter", "Counter", "dark", 1}, Case{"bookshelf", "Shelf", "inside", -1},
          Case{"human_head", "Face", "eye", 1}}) {
        const std::shared_ptr<const ModelData> model = LoadModel(key);
        const Mesh& mesh = *model->meshes.at(model->nodes.at(model->FindNode(node)).mesh);
        // A mesh has one part for each material it uses, and the part refers to the material by
        // its index in the model.
        const auto part = std::ranges::find_if(
            mesh.Parts(), [&](const Mesh::Part& each) { return model->materials.at(each.material).name == material; });
        ASSERT_NE(part, mesh.Parts().end()) << key;
        Extent extent;
        // Goes through the part's own stretch of the index list, so that vertices of other
        // materials do not count.
        for (const std::uint32_t index : std::span(mesh.Indices()).subspan(part->firstIndex, part->indexCount)) {
            extent = extent.Including(mesh.Vertices()[index].position);
        }
        // Multiplying by the side lets one comparison serve both directions: an offset of -0.1
        // with a side of -1 gives 0.1. The margin of 0.05 keeps a material that lies in the middle
        // from passing.
        EXPECT_GT((extent.Centre().z - mesh.Bounds().Centre().z) * side, 0.05f) << key;
    }
}

TEST_F(MeshTest, AMainTextureShowsOnTheFacesAndCanBeSwappedForEachRenderer) {
    MakeCamera();
    const auto plain = [](std::array<std::uint8_t, 4> texel) {
        // The loader holds the texel by value, so it can run after this function has returned.
        return Sprite::Of(Texture::FromLoader({2, 2}, [texel] {
            Bitmap bitmap = Bitmap::Blank({2, 2});
            for (int i = 0; i < 4; ++i) {
                // Each of the four pixels takes four bytes, so pixel i begins at i * 4.
                std::ranges::copy(texel, &bitmap.pixels[i * 4]);
            }
            return bitmap;
        }));
    };
    const Sprite green = plain({0, 255, 0, 255});
    const Sprite blue = plain({0, 0, 255, 255});
    const Handle<MeshRenderer> left = MakeCube("Left", {-0.8f, 0, 0}, Color::White, "Default", {1, 1, 1});
    const Handle<MeshRenderer> right = MakeCube("Right", {0.8f, 0, 0}, Color::White, "Default", {1, 1, 1});
    left->SetMainTexture(&green);
    right->SetMainTexture(&green);
    // An equal texture keeps the two cubes in one batch, and a different one splits them.
    ASSERT_EQ(LitBatches().size(), 1);
    right->SetMainTexture(&blue);
    EXPECT_EQ(LitBatches().size(), 2);
    const Bitmap screen = Display::Current().Capture();
    const Color onLeft = screen.At(40, 96);
    const Color onRight = screen.At(68, 96);
    EXPECT_GT(onLeft.g, 0.4f);
    EXPECT_LT(onLeft.b, 0.1f);
    EXPECT_GT(onRight.b, 0.4f);
    EXPECT_LT(onRight.g, 0.1f);
}

TEST_F(MeshTest, ParticlesFaceATurnedCameraAndHideBehindMeshes) {
    host.Resize({108, 192});
    // Looking along +x, so the particles must lie in a plane of one x.
    Make(R"(<Camera perspective="true" position="-5,0,0" rotation="0,90,0" background="#000"/>)");
    Make(R"(<ParticleEmitter burst="20" speed="1,2" life="5,5" particleSize="0.2,0.2" gravity="0" radius="0.5"
                              color="#fff" playOnEnable="true"/>)");
    RunFrames(3);
    const DrawList& list = Display::Current().Record();
    // Twenty particles with four vertices each.
    ASSERT_EQ(list.Vertices().size(), 80);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        // The camera looks along x, so a particle that faces it has all its corners at one x.
        EXPECT_NEAR(vertex.position.x, 0, 1e-4f);
    }
    EXPECT_EQ(ColorAt(54, 96).ToHexRgb(), "FFFFFF");
    // Stands at x = -2, between the camera at -5 and the particles at 0, so the particles must
    // fail the depth test against it.
    MakeCube("Screen", {-2, 0, 0}, {0, 0, 1, 1}, "Default", {0.2f, 3, 3});
    const Color hidden = ColorAt(54, 96);
    EXPECT_LT(hidden.r, 0.3f);
    EXPECT_GT(hidden.b, 0.5f);
}

TEST_F(MeshTest, AnAvatarMaterialHasTheRampAndOverlayProperties) {
    Material avatar("Skin", Material::Shader::Avatar);
    for (const char* name : {"_BaseColor", "_Tint", "_MainTexChannel", "_MidtoneColor", "_ShadowColor",
                             "_HighlightColor", "_OverlayTexChannel3", "_OverlayTexColor1", "_MainTex"}) {
        EXPECT_TRUE(avatar.HasProperty(name)) << name;
    }
    EXPECT_FALSE(Material("Wood", Material::Shader::Lit).HasProperty("_MidtoneColor"));
    // 100 is the default that stands for no channel. In the instance it becomes NoChannel, as the
    // two overlays left unset show.
    EXPECT_EQ(avatar.GetFloat("_MainTexChannel"), 100);
    avatar.SetFloat("_MainTexChannel", 1);
    avatar.SetColor("_MidtoneColor", {1, 0, 0, 1});
    avatar.SetFloat("_OverlayTexChannel2", 2);
    const LitInstance instance = LitInstance::Of(Matrix4(), avatar);
    // The main texture's channel comes first, then those of the three overlays. Here the main one
    // is 1 and the second overlay is 2.
    EXPECT_EQ(instance.channels, (std::array<std::uint8_t, 4>{1, LitInstance::NoChannel, 2, LitInstance::NoChannel}));
    EXPECT_EQ(instance.midtone, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // A lit material has no such property, and its texture is marked as a plain picture instead.
    EXPECT_EQ(LitInstance::Of(Matrix4(), Material("Wood", Material::Shader::Lit)).channels[0], LitInstance::Picture);
}

TEST_F(MeshTest, AnAvatarMaterialShowsItsChosenTonesWhereTheMainTexturesChannelMarks) {
    host.Resize({108, 192});
    Make(R"(<Camera perspective="true" fieldOfView="40" position="0,6,-6" rotation="45,0,0" background="#000"/>)");
    // The sun shines from above on the left, so the top is in highlight, the left face midtone, the right in shadow.
    Make(R"(<Light rotation="53.13,90,0" color="#fff" skyColor="#fff"/>)");
    const auto filled = [](std::uint8_t red) {
        return Sprite::Of(Texture::FromLoader({2, 2}, [red] {
            // Only red differs between the two textures, and it is the channel numbered 0 below.
            Bitmap bitmap = Bitmap::Blank({2, 2});
            for (int i = 0; i < 4; ++i) {
                std::ranges::copy(std::array<std::uint8_t, 4>{red, 0, 0, 255}, &bitmap.pixels[i * 4]);
            }
            return bitmap;
        }));
    };
    const Sprite marked = filled(255);
    const Sprite unmarked = filled(0);
    const Handle<MeshRenderer> cube = MakeCube("Cube", {0, 0, 0}, Color::White, "Default", {2, 2, 2});
    // The direction to the sun is -0.6,0.8,0. After this turn the top meets it at 0.8, the left
    // face at about 0.42 and the right one at about -0.42, far enough apart for three separate
    // tones.
    cube->Owner()->GetTransform()->SetLocalRotation(FromEulerAngles({0, 45, 0}));
    // Gives the cube a fresh material each time, so nothing is left over from the last call, and
    // returns the picture that follows. The tones are pure red, green and blue, so each can be
    // told by one channel.
    const auto paint = [&](float channel, const Sprite& texture) {
        auto skin = MakeRef<Material>("Skin", Material::Shader::Avatar);
        skin->SetFloat("_MainTexChannel", channel);
        skin->SetColor("_MidtoneColor", {1, 0, 0, 1});
        skin->SetColor("_ShadowColor", {0, 0, 1, 1});
        skin->SetColor("_HighlightColor", {0, 1, 0, 1});
        skin->SetTexture("_MainTex", &texture);
        cube->SetSharedMaterial(0, std::move(skin));
        return Display::Current().Capture();
    };
    const auto dominant = [](const Color& color) {
        // A letter needs one strong channel and two that are almost empty; a mixture or a grey
        // gives a dash.
        return color.r > 0.5f && color.g < 0.1f && color.b < 0.1f   ? 'r'
               : color.g > 0.5f && color.r < 0.1f && color.b < 0.1f ? 'g'
               : color.b > 0.5f && color.r < 0.1f && color.g < 0.1f ? 'b'
                                                                    : '-';
    };
    const auto tones = [&](const Bitmap& screen) {
        // The order is top, left, right, so "grb" reads as highlight, midtone and shadow.
        return std::string{dominant(screen.At(54, 116)), dominant(screen.At(40, 80)), dominant(screen.At(68, 80))};
    };
    EXPECT_EQ(tones(paint(0, marked)), "grb");
    // Where the channel is empty, the mesh keeps its own colour; with no channel the tones cover it all.
    const Bitmap plain = paint(0, unmarked);
    EXPECT_EQ(tones(plain), "---");
    // Equal red and green show that the face is neutral and has none of the red midtone.
    EXPECT_NEAR(plain.At(40, 80).r, plain.At(40, 80).g, 0.05f);
    EXPECT_EQ(tones(paint(100, unmarked)), "grb");
    // The marked texture is full in channel 0 and empty in channel 1, so choosing the wrong
    // channel gives no tones.
    EXPECT_EQ(tones(paint(1, marked)), "---");
}

TEST_F(MeshTest, AMaterialInATemplateNamesItsShaderAndKeepsItWhenWritten) {
    MakeCamera();
    const Handle<MeshRenderer> avatar = Make(R"(<MeshRenderer model="stand_in" mesh="Face"
                              materials="[_MainTexChannel=0; shader=Avatar; _MidtoneColor=#f00]"/>)")
                                            ->Require<MeshRenderer>();
    const Handle<MeshRenderer> lit =
        Make(R"(<MeshRenderer model="stand_in" mesh="Face" materials="[shader=Lit]"/>)")->Require<MeshRenderer>();
    // The copy is checked by the same lines as the original, since it must carry over everything
    // the markup said.
    for (const Handle<MeshRenderer>& renderer : {avatar, Clone(avatar)}) {
        const Material& material = renderer->SharedMaterial();
        EXPECT_EQ(material.GetShader(), Material::Shader::Avatar);
        // Written before the shader in the list, and still kept: the order of the entries does not
        // matter.
        EXPECT_EQ(material.GetFloat("_MainTexChannel"), 0);
        EXPECT_EQ(material.GetColor("_MidtoneColor").ToHexRgb(), "FF0000");
        // The markup does not mention this colour, so it must be the avatar shader's own default.
        EXPECT_EQ(material.GetColor("_ShadowColor"),
                  Material("Skin", Material::Shader::Avatar).GetColor("_ShadowColor"));
    }
    EXPECT_EQ(lit->SharedMaterial().GetShader(), Material::Shader::Lit);
    EXPECT_EQ(Clone(lit)->SharedMaterial().GetShader(), Material::Shader::Lit);
    // Sprite is not a shader that a mesh may name, and the markup is refused instead of falling
    // back to another.
    EXPECT_THROW(Make(R"(<MeshRenderer model="stand_in" mesh="Face" materials="[shader=Sprite]"/>)"), ContentException);

    // A picture goes by its key, and comes back with the copy.
    const Handle<MeshRenderer> pictured = Make(R"(<MeshRenderer model="floor_tile" mesh="Floor"
                              materials="[shader=Lit; _MainTex=floor_planks; _BaseColor=#f00]"/>)")
                                              ->Require<MeshRenderer>();
    for (const Handle<MeshRenderer>& renderer : {pictured, Clone(pictured)}) {
        const Material& material = renderer->SharedMaterial();
        // Stops the test here if there is no texture, as the next line reads through it.
        ASSERT_TRUE(material.MainTexture());
        EXPECT_EQ(material.MainTexture()->key, "floor_planks");
        EXPECT_EQ(material.GetColor(Material::BaseColor).ToHexRgb(), "FF0000");
    }
    // An unknown picture is an error of the content, found when the object is made and not when it
    // is drawn.
    EXPECT_THROW(Make(R"(<MeshRenderer model="floor_tile" mesh="Floor" materials="[_MainTex=no_such_picture]"/>)"),
                 ContentException);
}

} // namespace
} // namespace Velmor
