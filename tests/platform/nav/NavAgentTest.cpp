#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

/// A room of `width` x 4 tiles with walls all round and a door on tile (1, 0), and a street before it.
void FillShop(WalkableArea& area, int width) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < 4; ++y) {
            area.tiles.emplace_back(x, y);
        }
        area.walls.push_back({{x, 0}, TileSide::Down});
        area.walls.push_back({{x, 3}, TileSide::Up});
    }
    for (int y = 0; y < 4; ++y) {
        area.walls.push_back({{0, y}, TileSide::Left});
        area.walls.push_back({{width - 1, y}, TileSide::Right});
    }
    for (int x = -4; x < 12; ++x) {
        area.tiles.emplace_back(x, -1);
    }
    area.doors.emplace_back(1, 0);
}

class NavAgentTest : public WorldTest {
protected:
    NavAgentTest() {
        Navigation::Current().SetWalkableArea([this](WalkableArea& area) { FillShop(area, width); });
        RunFrames();
    }

    Handle<NavAgent> MakeAgent(std::string_view at) {
        return Make(Format(R"(<NavAgent speed="1" position="{0}"/>)", at))->Require<NavAgent>();
    }
    static float Across(Vector3 a, Vector3 b) { return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

    int width = 4;
};

TEST_F(NavAgentTest, AnAgentWalksInAtItsSpeedFacingItsWayAndArrivesWithinTheDistance) {
    const Handle<NavAgent> agent = MakeAgent("-1.5,0,-0.5");
    const Vector3 inside(1.25f, 0, 1.25f);
    ASSERT_TRUE(agent->SetDestination(inside));
    EXPECT_TRUE(agent->PathPending());
    RunFrames(30);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_NEAR(glm::length(agent->Velocity()), 1, 0.01);
    EXPECT_GT(agent->RemainingDistance(), 2.5f);
    // Along the street to the door, facing +x.
    EXPECT_NEAR(agent->GetTransform()->EulerAngles().y, 90, 15);
    EXPECT_NEAR(agent->GetTransform()->Position().z, -0.5f, 0.1f);

    RunSeconds(4);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_LE(Across(agent->GetTransform()->Position(), inside), 0.2f);
    EXPECT_LT(agent->RemainingDistance(), 0.2f);
    EXPECT_NEAR(agent->GetTransform()->Position().y, 0, 0.02f);
}

TEST_F(NavAgentTest, TheFloorIsRebuiltWhenItsSourceChangesAndAGoalBeyondItIsReachedAsNearAsCanBe) {
    const Handle<NavAgent> agent = MakeAgent("0.5,0,1");
    ASSERT_TRUE(agent->SetDestination({3.0f, 0, 1.5f}));
    EXPECT_NEAR(agent->Destination()->x, 1.75f - 0.15f, 0.06f);
    RunSeconds(2);
    EXPECT_TRUE(agent->HasArrived());

    width = 8;
    RunFrames();
    EXPECT_TRUE(Navigation::Current().Mesh().Area().IsWalkable({7, 3}));
    ASSERT_TRUE(agent->SetDestination({3.0f, 0, 1.5f}));
    RunSeconds(3);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_LT(Across(agent->GetTransform()->Position(), {3.0f, 0, 1.5f}), 0.2f);
}

TEST_F(NavAgentTest, AnAgentBlockedForTenSecondsIsPutOnItsDestination) {
    const Handle<NavAgent> agent = MakeAgent("-1.5,0,-0.5");
    const Vector3 inside(1.25f, 0, 1.25f);
    agent->SetDestination(inside);
    RunSeconds(0.5);
    // Something is put in the doorway behind which the agent waits.
    Make(R"(<NavObstacle center="0,0.4,0" size="1,0.8,0.8" position="0.5,0,-0.25"/>)");
    RunSeconds(9);
    EXPECT_FALSE(agent->HasArrived());
    EXPECT_LT(agent->GetTransform()->Position().z, -0.25f);
    RunSeconds(3);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_LT(Across(agent->GetTransform()->Position(), inside), 0.01f);
}

TEST_F(NavAgentTest, AStandingAgentSwappedForAnObstacleIsWalkedRound) {
    const Handle<NavAgent> stander = MakeAgent("0.5,0,1");
    stander->SetEnabled(false);
    stander->Owner()->Add<NavObstacle>()->SetBounds({.center = {0, 0.5f, 0}, .size = {0.3f, 1, 0.3f}});
    const Handle<NavAgent> walker = MakeAgent("0.5,0,0.25");
    walker->SetDestination({0.5f, 0, 1.5f});
    float nearest = 10;
    for (int frame = 0; frame < 150 && !walker->HasArrived(); ++frame) {
        RunFrames();
        nearest = std::min(nearest, Across(walker->GetTransform()->Position(), {0.5f, 0, 1}));
    }
    EXPECT_TRUE(walker->HasArrived());
    EXPECT_GT(nearest, 0.15f + 0.1f - 0.03f);
    EXPECT_LT(Across(stander->GetTransform()->Position(), {0.5f, 0, 1}), 1e-4f);
}

} // namespace
} // namespace Velmor
