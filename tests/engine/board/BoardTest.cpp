/*
 * Sets up boards and plays each action on two sides, the server's and the client's. Play receives
 * one lambda per side, and local variables captured by reference carry the server's answer to the
 * client's, so the server's has to run first. Items that the server spawned go through Sent before
 * the client receives them. Each side looks up its own items by position, since the two do not
 * share objects. What an action returns is the server's answer.
 */
#include "tests/engine/board/BoardTest.h"

#include "engine/data/buyables/AdReward.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/GridLogicHelper.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/board/ProductionFarmLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"

namespace Velmor {

void PrintTo(Point point, std::ostream* out) {
    *out << point.ToString();
}

std::vector<int> BoardTest::Ids(const std::optional<GridItemDataList>& designs) {
    // An empty optional throws here, so a test that expected designs does not mistake their
    // absence for an empty list.
    return Select(designs.value(), &GridItemData::Id);
}

std::vector<int> BoardTest::Ids(const GridItemList& items) {
    return Select(items, &GridItem::ComponentDataId);
}

Ptr<const AdReward> BoardTest::Ad(int minutes) {
    // The Id follows from the minutes, so Ad(30) is 1030, and a second call with the same number
    // would register the same Id again.
    AdReward& reward = AddDesign<AdReward>(1000 + minutes, "ad");
    reward.rewardValue = minutes;
    return &reward;
}

Ref<GridItem> BoardTest::PutItem(int designId, Point position) {
    const GridItemData& design = Design(designId);
    // The position is only the anchor: the design's offset gives all the tiles that the item
    // covers. If they cannot be found, value() throws and the test stops there.
    const GridTileList tiles = Tile(position)->TryGetMultiTilesByOffset(design.GetDefaultPositionOffset()).value();
    const Ref<GridItem> item = GridLogicHelper::DebugInstantiateGridItem(items(), &design, tiles, missions());
    // Items and the clouds of Milestone draw on one counter, so no two of them share a number
    // within a test.
    item->Id = ++m_lastItemId;
    item->PutOn(items());
    return item;
}

void BoardTest::PutRow(int designId, Point first, int count) {
    for (int i = 0; i < count; ++i) {
        Put(designId, first + Point(i, 0));
    }
}

void BoardTest::FillExcept(const std::vector<Point>& gaps) {
    for (const Ptr<const GridTile> tile : GridTile::instances) {
        // The board is asked again for each tile, because every Put changes it. Locked tiles are
        // not spared: they get a boulder too unless they are listed as gaps.
        if (!items().contains(tile) && !Contains(gaps, tile->position)) {
            Put(TestItem::Boulder, tile->position);
        }
    }
}

void BoardTest::Lock(Point first, Point last) const {
    // Both corners are included, so (1,1) to (2,3) locks 2 by 3 tiles. Corners given in reverse
    // lock nothing.
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            locked().insert(Tile({x, y}));
        }
    }
}

int BoardTest::IdAt(Point position) const {
    const Ref<GridItem> item = items().GetOr(Tile(position));
    return item ? item->ComponentDataId() : 0;
}

int BoardTest::CountOnBoard(int designId) const {
    return CountIf(ItemsOn(items()), [&](const auto& item) { return item->ComponentDataId() == designId; });
}

Ref<GridItemBubble> BoardTest::AddBubble(const std::vector<int>& designIds) const {
    // The next Id is worked out from the bubbles already there, before the new one joins them.
    auto& bubbles = grid().bubbles;
    return bubbles.emplace_back(
        GridItemBubble::InstantiateNew(GridItemBubble::NextBubbleId(bubbles), Designs(designIds)));
}

Ptr<const MissionDescription> BoardTest::Milestone(bool completed) {
    // A number that no other design was given keeps other actions in the test from advancing this
    // mission by accident.
    const int cloud = ++m_lastItemId;
    const int id = Watch(MissionType::MergeLiftClouds, cloud, 1)->MissionDescriptionId;
    // The target is 1, so a single report completes the mission.
    if (completed) {
        MissionReport(missions()).Complete(MissionType::MergeLiftClouds, cloud).Claim(claim());
    }
    return MissionDescription::GetInstance(id);
}

bool BoardTest::Merge(Point from, Point to) {
    using namespace MergeGridLogic;
    // The chain is worked out anew for each side from its own items and locks, since a chain taken
    // from the server would hold the server's objects.
    const auto chainOf = [&](const Side& side) {
        return GetMergeGridItemChain(side.At(from), side.At(to), side.items, side.locked);
    };
    // Stays empty if the server refuses. The client then does nothing, and an empty list remains
    // distinct from a refusal.
    std::optional<GridItemList> spawned;
    Play(
        [&](Side& s) {
            spawned =
                MergeGridItemsServer(s.At(from), chainOf(s), s.items, Tile(to), s.locked, s.missions, s.claim, s.book);
        },
        [&](Side& c) {
            if (spawned) {
                MergeGridItemsClient(chainOf(c), c.items, Tile(to), c.missions, c.claim, c.book, Sent(*spawned));
            }
        });
    return spawned.has_value();
}

ItemUseOutcome BoardTest::Use(Point from, Point to) {
    using namespace MergeGridLogic;
    // Decided before either side plays, because the action may remove the items that the question
    // depends on. Both sides then take the same branch.
    const bool targetActs = items().At(Tile(to))->CanUseDragged(items().At(Tile(from)));
    ItemUseOutcome outcome;
    Play(
        [&](Side& s) {
            const auto use = targetActs ? TargetItemUseDraggedItemServer : DraggedItemUseTargetItemServer;
            outcome = use(s.At(from), s.At(to), s.items, s.locked, s.missions, s.claim, s.work, s.book);
        },
        [&](Side& c) {
            const auto use = targetActs ? TargetItemUseDraggedItemClient : DraggedItemUseTargetItemClient;
            // The outcome is passed to the client whole, so the spawned item is replaced in it
            // first. The caller gets the outcome with this replacement.
            outcome.spawnedGridItem = Sent(outcome.spawnedGridItem);
            const GridItemList removed =
                use(c.At(from), c.At(to), c.items, c.locked, c.missions, c.claim, c.work, c.book, outcome);
            // The client works out the removed items by itself. They are compared by design, as
            // the objects differ between the sides.
            EXPECT_EQ(Ids(removed), Ids(outcome.removedGridItems));
        });
    return outcome;
}

MansionChanges BoardTest::Feed(Point from, Point mansion) {
    using namespace MansionLogic;
    MansionChanges changes;
    Play(
        [&](Side& s) {
            changes = GivePointsToMansionServer(s.At(from), s.At<Mansion>(mansion), s.items, s.missions, s.claim);
        },
        [&](Side& c) {
            // The client feeds the mansion in two steps: the points need no answer from the
            // server, the cleanup needs the items it spawned.
            GivePointsToMansionClient(c.At(from), c.At<Mansion>(mansion), c.items);
            CleanupGivePointsToMansionClient(c.At<Mansion>(mansion), c.items, c.missions, c.claim,
                                             Sent(changes.spawnedGridItems));
        });
    return changes;
}

void BoardTest::StartBuild(Point position) {
    using namespace MergeGridLogic;
    Ref<IBuildable> started;
    Play(
        [&](Side& s) {
            // Keeps hold of the server's building, whose completion time is set by the call below
            // and read by the client's second step.
            started = s.At<IBuildable>(position);
            StartBuildGridItemServer(*started, s.work, s.missions, s.claim);
        },
        [&](Side& c) {
            // The prediction runs without any answer, and the sync then brings in the server's
            // completion time. This is the order in which a client meets them.
            StartBuildGridItemClientPredict(*c.At<IBuildable>(position), c.work, c.missions, c.claim);
            StartBuildGridItemClientSync(*c.At<IBuildable>(position), c.work, started->buildCompletionTime);
        });
}

void BoardTest::StartHarvest(Point position) {
    Ref<Harvestable> started;
    GridItemDataList yield;
    Play(
        [&](Side& s) {
            started = s.At<Harvestable>(position);
            // A mansion is a Harvestable too, so its kind must be asked first, or it would start
            // by the general rules.
            yield = Is<Mansion>(started)
                        ? MansionLogic::StartHarvestServer(As<Mansion>(started), s.work, s.missions, s.claim)
                        : HarvestLogic::StartHarvestServer(started, s.work, s.missions, s.claim);
        },
        [&](Side& c) {
            // The cast gives null for anything but a mansion. A mansion starts in one call that
            // already has the server's times, while other items predict first and sync afterwards.
            if (const Ref<Mansion> mansion = As<Mansion>(started)) {
                MansionLogic::StartHarvestClient(c.At<Mansion>(position), c.work, mansion->harvestCompleteTime,
                                                 c.missions, c.claim, yield, mansion->currentRefreshStepTime);
            } else {
                HarvestLogic::StartHarvestClientPredict(c.At<Harvestable>(position), c.work, c.missions, c.claim);
                HarvestLogic::StartHarvestClientSync(c.At<Harvestable>(position), c.work, started->harvestCompleteTime,
                                                     yield);
            }
        });
}

void BoardTest::CompleteHarvest(Point position) {
    using namespace HarvestLogic;
    GridItemList spawned;
    GridTileList unblocked;
    // Clearing an obstacle unblocks tiles on the client only, so the same change is repeated here
    // for the other side. Items found on those tiles also enter the book, as a difference there
    // would remain otherwise. The list is filled by the client's lambda, so this has to run after
    // it. If nothing was unblocked, it does nothing.
    const KeptDifference onlyTheClientUnblocks = [&](Side& s) {
        for (const Ptr<const GridTile> tile : unblocked) {
            s.grid.blockedTiles.erase(tile);
            if (const Ref<GridItem> found = s.items.GetOr(tile)) {
                DiscoveryBookLogic::TryDiscoverItem(found->componentData, s.book, false);
            }
        }
    };
    Play(
        [&](Side& s) {
            spawned = CompleteHarvestServer(s.At<Harvestable>(position), s.items, s.locked, s.work, s.missions, s.claim,
                                            s.book);
        },
        [&](Side& c) {
            const Ref<Harvestable> harvested = c.At<Harvestable>(position);
            CompleteHarvestClient(harvested, c.items, c.work, c.missions, c.claim, c.book, Sent(spawned));
            // Only an obstacle that has left its tile opens the tiles around it. One that still
            // stands there after a harvest leaves the blocked tiles as they are.
            if (harvested->Obstacle() && c.items.GetOr(Tile(position)) != harvested) {
                unblocked = LockedTileLogic::UpdateBlockedList(Tile(position), c.grid.blockedTiles, c.items, c.book);
            }
        },
        onlyTheClientUnblocks);
}

void BoardTest::CollectFarm(Point position) {
    using namespace ProductionFarmLogic;
    Ref<ProductionFarm> farm;
    Collection answer;
    Play(
        [&](Side& s) {
            farm = s.At<ProductionFarm>(position);
            answer = CollectHarvestProductionFarmServer(farm, s.items, s.locked, s.missions, s.claim, s.book);
        },
        [&](Side& c) {
            // The next random items and the completion time are taken from the server, since a
            // draw of the client's own could differ.
            CollectHarvestProductionFarmClient(c.At<ProductionFarm>(position), c.items, Sent(answer.spawnedGridItems),
                                               answer.nextRandomItemsToSpawn, farm->harvestCompleteTime, c.missions,
                                               c.claim, c.book);
        });
}

ChestLogic::Opening BoardTest::Open(Point position) {
    using namespace ChestLogic;
    Opening opening;
    Play(
        [&](Side& s) {
            opening = OpenChestServer(s.At<Chest>(position), s.items, s.locked, s.missions, s.claim, s.book);
        },
        [&](Side& c) {
            // What the chest drew is handed over together with the spawned items, so the client
            // repeats the opening without drawing.
            OpenChestClient(c.At<Chest>(position), Sent(opening.spawnedItems), opening.randomedChestItems, c.items,
                            c.missions, c.claim, c.book);
        });
    return opening;
}

void BoardTest::Pop(int bubbleIndex, Point near) {
    using namespace SpawnLogic;
    GridItemList spawned;
    Play(
        [&](Side& s) {
            // The index is the bubble's place in the list and not its BubbleId. Each side looks it
            // up in its own list, so the server's removal of a bubble does not shift the client's.
            spawned = BubbleSpawnItemsServer(s.bubbles.at(bubbleIndex), s.bubbles, Tile(near), s.items, s.locked,
                                             s.missions, s.claim, s.book);
        },
        [&](Side& c) {
            BubbleSpawnItemsClient(c.bubbles.at(bubbleIndex), c.bubbles, near, Sent(spawned), c.items, c.missions,
                                   c.claim, c.book);
        });
}

} // namespace Velmor
