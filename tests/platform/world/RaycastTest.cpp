/*
 * Casts one fixed vertical ray at box colliders and checks which it meets, in what order and
 * where. Boxes are placed so that a small shift in z, a layer filter or a switched-off collider
 * changes the answer, which shows that each cast uses the colliders' present state. The last test
 * checks the world box around a transformed collider without a ray.
 */
#include "platform/input/Collider.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

/// Looks down on the floor from above, as the shop's camera does, with a ray straight down through x = 0, z = 0.
class RaycastTest : public WorldTest {
protected:
    static std::vector<std::string> NamesHit(std::string_view layer = {}) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : Collider::RaycastAll(Down, layer)) {
            // The layer is added only when it isn't Default, so an expected name also tells which
            // layer was hit.
            names.push_back(hit.collider->Owner()->Name() +
                            (hit.collider->Layer() == "Default" ? "" : ":" + hit.collider->Layer()));
        }
        return names;
    }

    static constexpr Ray Down{{0, 10, 0}, {0, -1, 0}};
};

TEST_F(RaycastTest, HitsComeNearestFirstAndByLayer) {
    // The ray starts at y = 10, so the highest top comes first: Lamp at 2.1, Shopper at 1.2, Table
    // at 0.8, Carpet at 0.01. Shopper spans x from -0.1 to 0.3 and is still hit; Aside begins at
    // 2.5 and is missed.
    Make(R"(<Object>
              <Collider name="Table" layer="ShopObject" center="0,0.4,0" size="1,0.8,1"/>
              <Collider name="Carpet" layer="ShopObject" size="2,0.02,2"/>
              <Collider name="Shopper" layer="Customer" center="0,0.6,0" size="0.4,1.2,0.4" position="0.1,0,0"/>
              <Collider name="Lamp" center="0,2,0" size="0.2,0.2,0.2" rotation="0,45,0"/>
              <Collider name="Aside" layer="ShopObject" size="1,1,1" position="3,0,0"/></Object>)");
    EXPECT_THAT(NamesHit(), ElementsAre("Lamp", "Shopper:Customer", "Table:ShopObject", "Carpet:ShopObject"));
    EXPECT_THAT(NamesHit("ShopObject"), ElementsAre("Table:ShopObject", "Carpet:ShopObject"));
    EXPECT_THAT(NamesHit("Nothing"), ElementsAre());

    const std::vector<RaycastHit> hits = Collider::RaycastAll(Down, "Customer");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 8.8, 1e-5);
    EXPECT_LT(glm::distance(hits[0].point, Vector3(0, 1.2f, 0)), 1e-5f);
}

TEST_F(RaycastTest, BoxesAddedAndRefittedAtRunTimeAreHitAsTheyAreNow) {
    const Handle<SceneObject> module = Make(R"(<Object name="Module" position="0,0,-1"/>)");
    std::vector<Handle<Collider>> tiles;
    for (int tile = 0; tile < 3; ++tile) {
        tiles.push_back(module->Add<Collider>());
        tiles.back()->SetLayer("ShopObject");
        // With the module at z = -1, the tiles' centres lie at world z = -1, -0.5 and 0. Each
        // reaches 0.25 either way, so only the last is under the ray.
        tiles.back()->SetBounds({.center = {0, 0, 0.5f * static_cast<float>(tile)}, .size = {0.5f, 0.1f, 0.5f}});
    }
    const auto hitTile = [&] {
        const std::vector<RaycastHit> hits = Collider::RaycastAll(Down, "ShopObject");
        return hits.empty() ? -1 : static_cast<int>(std::ranges::find(tiles, hits[0].collider) - tiles.begin());
    };
    EXPECT_EQ(hitTile(), 2);

    tiles[2]->SetBounds({.center = {0, 0, 2}, .size = {0.5f, 0.1f, 0.5f}});
    tiles[0]->SetBounds({.center = {0, 0, 1}, .size = {0.5f, 0.1f, 0.5f}});
    EXPECT_EQ(hitTile(), 0);
    EXPECT_LT(glm::distance(tiles[0]->WorldBounds().center, Vector3(0, 0, 0)), 1e-5f);

    // Switched off, the box is gone though its object stays active; on again, it is back.
    tiles[0]->SetEnabled(false);
    EXPECT_EQ(hitTile(), -1);
    EXPECT_TRUE(module->IsActiveInHierarchy());
    tiles[0]->SetEnabled(true);
    EXPECT_EQ(hitTile(), 0);
    // Moving the parent must move its boxes too: the tiles now lie at z = 1, 0.5 and 2, and the
    // nearest edge is at 0.25, clear of the ray.
    module->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(hitTile(), -1);
}

TEST_F(RaycastTest, WorldBoundsHoldATurnedAndScaledBox) {
    const Handle<Collider> collider =
        Make(R"(<Collider center="1,0,0" size="2,1,1" position="5,0,0" rotation="0,90,0" scale="2,2,2"/>)")
            ->Require<Collider>();
    const Box bounds = collider->WorldBounds();
    // The centre is turned from +x to -z, and the long side with it.
    EXPECT_LT(glm::distance(bounds.center, Vector3(5, 0, -2)), 1e-5f);
    // Scale applies before the turn: (2, 1, 1) doubles to (4, 2, 2), and a quarter turn then swaps
    // x and z.
    EXPECT_LT(glm::distance(bounds.size, Vector3(2, 2, 4)), 1e-5f);
}

} // namespace
} // namespace Velmor
