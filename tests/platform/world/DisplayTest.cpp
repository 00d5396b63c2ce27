/*
 * Checks what Display draws, either from the recorded list of vertices and draw calls or from the
 * pixels of a captured picture. The fixture sets up a camera with ten pixels to a unit, so
 * positions in the markup turn into pixels by simple sums, with the world's origin at pixel 54,96.
 * Sprites carry a number in their red channel, which lets a test read the drawing order back from
 * the vertices. The rest covers masks, snapshots, shared materials, particles, trails and the cost
 * of an idle frame.
 */
#include "core/Format.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/Trail.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/measuring/CrowdedScene.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

class DisplayTest : public TouchTest {
protected:
    /// The screen becomes 108 by 192, with ten pixels to a unit of the world.
    void MakeSmallCamera() {
        // The camera's size is half the height it sees: 9.6 units up and down are 19.2 units on
        // 192 pixels. Across, 5.4 units are in view on either side.
        host.Resize({108, 192});
        Make(R"(<Camera name="Camera" size="9.6" position="0,0,-100" background="#00f"/>)");
    }

    // Each call takes a new capture, so it shows the scene as it is at that moment.
    static std::string ColorAt(int x, int y) { return Display::Current().Capture().At(x, y).ToHexRgb(); }

    /// The red of each sprite that is drawn, in order: the tests number their sprites by it.
    static std::vector<int> DrawnOrder() {
        std::vector<int> reds;
        for (const DrawList::Vertex& vertex : Display::Current().Record().Vertices()) {
            // A sprite's vertices follow one another, so a run of equal reds counts once. A sprite
            // number that came back later would be listed again.
            if (reds.empty() || reds.back() != vertex.ink.color[0]) {
                reds.push_back(vertex.ink.color[0]);
            }
        }
        return reds;
    }
};

TEST_F(DisplayTest, SortsByLayerOrderDepthAndAgeWithinNestedGroups) {
    MakeSmallCamera();
    Make(R"(<Object>
      <SpriteRenderer sprite="gem" color="#080000" layer="Popups" order="-5" position="0,0,50"/>
      <SpriteRenderer sprite="gem" color="#070000" order="1" position="0,0,50"/>
      <SpriteRenderer sprite="gem" color="#060000" position="0,0,-3"/>
      <SortGroup name="Outer" position="0,0,-1">
        <SortGroup><SpriteRenderer name="Four" sprite="gem" color="#040000" layer="Front"/>
                   <SpriteRenderer sprite="gem" color="#030000"/></SortGroup>
        <SpriteRenderer sprite="gem" color="#050000"/>
        <SpriteRenderer sprite="gem" color="#020000" order="-1"/>
      </SortGroup>
      <SpriteRenderer sprite="gem" color="#010000" position="0,0,2"/>
      <SpriteRenderer sprite="gem" color="#090000" position="7,0,0"/>
    </Object>)");
    // The layer outranks the order, so 8 comes last despite its -5, and the order outranks depth,
    // so 7 follows 6. Among the rest the farther is drawn first: z = 2, then the group at -1, then
    // -3. Number 4 is in the Front layer, yet it stays inside its group. Number 9 lies out of view
    // at x = 7.
    EXPECT_THAT(DrawnOrder(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    Named("Four")->GetTransform()->SetParent(nullptr);
    Named("Outer")->Require<SortGroup>()->SetLayer("Ground");
    // Out of its groups, 4 is sorted by its own layer, above Popups. The group's layer moves 2, 3
    // and 5 together below everything else.
    EXPECT_THAT(DrawnOrder(), testing::ElementsAre(2, 3, 5, 1, 6, 7, 8, 4));

    Named("Outer")->Require<SortGroup>()->DestroyComponent();
    RunFrames();
    // With the outer group gone its children compete one by one: 2 goes first by its order of -1,
    // while 3 and 5 fall between z = 2 and z = -3.
    EXPECT_THAT(DrawnOrder(), testing::ElementsAre(2, 1, 3, 5, 6, 7, 8, 4));
}

TEST_F(DisplayTest, MasksClipsAndGroupAlphaShowInThePixels) {
    MakeSmallCamera();
    Make(R"(<Object><SpriteRenderer sprite="white" color="#f00" size="30" masking="Outside"/>
                    <SpriteMask name="Mask" sprite="white" size="2"/></Object>)");
    Make(R"(<Canvas><Group clip="true" size="200" anchor="bottom-left"><Image color="#0f0" size="900"/></Group>
                    <Group alpha="0.5"><Group alpha="0.4"><Image color="#fff" size="200" anchor="top-left"/></Group></Group></Canvas>)");
    // The mask cuts a hole of 20 pixels in the red sprite, and the blue background shows through
    // it.
    EXPECT_EQ(ColorAt(54, 96), "0000FF");
    EXPECT_EQ(ColorAt(10, 10), "00FF00");
    // The clipping group is 200 canvas units wide, which is 20 pixels here, so the much larger
    // green image ends before pixel 25.
    EXPECT_EQ(ColorAt(25, 10), "FF0000");
    // Nested alphas multiply: 0.5 * 0.4 = 0.2 of white over red lifts green and blue to 51, which
    // is 33 in hex.
    EXPECT_EQ(ColorAt(10, 182), "FF3333");
    Named("Mask")->SetActive(false);
    EXPECT_EQ(ColorAt(54, 96), "FF0000");
}

TEST_F(DisplayTest, OfManySpritesAllThatAreInViewAreDrawnAndNoneOfTheRest) {
    MakeSmallCamera();
    std::string sprites;
    std::vector<int> inView;
    for (int red = 1; red <= 60; ++red) {
        // Every third sprite is put at x = 40, far outside the view. The others share one place,
        // so their age alone orders them.
        const bool seen = red % 3 != 0;
        sprites +=
            Format(R"(<SpriteRenderer sprite="gem" color="#{0:02x}0000" position="{1},0"/>)", red, seen ? 0 : 40);
        if (seen) {
            inView.push_back(red);
        }
    }
    Make("<Object>" + sprites + "</Object>");
    EXPECT_EQ(DrawnOrder(), inView);
}

TEST_F(DisplayTest, ASnapshotStandsInForACameraThatIsSwitchedOff) {
    MakeSmallCamera();
    Make(R"(<SpriteRenderer name="Thing" sprite="white" color="#f00" size="4" position="0,6"/>)");
    const Handle<TextureImage> image = Make("<Canvas><TextureImage/></Canvas>")->FindInChildren<TextureImage>();
    image->SetTexture(Texture::RenderTarget({54, 96}));
    Camera::Main()->RenderTo(image->GetTexture());
    Named("Camera")->SetActive(false);
    Named("Thing")->Destroy();
    RunFrames(3);
    // The sprite stood 6 units above the middle, at 96 + 60 = 156. Camera and sprite are gone, so
    // the red must come from the snapshot. The mirrored point at 96 - 60 = 36 is blue, which rules
    // out a picture upside down.
    EXPECT_EQ(ColorAt(54, 156), "FF0000");
    EXPECT_EQ(ColorAt(54, 36), "0000FF");
}

TEST_F(DisplayTest, CopiesShareANamedMaterialUntilOneTakesItsOwn) {
    const auto first = Make(R"(<SpriteRenderer material="pulse: _FillAmount=0.5"/>)")->Require<SpriteRenderer>();
    const Handle<SpriteRenderer> second = Clone(first);
    const Handle<SpriteRenderer> third = Clone(first);
    // From here on the third has a material of its own, so the change to the named one passes it
    // by.
    third->OwnMaterial().SetFloat("_Desaturate", 1);
    NamedMaterial("pulse")->SetFloat("_FillAmount", 0.25f);
    EXPECT_EQ(second->SharedMaterial()->GetFloat("_FillAmount"), 0.25f);
    EXPECT_EQ(second->SharedMaterial()->GetFloat("_Desaturate"), 0);
    EXPECT_EQ(Clone(third)->SharedMaterial()->GetFloat("_FillAmount"), 0.5f);
}

TEST_F(DisplayTest, AnEffectPlaysUntilItsLastChildEndsAndRestartsWhenReactivated) {
    const Handle<SceneObject> effect = Make(
        R"(<ParticleEmitter burst="5" life="0.2"><ParticleEmitter rate="30" duration="0.5" life="0.2"/></ParticleEmitter>)");
    const Handle<ParticleEmitter> emitter = effect->Require<ParticleEmitter>();
    RunSeconds(0.6);
    // The emitter counts its own particles alone. Its child emits until 0.5 and those particles
    // live 0.2 longer, so the effect as a whole plays until about 0.7.
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_TRUE(emitter->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(emitter->IsPlaying());

    effect->SetActive(false);
    effect->SetActive(true);
    emitter->Play();
    RunFrames(2);
    // One burst, not two, although the effect was both reactivated and told to play.
    EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(DisplayTest, ATrailFollowsItsObjectAndFadesAway) {
    MakeSmallCamera();
    const Handle<Transform> head = Make(R"(<Trail color="#f00" width="2" seconds="1"/>)")->GetTransform();
    for (float x = -4; x <= 4; ++x) {
        head->SetPosition({x, 0, 0});
        RunFrames();
    }
    // The head has moved on to x = 4, so the red in the middle belongs to the trail it left.
    EXPECT_GT(Display::Current().Capture().At(54, 96).r, 0.8);
    RunSeconds(1.1);
    EXPECT_EQ(ColorAt(54, 96), "0000FF");
}

TEST_F(DisplayTest, AnIdleFrameOfACrowdedSceneTakesFewDrawCallsAndNoMemory) {
    MakeCrowdedScene();
    Make(
        R"(<Canvas><ScrollView size="300"><Column><Image sprite="card" component="Button"/><Label text="Idle"/></Column></ScrollView></Canvas>)");
    const auto frame = [this] {
        RunFrames();
        Display::Current().Record();
    };
    // Two frames first, so that whatever is set up or grown on first use is not counted.
    frame();
    frame();
    EXPECT_EQ(CountAllocations(frame), 0);
    // A floor of 6800 triangles, so that an empty picture cannot pass the two limits on cost.
    EXPECT_GT(Display::Current().Record().TriangleCount(), 2 * (2000 + 200 * 7));
    EXPECT_LE(Display::Current().Record().DrawCallCount(), 10);
}

} // namespace
} // namespace Velmor
