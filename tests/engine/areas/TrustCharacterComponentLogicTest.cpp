/*
 * Checks what happens when the final piece of a neighbour's chain is used to unlock that
 * neighbour. The piece leaves the board, the other pieces of its chain become gold, missions
 * advance, and keepsakes queued in other items are dropped once no neighbour is left to unlock.
 * The fixture places that final piece at (0, 0), where both sides look for it. Unlock runs the
 * server variant on a copy, hands its spawned items to the client variant and compares the
 * results.
 */
#include "core/serial/Serializer.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/engine/areas/AreasTest.h"

namespace Velmor {
namespace {

using namespace TrustCharacterComponentLogic;
using namespace TestItem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Baker = 71;
constexpr int Smith = 72;
constexpr int Crumb = 701;
constexpr int Loaf = 702;
constexpr int Nail = 703;
// The dynamic pieces have consecutive ids by rank: 711 is rank 1, 712 rank 2, and one test adds
// 713 as rank 3.
constexpr int AnyKeepsake = 711;

/// The baker's loaf, which ends her chain at rank 3, lies at (0, 0).
class TrustCharacterComponentLogicTest : public AreasTest {
protected:
    // The neighbour must exist before the pieces that point to it. Nail belongs to another chain
    // and has no neighbour set, so unlocking the baker must leave it alone.
    TrustCharacterComponentLogicTest() {
        const auto baker = AddNeighbour(Baker);
        AddPiece<TrustCharacterComponentData>(Crumb, "baker", 1).trustCharacter = baker;
        AddPiece<FinalTrustCharacterComponentData>(Loaf, "baker", 3).trustCharacter = baker;
        AddPiece<TrustCharacterComponentData>(Nail, "smith", 1);
        AddPiece<DynamicTrustCharacterComponentData>(AnyKeepsake + 1, "dynamic", 2);
        AddPiece<DynamicTrustCharacterComponentData>(AnyKeepsake, "dynamic", 1);
        Put(Loaf, 0, 0);
    }

    Ptr<const TrustCharacterData> AddNeighbour(int id) {
        TrustCharacterData& character = AddDesign<TrustCharacterData>(id, Format("neighbour{0}", id));
        // Unlocking the neighbour once completes this mission, which is how a neighbour counts as
        // unlocked.
        character.unlockWithMission = Watch(MissionType::TrustCharacterUnlock, id, 1)->Description();
        return &character;
    }

    template <class Piece>
    static Piece& AddPiece(int id, const std::string& chain, int rank) {
        return AddDesign<Piece>(id, Format("piece{0}", id), [&](Piece& piece) {
            piece.mergeType = chain;
            piece.rank = rank;
        });
    }

    // The piece is looked up in the save that is passed in, because each variant must get the
    // object from its own board.
    static Ref<FinalTrustCharacterComponent> LoafOn(const PlayerSave& side) {
        return Cast<FinalTrustCharacterComponent>(side.gridSaveData->gridTileItems.At(Tile(0, 0)));
    }
    static BoardChanges UnlockAsServer(PlayerSave& side) {
        return UnlockTrustCharacterServer(LoafOn(side), side.gridSaveData->gridTileItems,
                                          side.trustCharacterSaveData->unlockedTrustCharacters,
                                          *side.missionSaveData->MissionContainer, ClaimMissionRewardParameters(side),
                                          *side.gridSaveData->discoveryBook);
    }
    BoardChanges Unlock() {
        const Ref<PlayerSave> server = CopyOf(save);
        const BoardChanges answer = UnlockAsServer(*server);
        const BoardChanges changes = UnlockTrustCharacterClient(
            LoafOn(*save), DeepCopy(answer.spawnedGridItems), grid().gridTileItems,
            save->trustCharacterSaveData->unlockedTrustCharacters, missions(), claim(), *grid().discoveryBook);
        EXPECT_EQ(JsonOf(save), JsonOf(server));
        // Removed items are no longer in either save, so the comparison above can't see them and
        // they are compared apart.
        EXPECT_EQ(ToJson(changes.removedGridItems), ToJson(answer.removedGridItems));
        return changes;
    }
};

TEST_F(TrustCharacterComponentLogicTest, TheChainsOtherPiecesTurnToGold) {
    // The Crumb of rank 1 becomes a Coin and the second Loaf a Purse. The Loaf that is used leaves
    // its tile empty but counts as removed, which makes three.
    Put(Crumb, 1, 0);
    Put(Loaf, 2, 0);
    Put(Nail, 3, 0);
    const auto level = Watch(MissionType::TrustLevelReached, Baker);
    int announced = 0;
    OnTrustCharUnlock.Add(&listener, [&] { ++announced; });

    EXPECT_EQ(Unlock().removedGridItems.size(), 3u);
    EXPECT_THAT((std::array{IdAt(0, 0), IdAt(1, 0), IdAt(2, 0), IdAt(3, 0)}), ElementsAre(0, Coin, Purse, Nail));
    EXPECT_EQ(UnlockedTrustCharacter::Find(save->trustCharacterSaveData->unlockedTrustCharacters, Baker)->trustLevel,
              1);
    EXPECT_TRUE(missions().IsMissionCompleted(TrustCharacterData::GetInstance(Baker)->unlockWithMission));
    EXPECT_EQ(level->CurrentValue, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(TrustCharacterComponentLogicTest, TheLastNeighbourEndsTheQueuedKeepsakes) {
    const Ref<GridItem> box = Put(Box, 5, 5);
    // The baker is the only neighbour here, so after her nobody is left for a keepsake to become.
    // Both ranks leave the queue, the Seed stays, and the box is reported as changed.
    box->unspawnedItems = {Design(AnyKeepsake), Design(Seed), Design(AnyKeepsake + 1)};
    EXPECT_THAT(Unlock().changedGridItems, ElementsAre(box));
    EXPECT_THAT(box->unspawnedItems.value(), ElementsAre(Design(Seed)));
}

TEST_F(TrustCharacterComponentLogicTest, QueuedKeepsakesWaitForTheNextNeighbour) {
    // With the smith still to be unlocked the keepsake keeps its use, so the queue stays and the
    // box isn't reported.
    AddNeighbour(Smith);
    Put(Box, 5, 5)->unspawnedItems = GridItemDataList{Design(AnyKeepsake)};
    EXPECT_THAT(Unlock().changedGridItems, IsEmpty());
}

TEST_F(TrustCharacterComponentLogicTest, MissingGoldIsFoundBeforeAnythingLeavesTheBoard) {
    // While the dynamic pieces end at rank 2, the second Loaf of rank 3 turns into a Purse. With
    // one of rank 3 it asks for gold of rank 3, which doesn't exist.
    AddPiece<DynamicTrustCharacterComponentData>(AnyKeepsake + 2, "dynamic", 3);
    // Gold for the Crumb does exist, so replacing piece by piece would already have changed the
    // board when the Loaf fails. The unchanged JSON shows that the gold is looked up for all
    // pieces first.
    Put(Crumb, 1, 0);
    Put(Loaf, 2, 0);
    const std::string before = JsonOf(save);
    EXPECT_THROW_WITH(UnlockAsServer(*save), InvalidOperationException,
                      "Tried to replace FinalTrustCharacterComponent with a gridItem with mergeType gold and rank 3");
    EXPECT_EQ(JsonOf(save), before);
}

} // namespace
} // namespace Velmor
