/*
 * Walks agents over a small shop floor, frame by frame, and checks where they go, when they count
 * as arrived and how they deal with obstacles and each other. The fixture registers a source for
 * the floor that reads `width` and `walledCorner` whenever it is called, so a test changes one of
 * them and runs frames to have the floor rebuilt. Tiles are half a unit wide, and tile 0 is
 * centred on 0.
 */
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "tests/support/measuring/ShopFloor.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

class NavAgentTest : public WorldTest {
protected:
    NavAgentTest() {
        Navigation::Current().SetWalkableArea([this](WalkableArea& area) {
            // A room of `width` x 4 tiles with a door on tile (1, 0).
            FillShopFloor(area, {.size = {width, 4}, .door = {1, 0}});
            if (walledCorner) {
                // The room's far corner of 2 x 2 tiles, from x = 0.75 and z = 0.75, is walled off.
                area.walls.insert(area.walls.end(), {{{2, 2}, TileSide::Left},
                                                     {{2, 3}, TileSide::Left},
                                                     {{2, 2}, TileSide::Down},
                                                     {{3, 2}, TileSide::Down}});
            }
        });
        RunFrames();
    }

    Handle<NavAgent> MakeAgent(std::string_view at) {
        return Make(Format(R"(<NavAgent speed="1" position="{0}"/>)", at))->Require<NavAgent>();
    }
    static float Across(Vector3 a, Vector3 b) { return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

    int width = 4;
    bool walledCorner = false;
};

TEST_F(NavAgentTest, AnAgentWalksInAtItsSpeedFacingItsWayAndArrivesWithinTheDistance) {
    const Handle<NavAgent> agent = MakeAgent("-1.5,0,-0.5");
    const Vector3 inside(1.25f, 0, 1.25f);
    ASSERT_TRUE(agent->SetDestination(inside));
    EXPECT_TRUE(agent->PathPending());
    RunFrames(30);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_NEAR(glm::length(agent->Velocity()), 1, 0.01);
    // The straight way from start to goal is about 3.26 long and the way through the door is no
    // shorter, so an agent that has gone less than 0.7 still has over 2.5 left.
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
    // With four tiles the floor ends at x = 3 * 0.5 + 0.25 = 1.75, so the goal at 3.0 is moved
    // back to 0.15 inside that edge.
    EXPECT_NEAR(agent->Destination()->x, 1.75f - 0.15f, 0.06f);
    RunSeconds(2);
    EXPECT_TRUE(agent->HasArrived());

    width = 8;
    RunFrames();
    EXPECT_TRUE(Navigation::Current().Mesh().Area().IsWalkable({7, 3}));
    // Eight tiles end at x = 3.75, so the same goal now lies on the floor. It is set again because
    // the destination taken before was the nearer point.
    ASSERT_TRUE(agent->SetDestination({3.0f, 0, 1.5f}));
    RunSeconds(3);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_LT(Across(agent->GetTransform()->Position(), {3.0f, 0, 1.5f}), 0.2f);
}

TEST_F(NavAgentTest, AGoalOnFloorThatIsWalledOffIsReachedAsNearAsCanBeAndNeverWarpedInto) {
    walledCorner = true;
    RunFrames();
    const Handle<NavAgent> agent = MakeAgent("0,0,0.5");
    ASSERT_TRUE(agent->SetDestination({1.25f, 0, 1.25f}));
    ASSERT_TRUE(agent->Destination());
    const auto outsideTheCorner = [](Vector3 point) { return point.x < 0.75f || point.z < 0.75f; };
    EXPECT_TRUE(outsideTheCorner(*agent->Destination()));
    RunSeconds(3);
    EXPECT_TRUE(agent->HasArrived());
    // Longer than the ten seconds after which a blocked agent is put on its destination: one that
    // stands as near as it can get must not be moved into the corner.
    RunSeconds(10);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_TRUE(outsideTheCorner(agent->GetTransform()->Position()));
}

TEST_F(NavAgentTest, TheLessImportantOfTwoWhoMeetGivesWay) {
    width = 10;
    RunFrames();
    const Handle<NavAgent> important = MakeAgent("0.25,0,0.75");
    const Handle<NavAgent> other = MakeAgent("4.25,0,0.75");
    // The lower number is the more important.
    important->SetAvoidancePriority(0);
    other->SetAvoidancePriority(99);
    RunFrames();
    ASSERT_TRUE(important->SetDestination({4.25f, 0, 0.75f}));
    ASSERT_TRUE(other->SetDestination({0.25f, 0, 0.75f}));
    float importantAside = 0;
    float otherAside = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        RunFrames();
        // The greatest distance from the line z = 0.75 is kept, since both end on that line and
        // their last positions would not show who stepped aside.
        importantAside = std::max(importantAside, std::abs(important->GetTransform()->Position().z - 0.75f));
        otherAside = std::max(otherAside, std::abs(other->GetTransform()->Position().z - 0.75f));
    }
    EXPECT_TRUE(important->HasArrived());
    EXPECT_TRUE(other->HasArrived());
    // Of equal priorities, each would step as far aside as the other.
    EXPECT_LT(importantAside * 2, otherAside);
}

TEST_F(NavAgentTest, AnAgentBlockedForTenSecondsIsPutOnItsDestination) {
    const Handle<NavAgent> agent = MakeAgent("-1.5,0,-0.5");
    const Vector3 inside(1.25f, 0, 1.25f);
    agent->SetDestination(inside);
    RunSeconds(0.5);
    // Something is put in the doorway behind which the agent waits.
    Make(R"(<NavObstacle center="0,0.4,0" size="1,0.8,0.8" position="0.5,0,-0.25"/>)");
    // The obstacle covers x from 0 to 1 and z from -0.65 to 0.15, which closes the doorway from x
    // = 0.25 to 0.75. After these nine seconds the ten have not passed; the three that follow take
    // the wait beyond them.
    RunSeconds(9);
    EXPECT_FALSE(agent->HasArrived());
    EXPECT_LT(agent->GetTransform()->Position().z, -0.25f);
    RunSeconds(3);
    EXPECT_TRUE(agent->HasArrived());
    // An agent that walks may stop up to 0.2 short, so 0.01 shows that this one was put there.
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
    // The straight way from z = 0.25 to 1.5 would lead through the stander at z = 1 and bring
    // `nearest` close to 0. The first 0.15 is half the obstacle's width of 0.3.
    EXPECT_GT(nearest, 0.15f + 0.1f - 0.03f);
    EXPECT_LT(Across(stander->GetTransform()->Position(), {0.5f, 0, 1}), 1e-4f);
}

} // namespace
} // namespace Velmor
