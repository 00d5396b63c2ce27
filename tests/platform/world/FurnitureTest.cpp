/*
 * Puts a shelf together from four renderers and a collider and checks what happens to it as a
 * piece of furniture is upgraded, tinted, filled and dragged. Most changes go through the
 * renderers' own methods, and their effect is read back from the lit batches and instances that
 * Display records. Drawn turns those batches into a count for each mesh name, so a mesh that is
 * not drawn has no entry at all. The tests measure the piece before a change and compare with that
 * afterwards, so they need few fixed figures from the models.
 */
#include "core/Format.h"
#include "platform/input/Collider.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

/// A piece of furniture as the shop puts one together: renderers for its body, its fill and its shadow, and a collider,
/// under a camera that looks down at it.
class FurnitureTest : public TouchTest {
protected:
    FurnitureTest() {
        host.Resize({108, 192});
        Make(R"(<Camera perspective="true" fieldOfView="40" position="0,3,-3" rotation="45,0,0" background="#000"/>)");
        piece = Make(R"(<Object name="Shelf">
            <MeshRenderer name="Body" model="bookshelf" mesh="Shelf"/>
            <MeshRenderer name="Fill1" model="bookshelf" mesh="Books1"/>
            <MeshRenderer name="Fill2" model="bookshelf" mesh="Books2"/>
            <MeshRenderer name="Shadow" model="bookshelf" mesh="Shadow"/>
            <With component="Collider" layer="ShopObject" center="0,0.5,0" size="0.5,1,0.5"/></Object>)");
        RunFrames();
    }

    static Handle<MeshRenderer> Renderer(std::string_view name) { return Named(name)->Require<MeshRenderer>(); }

    /// The copies drawn of each mesh, by its name.
    static std::map<std::string, size_t> Drawn() {
        std::map<std::string, size_t> drawn;
        for (const DrawList::LitBatch& batch : Display::Current().Record().LitBatches()) {
            // A mesh with several parts can be drawn in several batches, so the counts are added
            // up under its name.
            drawn[batch.mesh->Name()] += batch.instanceCount;
        }
        return drawn;
    }

    // The root object, which carries the collider; the renderers are its children.
    Handle<SceneObject> piece;
};

TEST_F(FurnitureTest, EachStageShowsAModelOfItsOwnInTheSameRenderer) {
    const Handle<MeshRenderer> body = Renderer("Body");
    // A copy, taken before the mesh is replaced, since the later comparisons need the old size.
    const Box shelf = body->WorldBounds();
    EXPECT_EQ(Drawn().count("Shelf"), 1);
    body->SetMesh("counter", "Counter");
    EXPECT_EQ(body->GetMesh()->Name(), "Counter");
    // The counter's colours, not the shelf's, in a material for each of its parts.
    EXPECT_EQ(body->MaterialCount(), body->GetMesh()->Parts().size());
    EXPECT_EQ(body->SharedMaterial(0).GetColor(Material::BaseColor).ToHexRgb(), "C98C58");
    EXPECT_GT(body->WorldBounds().size.x, shelf.size.x + 0.3f);
    EXPECT_LT(body->WorldBounds().size.y, shelf.size.y - 0.3f);
    const std::map<std::string, size_t> drawn = Drawn();
    EXPECT_EQ(drawn.count("Shelf"), 0);
    // One copy is drawn for each part, and each part has a material.
    EXPECT_EQ(drawn.at("Counter"), body->MaterialCount());
    // A model that exists is not enough: a node missing from it is reported as an unknown key.
    EXPECT_THROW(body->SetMesh("counter", "NoSuchNode"), KeyNotFoundException);
}

TEST_F(FurnitureTest, ARedTintCoversEveryPartAndItsRestoreBringsBackTheColoursInTheSameDrawCalls) {
    // Counted before tinting, because colours travel with the instances and a tint should not
    // split a batch.
    const size_t calls = Display::Current().Record().DrawCallCount();
    std::vector<Color> before;
    for (const auto& instance : Display::Current().Record().LitInstances()) {
        // The colours are stored as bytes, so they are brought back to the range 0 to 1 for the
        // arithmetic below.
        before.emplace_back(instance.color[0] / 255.0f, instance.color[1] / 255.0f, instance.color[2] / 255.0f, 1);
    }
    std::vector<Handle<MeshRenderer>> renderers = piece->FindAllInChildren<MeshRenderer>();
    const auto tintAll = [&](const Color& tint) {
        for (const Handle<MeshRenderer>& renderer : renderers) {
            // Each part has its own material, so tinting just the first would leave the others in
            // their old colours.
            for (size_t part = 0; part < renderer->MaterialCount(); ++part) {
                renderer->GetMaterial(part).SetColor(Material::Tint, tint);
            }
        }
    };
    tintAll({1, 0.3f, 0.3f, 1});
    const DrawList& tinted = Display::Current().Record();
    EXPECT_EQ(tinted.DrawCallCount(), calls);
    // The instances are compared by index below, which needs the same number of them in the same
    // order.
    ASSERT_EQ(tinted.LitInstances().size(), before.size());
    for (size_t index = 0; index < before.size(); ++index) {
        const LitInstance& instance = tinted.LitInstances()[index];
        // The tint multiplies: green falls to 0.3 of what it was, while red, multiplied by 1,
        // stays. The tolerance of 0.01 is about two and a half steps of a byte.
        EXPECT_NEAR(instance.color[1] / 255.0f, before[index].g * 0.3f, 0.01f) << index;
        EXPECT_NEAR(instance.color[0] / 255.0f, before[index].r, 0.01f) << index;
    }
    // "_BaseColor" was never touched, so putting the tint back to white restores every colour.
    for (const Handle<MeshRenderer>& renderer : renderers) {
        // 0.3 * 255 = 76.5 rounds to 77, which is 4D in hex.
        EXPECT_EQ(renderer->SharedMaterial().GetColor(Material::Tint).ToHexRgb(), "FF4D4D");
    }
    tintAll(Color::White);
    const DrawList& restored = Display::Current().Record();
    for (size_t index = 0; index < before.size(); ++index) {
        EXPECT_NEAR(restored.LitInstances()[index].color[1] / 255.0f, before[index].g, 0.01f) << index;
    }
}

TEST_F(FurnitureTest, FillPropsAreSwitchedOneByOneWhileThePieceStaysActive) {
    const std::map<std::string, size_t> full = Drawn();
    // Both fills have to be drawn at the start, or their absence later would prove nothing.
    ASSERT_GT(full.at("Books1"), 0);
    ASSERT_GT(full.at("Books2"), 0);
    // Switches off the renderer and not its object, so the piece and its other renderers are left
    // alone.
    Renderer("Fill2")->SetEnabled(false);
    std::map<std::string, size_t> drawn = Drawn();
    EXPECT_EQ(drawn.count("Books2"), 0);
    EXPECT_EQ(drawn.at("Books1"), full.at("Books1"));
    Renderer("Fill1")->SetEnabled(false);
    EXPECT_EQ(Drawn().count("Books1"), 0);
    EXPECT_TRUE(piece->IsActiveSelf());
    EXPECT_EQ(Drawn().at("Shelf"), full.at("Shelf"));
    // Only the first fill comes back, which shows that each renderer keeps its own state.
    Renderer("Fill1")->SetEnabled(true);
    drawn = Drawn();
    EXPECT_EQ(drawn.at("Books1"), full.at("Books1"));
    EXPECT_EQ(drawn.count("Books2"), 0);
}

TEST_F(FurnitureTest, LiftedWhileDraggedItsRenderersAndColliderGoUpWithIt) {
    const std::vector<Handle<MeshRenderer>> renderers = piece->FindAllInChildren<MeshRenderer>();
    std::vector<Box> before;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        before.push_back(renderer->WorldBounds());
    }
    const Handle<Collider> collider = piece->Require<Collider>();
    const Ray down{{0, 5, 0}, {0, -1, 0}};
    // The ray starts at a height of 5, so 5 minus the distance is the height of what it hits. The
    // collider is 1 tall around 0.5, so its top is at 1 and the distance is 4.
    const float top = 5 - Collider::RaycastAll(down, "ShopObject").at(0).distance;
    // The test runs no frame after this move, so bounds, raycast and drawing must all follow it
    // without one.
    piece->GetTransform()->SetLocalPosition({0, 0.125f, 0});
    for (size_t index = 0; index < renderers.size(); ++index) {
        EXPECT_NEAR(renderers[index]->WorldBounds().center.y - before[index].center.y, 0.125f, 1e-5f) << index;
    }
    // The collider's centre of 0.5 plus the lift of 0.125.
    EXPECT_NEAR(collider->WorldBounds().center.y, 0.625f, 1e-5f);
    EXPECT_NEAR(5 - Collider::RaycastAll(down, "ShopObject").at(0).distance, top + 0.125f, 1e-5f);
    // Drawn where it now is.
    const DrawList& list = Display::Current().Record();
    // The last number of the second row is the shift along y. An exact comparison works because
    // 0.125 has an exact binary form.
    EXPECT_TRUE(std::ranges::all_of(list.LitInstances(),
                                    [](const LitInstance& instance) { return instance.rows[1].w == 0.125f; }));
}

} // namespace
} // namespace Velmor
