#include <sstream>

#include <gmock/gmock.h>

#include "client/merge/grid/GridTileManager.h"
#include "client/missions/guide/MergeHint.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/tweens/WorldMoveTween.h"
#include "platform/services/files/MemoryFileStore.h"
#include "tests/support/Scratch.h"
#include "tools/plays/KettlewickGame.h"

namespace Velmor {
namespace {

Tutorial::MergeHint& Hand() {
    return *MergeMapTutorialManager::Instance()->m_mergeHint;
}

Vector3 OverTile(PlayLine& line, float depth) {
    const Vector2 pair = line.Pair();
    const Vector3 at = GridTileManager::PointToVec3({RoundToInt(pair.x), RoundToInt(pair.y)});
    return {at.x, at.y, depth};
}

/// The real game, with verbs that draw the board tutorial's hand somewhere else than its step says.
DriveGame GameWithAStrayHand() {
    DriveGame game = KettlewickGame();
    // Where a tapping hand stands.
    game.verbs["move the hand over"] = [](Driver& driver, PlayLine& line) {
        Hand().GetTransform()->SetPosition(OverTile(line, Hand().GetTransform()->Position().z));
        driver.RunFrames();
    };
    // Where a dragging hand ends.
    game.verbs["end the hand over"] = [](Driver& driver, PlayLine& line) {
        Hand().m_moveTween->m_maxVal = OverTile(line, Hand().GetTransform()->Position().z);
        // It sets off again from its start, for its new end.
        Hand().Show();
        driver.RunFrames();
    };
    return game;
}

struct StrayHand {
    std::string name;
    std::string script;
    std::string failure;
};

void PrintTo(const StrayHand& hand, std::ostream* output) {
    *output << hand.name;
}

class TutorialFollowTest : public testing::TestWithParam<StrayHand> {};

// The follower goes by the hand that is drawn: led astray, it fails at that step, and the tutorial does not move on.
TEST_P(TutorialFollowTest, AHandThatPointsAstrayFailsAtItsStep) {
    ScratchFolder out;
    MemoryFileStore files;
    std::ostringstream output;
    std::istringstream script("tutorials\npatience 4s\nstart\n" + GetParam().script);
    EXPECT_FALSE(Driver(GameWithAStrayHand(), {.out = out.Path()}, files, output).Play(script, "stray.play"));
    EXPECT_THAT(output.str(), testing::HasSubstr("FAILED: " + GetParam().failure)) << output.str();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialFollowTest,
    testing::Values(
        // The box waits at 16,19; the tile at 17,17 is empty until the second step.
        StrayHand{"TapOverAnEmptyTile",
                  "expect text \"Tap it to see\"\nwait 1s\nmove the hand over 17,17\nfollow board tutorial",
                  "step 1 of the board's tutorial: \"A Mossy Box! Tap it to see what's inside.\": the hand points at"},
        // The sprouts are to go to 16,17; dropped on the empty 17,17 they merge nothing.
        StrayHand{"DragToAnEmptyTile",
                  "follow board tutorial until \"Drag the sprout\"\nwait 1s\nend the hand over 17,17\n"
                  "follow board tutorial",
                  "step 2 of the board's tutorial"}),
    [](const testing::TestParamInfo<StrayHand>& info) { return info.param.name; });

// Outside the tutorials it follows the errand's help; help that leads round without a gain, such as into a market that
// the player cannot pay, ends the follow instead of going on for ever. The brewing errand is passed by too: its hands
// lead to the cauldron that the shop's tutorial mends, which this start leaves out.
TEST(TutorialFollowTest, HelpThatLeadsRoundWithNothingGainedFails) {
    ScratchFolder out;
    MemoryFileStore files;
    std::ostringstream output;
    std::istringstream script(
        "expect warning \"Has already completed tutorial: \"\npatience 4s\nstart\n"
        "pass mission open_chest\npass mission first_merge\npass mission collect_coins\n"
        "pass mission customers_come\npass mission brew_tonics\nrestart\nstart\nfollow tutorials");
    EXPECT_FALSE(Driver(KettlewickGame(), {.out = out.Path()}, files, output).Play(script, "round.play"));
    EXPECT_THAT(output.str(), testing::HasSubstr("in MergeMarketMenu")) << output.str();
    EXPECT_THAT(output.str(), testing::HasSubstr("closes MergeMarketMenu")) << output.str();
    EXPECT_THAT(
        output.str(),
        testing::HasSubstr("FAILED: the errand \"Gather 6 lavender\": its help leads round, and nothing moves on"))
        << output.str();
}

} // namespace
} // namespace Velmor
