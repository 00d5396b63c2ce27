/*
 * These tests check the figures and wording of the investment screens without opening a window:
 * they hand numbers or level data to static functions and compare what comes back. The bar tests
 * pass plain integers and need no fixture. The row test looks up a building's upgrade in the
 * shared level tables and checks up to three optional lines of text, where an empty entry means
 * that the building has nothing to say there.
 */
#include "client/community/city/InvestmentTab.h"
#include "client/community/city/InvestmentTabMenu.h"
#include "engine/data/city/InvestmentLevels.h"
#include "tests/support/client/PlayerTest.h"

namespace Velmor {
namespace {

using CityTest = PlayerTest;
using enum InvestmentBuildingType;

TEST(InvestmentBars, FillFromTheLastLevelsCostToTheNext) {
    struct Case {
        int level, tokens, currentCost, nextCost;
        float fill;
    };
    // Level 1 with 60 tokens, between costs 40 and 140, fills (60 - 40) / (140 - 40) = 0.2. Too
    // many tokens stop at 1, and a next cost that is zero, equal or lower also reads as full.
    for (const Case& each : {Case{0, 20, 0, 40, 0.5f},
                             {0, 0, 0, 0, 1},
                             {0, 90, 0, 40, 1},
                             {1, 60, 40, 140, 0.2f},
                             // Two levels of one cost would divide nothing by nothing.
                             {2, 140, 140, 140, 1},
                             {3, 100, 140, 90, 1}}) {
        EXPECT_FLOAT_EQ(InvestmentTabMenu::TokenBarFill(each.level, each.tokens, each.currentCost, each.nextCost),
                        each.fill)
            << each.level << " " << each.tokens << " " << each.currentCost << " " << each.nextCost;
    }
}

TEST(InvestmentBars, OnlyTheTownHallsLabelsReadOneHigher) {
    EXPECT_EQ(InvestmentTabMenu::BarLevels(TownHall, 2), std::pair(3, 4));
    EXPECT_EQ(InvestmentTabMenu::BarLevels(Bank, 2), std::pair(2, 3));
}

TEST_F(CityTest, EachBuildingTellsWhatItsLevelDoes) {
    const InvestmentTab::Palette palette{.boost = "<#00ff00>", .uncommon = "<#a>", .rare = "<#b>", .epic = "<#c>"};
    const auto rows = [&](InvestmentBuildingType building, int level, bool multiplayer = true) {
        // The level indexes the building's list from zero, so level 1 reads the second entry.
        const CityUpgrade& upgrade = (*InvestmentLevels::instances[static_cast<int>(building)])[level]->Reward;
        return InvestmentTab::BoostRows(building, upgrade, palette, multiplayer, 123);
    };

    const InvestmentTab::Rows hall = rows(TownHall, 1);
    EXPECT_EQ(hall[0], "Buildings up to level <#00ff00>2</color>");
    EXPECT_EQ(hall[1], "Places in the city: <#00ff00>9</color>");
    EXPECT_FALSE(hall[2]);
    EXPECT_FALSE(rows(TownHall, 1, false)[1]) << "alone, the city has no places to offer";

    EXPECT_EQ(rows(WorkerBarracks, 3)[0], "Working speed <#00ff00>+30%</color>");
    EXPECT_EQ(rows(PowerPlant, 0)[0], "Energy up to <#00ff00>123</color>");
    // Ten characters reach just past the word into its closing tag, so the rest of the row may
    // change freely.
    EXPECT_EQ(rows(Academy, 1)[2]->substr(0, 10), "<#c>Epic</");

    for (const InvestmentBuildingType building : {Barber, Tailor, Carpenter}) {
        const InvestmentTab::Rows words = rows(building, 0);
        ASSERT_TRUE(words[0]);
        // A brace left in the text would be a placeholder that nothing filled in.
        EXPECT_EQ(words[0]->find('{'), std::string::npos) << EnumName(building);
        EXPECT_FALSE(words[1]);
        EXPECT_FALSE(words[2]);
    }
}

} // namespace
} // namespace Velmor
