/*
 * Runs a furnished shop full of wandering characters for 1200 frames, then looks at how the scene
 * is drawn. In every frame each character must be inside the walls and out of the furniture, and
 * its animation flag is compared with its actual speed. The draw list is recorded only after the
 * run, and the characters' meshes are looked up in it to see that they went into merged batches.
 */
#include <set>

#include "platform/animation/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Wanderer.h"
#include "platform/rig/Rig.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"
#include "tests/support/measuring/ShopScene.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using ShopSceneTest = TouchTest;

TEST_F(ShopSceneTest, TheCharactersWalkFromTileToTileRoundTheFurnitureInsideTheWalls) {
    host.Resize({540, 960});
    const ShopScene shop = MakeShopScene(18, 60, 8);
    ASSERT_EQ(shop.figures.size(), 8);
    std::vector<Box> furniture;
    for (const Handle<NavObstacle>& piece : World::FindAll<NavObstacle>()) {
        // Bounds are read once before the run, so the later checks rely on the furniture standing
        // still.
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
                // Negative on an axis where the character is within the box: 0.4 from the centre
                // of a box 1 wide gives -0.1. Both x and z must be more than 0.05 deep to count,
                // and height is ignored.
                const Vector3 inside = glm::abs(at - box.center) - box.size / 2.0f;
                ASSERT_FALSE(inside.x < -0.05f && inside.z < -0.05f)
                    << agent.Owner()->Name() << " walked into furniture at " << at.x << "," << at.z;
            }
            const Handle<Animator> animator = agent.Owner()->Require<Rig>()->GetAnimator();
            if (glm::length(agent.Velocity()) > 0.8f * agent.Speed()) {
                // A frame near full speed without the flag costs 1000, so the sum ends above zero
                // only if flagged frames outnumber such misses by more than 1000 to one.
                walkedWhileWalking[index] += animator->Flag("Walking") ? 1 : -1000;
            }
        }
    }
    for (size_t index = 0; index < shop.figures.size(); ++index) {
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
    // Guards the loop below, which would pass without checking anything if no meshes had been
    // collected.
    ASSERT_GT(parts.size(), 20);
    for (const DrawList::LitBatch& batch : list.LitBatches()) {
        EXPECT_TRUE(batch.IsMerged() || !parts.contains(batch.mesh.get())) << batch.mesh->Name();
    }
    EXPECT_LE(list.DrawCallCount(), 40);
}

} // namespace
} // namespace Velmor
