/*
 * Lifts clouds and opens locked areas on the island by tapping them, and checks the windows, the
 * purse and the area holders that result. Static helpers look up the manager, the save section and
 * the inventory on each call, so they need a started game. Lifting a cloud brings up locked areas,
 * which is why the purchase tests lift one or all of them first. Conditions such as a trust level,
 * a mission or a number of workers are set by changing the design before the tap that has to obey
 * it.
 */
#include "client/characters/CharacterMenuQuestDependency.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/merge/areas/CloudAreaMergeChainWindow.h"
#include "client/merge/areas/CloudAreaTrustLevelWindow.h"
#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/areas/DebugCloudLockArea.h"
#include "client/merge/areas/LockedAreaBuyableWindow.h"
#include "client/merge/areas/StarterAreas.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// The shipped island, whose design the tests bend; it is read anew for each.
class AreasTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
    }

    template <class T>
    static T& Bend(Ptr<const T> design) {
        // The result is the game's own design object and not a copy, so a change shows wherever
        // the game reads it next. Values already taken from it stay as they were.
        return const_cast<T&>(*design); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }

    static CloudLockManager& Manager() { return *World::Find<CloudLockManager>(); }
    static GridSaveData& Island() { return GridSaveData::Instance(); }
    // Lifted clouds leave the list, so the same call names another cloud afterwards. With none
    // left, at(0) throws.
    static Ptr<const CloudArea> NextCloud() { return Island().cloudAreas.at(0)->area; }
    static Inventory& Purse() { return *ResourceSaveData::Instance().inventory; }
    static ResourceAmount Amount(const std::string& name, int count) { return {Resource::instances[name], count}; }

    // Writes the neighbour of the next cloud straight into the save, with no visit played out. It
    // must be called before that cloud is lifted, since it asks NextCloud whose neighbour is
    // meant.
    static Ptr<const TrustCharacterData> MeetNeighbour() {
        const Ptr<const TrustCharacterData> neighbour = TrustCharacterData::instances[NextCloud()->trustCharacterId];
        TrustCharacterSaveData::Instance().unlockedTrustCharacters.push_back(
            MakeRef<UnlockedTrustCharacter>(neighbour));
        return neighbour;
    }
    static void TapCloud() { Manager().GetHolderByCloudAreaId(NextCloud()->Id)->GetCloudAreaMBAtUI()->Tap(); }
    static void TapArea(int id) { Manager().GetHolderByLockedAreaId(id)->GetLockAreaMBAtUI()->Tap(); }
    // The neighbour must have come before the tap, or the cloud would not lift. The three seconds
    // let the lifting finish, so the cloud is off the list on return.
    void LiftCloud() {
        MeetNeighbour();
        TapCloud();
        RunSeconds(3);
    }

    template <class T>
    Handle<T> ShownWindow() {
        // Gives a window asked for by the last tap time to come up before it is looked for.
        RunSeconds(1);
        return WindowManager::GetExistingWindow<T>(true);
    }
};

TEST_F(AreasTest, ACloudThatWantsTrustShowsTheKeepsakesUntilItsNeighbourHasCome) {
    Bend(NextCloud()).trustCharacterLevel = 2;
    TapCloud();
    // The neighbour is still unknown here, so the tap brings up the merge chain window. It is
    // hidden again to clear the way for the next tap.
    ShownWindow<CloudAreaMergeChainWindow>()->Hide();
    RunSeconds(1);

    const Ptr<const TrustCharacterData> neighbour = MeetNeighbour();
    Bend(neighbour).levelRequirements.at(0).levelDependencies = {{2, 1}, {3, 2}};
    TapCloud();
    const auto window = ShownWindow<CloudAreaTrustLevelWindow>();
    EXPECT_EQ(window->Owner()->FindAllInChildren<CharacterMenuQuestDependency>().size(), 2);

    Bend(neighbour).levelRequirements.at(0).levelDependencies.pop_back();
    // Setting up a window that is already open must replace its rows: with one of the two
    // dependencies gone, one row is left, not three.
    window->SetUp(neighbour, 2);
    EXPECT_EQ(window->Owner()->FindAllInChildren<CharacterMenuQuestDependency>().size(), 1);
}

TEST_F(AreasTest, TwoTapsLiftOneCloudAndOnlyAPurchaseIsAnnounced) {
    int updates = 0;
    Manager().OnLockedAreasUpdate.Add(&Manager(), [&] { ++updates; });
    EXPECT_TRUE(Manager().m_lockedAreaHolders.empty());
    MeetNeighbour();
    TapCloud();
    // No frame runs between the two taps, so the second arrives while the first is still being
    // dealt with and must not lift another cloud.
    TapCloud();
    RunSeconds(3);
    EXPECT_EQ(Island().cloudAreas.size(), 3);
    EXPECT_EQ(Manager().m_lockedAreaHolders.size(), 1);
    // The lifted cloud has brought up a new area, but listeners hear only of the purchase that
    // follows.
    EXPECT_EQ(updates, 0);

    Purse().AddResource(Amount("expansionorb", 12));
    TapArea(1);
    RunSeconds(3);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(AreasTest, ThePriceBarFollowsSpendingAndABonusIslandIsSoldInItsWindow) {
    while (!Island().cloudAreas.empty()) {
        const size_t before = Island().cloudAreas.size();
        LiftCloud();
        // Each round must shorten the list. Without this check, a cloud that refused to lift would
        // keep the loop running for ever.
        ASSERT_LT(Island().cloudAreas.size(), before);
    }
    const auto priceOfSecond = [] {
        return Manager().GetHolderByLockedAreaId(2)->m_lockedAreaUI->FindInChildren<Label>()->PlainText();
    };
    Purse().AddResource(Amount("expansionorb", 60));
    EXPECT_EQ(priceOfSecond(), "60/60");
    TapArea(1);
    RunSeconds(3);
    // Buying area 1 costs 12 orbs, and the bar of area 2 must follow although nobody touched it:
    // 60 - 12 = 48.
    EXPECT_EQ(priceOfSecond(), "48/60");

    Purse().AddResource(Amount("gem", 80));
    // Counted after the gems are added, because the purse may have held some before; only the
    // difference of 80 matters.
    const int gems = Purse().GetAmount(Resource::instances["gem"]);
    TapArea(4);
    // Area 1 is bought by the tap itself, but here the tap only opens a window and the button in
    // it buys.
    ASSERT_TRUE(ShownWindow<LockedAreaBuyableWindow>());
    TapOn("Buy");
    RunSeconds(3);
    EXPECT_EQ(Purse().GetAmount(Resource::instances["gem"]), gems - 80);
    EXPECT_FALSE(Manager().GetHolderByLockedAreaId(4));
    EXPECT_FALSE(WindowManager::IsShowing());
}

TEST_F(AreasTest, AnAreaWaitsForItsMissionAndThenForWorkers) {
    LiftCloud();
    Purse().AddResource(Amount("expansionorb", 12));
    StarterLockedArea& area = Bend(StarterOf(*LockedArea::instances[1]));
    area.m_missionRequirement = MissionDescriptionScriptable::Instances["harvest_manor"];
    // More workers than are free, so they stand in the way once the mission no longer does.
    area.m_freeWorkersNeeded = 9;

    // The holder of area 1 was made before its design was changed. Emptying the list and running
    // Init builds it again with the mission in place.
    Manager().m_lockedAreaHolders.clear();
    Manager().Init();
    EXPECT_FALSE(Manager().GetHolderByLockedAreaId(1)->m_lockedAreaUI->Owner()->IsActiveSelf());
    TapArea(1);
    RunSeconds(1);
    EXPECT_TRUE(Shows(TooltipLocalizations::ProgressFurtherToUnlockArea()));

    // This time the holders are not rebuilt, so the tap itself has to notice that the mission is
    // no longer asked for.
    area.m_missionRequirement = nullptr;
    RunSeconds(3);
    TapArea(1);
    RunSeconds(1);
    EXPECT_TRUE(Shows("paws full"));
    // Neither tap has bought anything, although the purse holds the 12 orbs that area 1 costs.
    EXPECT_EQ(Island().lockedAreas.size(), 4);
}

TEST_F(AreasTest, TheDebugOverlayHidesThePiecesThatASmallerAreaLeavesOver) {
    const auto label = Make(R"(<WorldLabel component="DebugCloudLockUI" bind="m_text"/>)")->Require<DebugCloudLockUI>();
    const auto piece = Make(R"(<SpriteRenderer component="DebugCloudLockMB" bind="DebugCloudLockMB.m_sprite"/>)")
                           ->Require<DebugCloudLockMB>();
    const auto overlay = DebugCloudLockArea::InstantiateAreaHolder(nullptr, label);
    overlay->Setup(StarterOf(*NextCloud()), nullptr, {22, 12}, Color(), piece);
    EXPECT_EQ(overlay->FindInChildren<Label>()->PlainText(), "clip_mist [1]");

    // The area shrinks to a single tile. Pieces left over from Setup must be hidden, so the search
    // finds just one, named after its new tile 3,4.
    overlay->UpdateCloudLockMBs(piece, {{3, 4}});
    const auto shown = overlay->Owner()->FindAllInChildren<DebugCloudLockMB>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->Owner()->Name(), "DebugCloudLockMB 3,4");
}

} // namespace
} // namespace Velmor
