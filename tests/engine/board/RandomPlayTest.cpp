/*
 * Plays random but repeatable turns on a small open board. On most turns Act picks an item and
 * either drags it to a partner, taps it, or drags it to a random tile; on the others a bubble is
 * popped. Drag and Tap ask the game logic what is allowed before they call the fixture's actions.
 * The loop ends early once a check has failed.
 */
#include "engine/base/EngineMath.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/GridCollectableLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using namespace MergeGridLogic;

template <class List>
ElementOf<List> Pick(const List& list) {
    // The list must not be empty, as there would be no element to read.
    return *std::next(std::begin(list), EngineMath::Random(CountOf(list)));
}

/// A player who does whatever is allowed. The seed is the test's parameter, so a failure can be run again alone.
class BoardRandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    /// Short missions, each unlocking the next and paying an item, so that claims happen in the middle of actions.
    static void AddMissionChain() {
        using enum MissionType;
        const std::array types{MergeItem,      MergeCreateItem, MergeCreateItemType,
                               MergeOpenChest, MergeHarvest,    MergeAssignWorkers};
        // The first four missions need nothing and each later one needs the mission four before
        // it, so there are four chains of ten: 8004 waits for 8000, 8008 for 8004.
        for (int id = 8000; id < 8040; ++id) {
            MissionDescription& mission = AddDesign<MissionDescription>(id, std::to_string(id));
            mission.MissionType = Pick(types);
            mission.MissionReward.GridItemRewards = Designs({Seed});
            mission.MissionUnlockRequirementIds.assign(id >= 8004 ? 1 : 0, id - 4);
        }
    }

    void Drag(const Ref<GridItem>& item, Point to) {
        const Point from = item->MainGridTile()->position;
        const DraggedGridAction drop = GetDraggedGridAction(item, Tile(to), items(), locked(), work());
        if (drop.action == GridAction::Merge) {
            m_merges += Merge(from, to) ? 1 : 0;
        } else if (drop.action == GridAction::Move && CanMoveGridItemToTile(item, Tile(to), items(), locked())) {
            // The action Move only says what the drop means; whether the item fits there has to be
            // asked separately.
            MoveGridItemToTile(item, Tile(to), items(), locked());
        } else if (drop.action == GridAction::ItemUseOtherItem && item->ComponentDataId() == Helper) {
            if (drop.targetItem->CanBeUsedByInstantWorker(work(), TimeWrapper::UtcNow())) {
                Use(from, to);
            }
        } else if (drop.action == GridAction::ItemUseOtherItem) {
            Is<Mansion>(drop.targetItem) ? void(Feed(from, to)) : void(Use(from, to));
        }
    }

    /// False if a tap on the item does nothing.
    bool Tap(const Ref<GridItem>& item) {
        const Point at = item->MainGridTile()->position;
        const auto buildable = As<IBuildable>(item);
        const auto harvestable = As<Harvestable>(item);
        const auto farm = As<ProductionFarm>(item);
        // The first branch that applies wins, so one tap performs at most one action.
        if (buildable && buildable->CanStartBuild(work())) {
            StartBuild(at);
        } else if (harvestable && harvestable->CanStartHarvest() && harvestable->HasEnoughResources(work())) {
            StartHarvest(at);
        } else if (harvestable && harvestable->CanCompleteHarvest(TimeWrapper::UtcNow())) {
            CompleteHarvest(at);
        } else if (farm && farm->CanCollectHarvest()) {
            CollectFarm(at);
        } else if (Is<Chest>(item)) {
            Open(at);
        } else {
            return false;
        }
        return true;
    }

    void Act() {
        const GridItemList open = ItemsOn(items());
        const Ref<GridItem> item = Pick(open);
        const GridItemList partners = Where(open, [&](const Ref<GridItem>& other) {
            // This relies on the order of GridAction: the actions that need a partner have to come
            // after Move. The item never finds itself, because a drop on its own tile means None.
            return GetDraggedGridAction(item, other->MainGridTile(), items(), locked(), work()).action >
                   GridAction::Move;
        });
        if (!partners.empty()) {
            Drag(item, Pick(partners)->MainGridTile()->position);
        } else if (!Tap(item)) {
            // The coordinates run from 0 to 5, which is exactly the part of the board left open by
            // the locks.
            Drag(item, {EngineMath::Random(6), EngineMath::Random(6)});
        }
    }

    int m_merges = 0;
};

TEST_P(BoardRandomPlayTest, ServerAndClientStayEqual) {
    // Seeding has to come first, because the mission chain already draws random types.
    EngineMath::Seed(GetParam());
    AddMissionChain();
    Design(Box).mergable = false;
    Lock({6, 0}, {9, 9});
    Lock({0, 6}, {5, 9});
    Put(CottageFoundation, {2, 2});
    const std::array stock{Seed, Seed, Plank, Plank, Cottage, Box, Quarry, Bush, Orchard, Helper, Crystal, HerbPile};

    for (int turn = 0; turn < 300 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        // Turn 0 adds a bubble and pops it at once, since 0 is also a multiple of 4.
        if (turn % 12 == 0) {
            AddBubble({Pick(stock), Pick(stock), Pick(stock), Pick(stock)});
        }
        if (turn % 4 == 0 && !grid().bubbles.empty()) {
            Pop(0, {3, 3});
        } else {
            Act();
        }
        // Dropping a random item from a full board keeps room for the turns that follow.
        if (IsGridFull(locked(), items())) {
            Pick(ItemsOn(items()))->TakeOff(items());
        }
        // Up to 179 seconds pass between turns, which lets builds and harvests come due.
        clock.Advance(TimeSpan::FromSeconds(EngineMath::Random(180)));
    }
    // Guards against a run that passes only because hardly anything happened.
    EXPECT_GT(m_merges, 5);
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, BoardRandomPlayTest, testing::Range(1, 5), testing::PrintToStringParamName());

} // namespace
} // namespace Velmor
