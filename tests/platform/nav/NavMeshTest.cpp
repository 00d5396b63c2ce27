#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"

namespace Velmor {
namespace {

/// A shop of 6 x 6 tiles with walls all round, a door in the middle of its lower wall on tile (2, 0), and a street of
/// one row before it. The door's gap runs from x = 0.75 to 1.25 on the line z = -0.25.
WalkableArea Shop(int width = 6) {
    WalkableArea area;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < 6; ++y) {
            area.tiles.emplace_back(x, y);
        }
        area.walls.push_back({{x, 0}, TileSide::Down});
        area.walls.push_back({{x, 5}, TileSide::Up});
    }
    for (int y = 0; y < 6; ++y) {
        area.walls.push_back({{0, y}, TileSide::Left});
        area.walls.push_back({{width - 1, y}, TileSide::Right});
    }
    for (int x = -3; x < 9; ++x) {
        area.tiles.emplace_back(x, -1);
    }
    area.doors.emplace_back(2, 0);
    return area;
}

float LengthOf(const std::vector<Vector3>& path) {
    float length = 0;
    for (size_t corner = 1; corner < path.size(); ++corner) {
        length += glm::distance(path[corner - 1], path[corner]);
    }
    return length;
}

/// Where the walk crosses the line z = -0.25, on which the lower wall stands.
std::vector<float> CrossingsOfTheLowerWall(const std::vector<Vector3>& path) {
    std::vector<float> crossings;
    for (size_t corner = 1; corner < path.size(); ++corner) {
        const Vector3 a = path[corner - 1];
        const Vector3 b = path[corner];
        if ((a.z + 0.25f) * (b.z + 0.25f) < 0) {
            crossings.push_back(a.x + (b.x - a.x) * (-0.25f - a.z) / (b.z - a.z));
        }
    }
    return crossings;
}

bool Crosses(const std::vector<Vector3>& path, Vector2 least, Vector2 most) {
    for (size_t corner = 1; corner < path.size(); ++corner) {
        for (int step = 0; step <= 100; ++step) {
            const Vector3 point = glm::mix(path[corner - 1], path[corner], static_cast<float>(step) / 100);
            if (point.x > least.x && point.x < most.x && point.z > least.y && point.z < most.y) {
                return true;
            }
        }
    }
    return false;
}

TEST(NavMeshTest, AWalkGoesInThroughTheDoorAndRoundACarvingObstacle) {
    NavMesh mesh;
    EXPECT_TRUE(mesh.SetArea(Shop()));
    EXPECT_FALSE(mesh.SetArea(Shop()));
    const Vector3 street(-1.5f, 0, -0.5f);
    const Vector3 inside(2.5f, 0, 2.5f);
    std::vector<Vector3> path = mesh.FindPath(street, inside);
    ASSERT_GE(path.size(), 2u);
    EXPECT_LT(glm::distance(path.back(), inside), 0.01f);
    const std::vector<float> crossings = CrossingsOfTheLowerWall(path);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_GT(crossings[0], 0.75f + 0.09f);
    EXPECT_LT(crossings[0], 1.25f - 0.09f);

    // A table across the middle of the room, between the door and the goal.
    const float straight = LengthOf(mesh.FindPath({1, 0, 0.5f}, inside));
    const int table = mesh.AddObstacle({.center = {1.5f, 0.4f, 1.5f}, .halfSize = {1.2f, 0.4f, 0.25f}});
    EXPECT_EQ(LengthOf(mesh.FindPath({1, 0, 0.5f}, inside)), straight);
    mesh.Update();
    path = mesh.FindPath({1, 0, 0.5f}, inside);
    EXPECT_GT(LengthOf(path), straight + 0.3f);
    EXPECT_LT(glm::distance(path.back(), inside), 0.01f);
    EXPECT_FALSE(Crosses(path, {0.3f + 0.09f, 1.25f + 0.09f}, {2.7f - 0.09f, 1.75f - 0.09f}));

    mesh.RemoveObstacle(table);
    mesh.Update();
    EXPECT_NEAR(LengthOf(mesh.FindPath({1, 0, 0.5f}, inside)), straight, 1e-3);
}

TEST(NavMeshTest, TheWalkChangesWhenTheFloorGrowsAndKeepsItsObstacles) {
    NavMesh mesh;
    mesh.SetArea(Shop());
    // A shelf that leaves a gap of 0.85 at the lower wall.
    mesh.AddObstacle({.center = {2.5f, 0.4f, 1.85f}, .halfSize = {0.25f, 0.4f, 1.25f}});
    mesh.Update();
    const Vector3 start(0.5f, 0, 1.5f);
    const Vector3 beyond(3.75f, 0, 1.5f);
    // Past the right wall, the goal is out of reach: the walk goes as near as it can.
    const std::vector<Vector3> before = mesh.FindPath(start, {4.0f, 0, 1.5f});
    ASSERT_FALSE(before.empty());

    WalkableArea grown = Shop(9);
    mesh.SetArea(grown);
    const std::vector<Vector3> after = mesh.FindPath(start, beyond);
    ASSERT_FALSE(after.empty());
    EXPECT_LT(glm::distance(after.back(), beyond), 0.01f);
    EXPECT_FALSE(Crosses(after, {2.25f + 0.09f, 0.6f + 0.09f}, {2.75f - 0.09f, 3.1f}));
    EXPECT_GT(LengthOf(after), glm::distance(start, beyond) + 0.5f);
    EXPECT_LT(before.back().x, 2.75f);
}

TEST(NavMeshTest, AGoalOutOfReachGivesTheNearestPoint) {
    NavMesh mesh;
    mesh.SetArea(Shop());
    const std::vector<Vector3> path = mesh.FindPath({0.5f, 0, 0.5f}, {4.5f, 0, 2.5f});
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(path.back().x, 2.75f - 0.1f, 0.06f);
    EXPECT_NEAR(path.back().z, 2.5f, 0.06f);
    EXPECT_TRUE(mesh.FindPath({20, 0, 20}, {1, 0, 1}).empty());
    ASSERT_TRUE(mesh.NearestPoint({1, 0.3f, -0.7f}));
    EXPECT_NEAR(mesh.NearestPoint({1, 0.3f, -0.7f})->z, -0.65f, 0.06f);
}

} // namespace
} // namespace Velmor
