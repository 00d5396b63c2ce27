/*
 * Teaches the driver to play a merge board, by adding places, verbs and a source of likely drags
 * to a DriveGame. Verbs that set the scene change the board and the saves directly and then mostly
 * run frames, so that the game can catch up. Verbs that expect something hand Driver::Await a
 * check that reads the state anew and answers with a fault, or with an empty string when all is
 * well. Merging goes through script lines of its own, so it uses the same touches and checks as a
 * written play.
 */
#include "tools/plays/BoardVerbs.h"

#include <ostream>

#include "client/frame/input/EventSystemController.h"
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/butterflies/ButterflyMB.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Enums.h"
#include "core/Lists.h"
#include "core/ScopedValue.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/player/PlayerLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

constexpr const char* NoBoard = "The board is not shown";

// Pairs are read as fractions while tiles have whole coordinates, so 2.6,4 means tile 3,4.
Point ReadPoint(PlayLine& line) {
    const Vector2 pair = line.Pair();
    return {RoundToInt(pair.x), RoundToInt(pair.y)};
}

// Fails the play where there is no land, so callers can use the tile without a check.
Ptr<const GridTile> ReadTile(PlayLine& line) {
    const Point point = ReadPoint(line);
    const Ptr<const GridTile> tile = GridTile::GetTile(point);
    if (!tile) {
        throw PlayFailure(Format("There is no land at {0}", point));
    }
    return tile;
}

Ptr<const GridItemData> ReadDesign(PlayLine& line) {
    return GridItemData::instances[line.Word()];
}

/// A finger waits for an item that is still on its way.
Aim AimAtTile(Point point) {
    // Has to come first, as the manager's Instance() is used below.
    if (!GridItemManager::CanAddGridItems()) {
        return {.obstacle = NoBoard};
    }
    if (EventSystemController::EventSystemIsEnabled()) {
        return {.obstacle = "Input is blocked"};
    }
    const Ref<GridItem> item = Board::Items().GetOr(GridTile::GetTile(point));
    const Handle<GridItemMB> view = GridItemManager::Instance()->FindGridItemMBOrDefault(item);
    // An empty tile has no view and passes, since a drag must be able to end on one.
    if (view && !view->m_controller->CanInteract()) {
        return {.obstacle = "The item cannot be touched yet"};
    }
    return AimAtWorld(GridTileManager::PointToVec3(point));
}

void PutCameraOver(Vector3 position) {
    Transform& camera = *Camera::Main()->GetTransform();
    // Only x and y follow the position; the camera keeps its own z, and with it its distance from
    // the board.
    camera.SetPosition(Vector3(Vector2(position), camera.Position().z));
}

void LookAt(Driver& driver, PlayLine& line) {
    PutCameraOver(GridTileManager::PointToVec3(ReadPoint(line)));
    driver.RunFrames();
}

// The name picks the way in: experience goes through the player's logic, energy through the work
// manager, and the rest into the inventory. A word after the amount is taken as a quality, except
// after experience, which is tested first.
void Give(Driver& driver, PlayLine& line) {
    const std::string name = line.Word();
    const int amount = line.Number();
    if (name == "experience") {
        // As an order pays it: the level-ups that it brings are announced.
        const ClaimMissionRewardParameters parameters = Board::RewardParameters();
        // Adding experience can complete missions; the ones returned are claimed right after, with
        // the same parameters.
        const MissionIds completed =
            PlayerLogic::AddExperience(ResourceAmount(Resource::instances[name], amount), PlayerData::Instance(),
                                       Board::Missions(), LevelUpRewardParameters(*parameters.playerSave));
        MissionLogic::ClaimMissionRewards(Board::Missions(), completed, parameters);
    } else if (!line.AtEnd()) {
        // A crafted good of a quality: "give mint_tonic 2 Epic".
        const std::string quality = line.Word();
        const ItemQuality parsed = TryParseEnum<ItemQuality>(quality).value();
        ResourceSaveData::Instance().inventory->AddResource(
            CraftedItemAmount(Resource::instances[name], amount, parsed));
    } else if (name != "energy") {
        ResourceSaveData::Instance().inventory->AddResource(ResourceAmount(Resource::instances[name], amount));
    } else if (amount < 0) {
        // The sign is turned round for UseEnergy: "give energy -5" uses up 5.
        Board::Work().UseEnergy(static_cast<float>(-amount));
    } else {
        Board::Work().AddEnergy(static_cast<float>(amount));
    }
    driver.RunFrames();
}

void LearnRecipe(Driver& driver, PlayLine& line) {
    const Ptr<const CraftRecipe> recipe = CraftRecipe::instances[line.Word()];
    CraftSaveData::Instance().recipeInventory->AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(recipe));
    driver.RunFrames();
}

// Takes the item off the board first and then removes its view, which is looked up by the item
// held here. Does nothing on an empty tile, so it can be called for tiles in any state.
void ClearTile(Ptr<const GridTile> tile) {
    if (const Ref<GridItem> item = Board::Items().GetOr(tile)) {
        item->TakeOff(Board::Items());
        GridItemManager::Instance()->DestroyGridItemMB(item);
    }
}

// Needs at least one tile and takes as many as the line names. Those before a tile without land
// are already cleared when the line fails.
void Clear(Driver& driver, PlayLine& line) {
    do {
        ClearTile(ReadTile(line));
    } while (!line.AtEnd());
    driver.RunFrames();
}

// With no item above 1,000,000 the answer is 1,001,000. Once that item is on the board the next
// call gives 1,002,000, so an item must be put on before the next id is asked for.
int64_t NextItemId() {
    // Far above those that the backend gives out.
    int64_t highest = 1'000'000;
    for (const auto& [tile, item] : Board::Items()) {
        highest = std::max(highest, item->Id);
    }
    return highest + 1'000;
}

// Puts a new item of the design on the board, with `mainTile` as the tile from which its other
// tiles are worked out. Whatever stands on those tiles is removed.
void PlaceItem(Ptr<const GridItemData> design, Ptr<const GridTile> mainTile, bool built) {
    // Worked out before anything is cleared, so a design that does not fit leaves the board as it
    // was.
    const std::optional<GridTileList> tiles = mainTile->TryGetMultiTilesByOffset(design->GetDefaultPositionOffset());
    if (!tiles) {
        throw PlayFailure(Format("It does not fit at {0}", mainTile->position));
    }
    std::ranges::for_each(*tiles, ClearTile);

    Ref<GridItem> item;
    {
        // Events are off only while the item is made, because it has neither its id nor its build
        // state yet. It is announced below, once both are set and it is on the board.
        const ScopedValue unannounced(CallEventState::CallEvents, false);
        item = design->InstantiateNew(Board::Items(), *tiles, Board::Missions(), nullptr);
    }
    item->Id = NextItemId();
    if (built) {
        // "built" suits only designs whose items are IBuildable.
        IBuildable& building = *Cast<IBuildable>(item);
        building.hasStartedBuild = building.hasSentBuildComplete = true;
        // A second in the past, so the building time is already over when the game next compares
        // it with the clock.
        building.buildCompletionTime = TimeWrapper::UtcNow().AddSeconds(-1);
    }
    item->PutOn(Board::Items());
    GridItem::CallEventInitializeExisting(item);
}

// Reads lines such as "place built hut at 1,2 3,4": the optional "built" comes before the design,
// and one design can go to several tiles.
void Place(Driver& driver, PlayLine& line) {
    const bool built = line.Accept("built");
    const Ptr<const GridItemData> design = ReadDesign(line);
    line.Expect("at");
    do {
        PlaceItem(design, ReadTile(line), built);
    } while (!line.AtEnd());
    driver.RunFrames(3);
}

void Fill(Driver& driver, PlayLine& line) {
    const Ptr<const GridItemData> design = ReadDesign(line);
    const GridTileSet locked = Board::LockedTiles();
    for (const Ptr<const GridTile> tile : GridTile::instances.Values()) {
        // Asks the board anew for each tile, so tiles taken by an item placed earlier in this loop
        // are passed over.
        if (!locked.contains(tile) && !Board::Items().GetOr(tile)) {
            PlaceItem(design, tile, false);
        }
    }
    driver.RunFrames(3);
}

// All the designs on the line go into a single AddTo call, as the contents of one bubble.
void AddBubble(Driver& driver, PlayLine& line) {
    GridItemDataList items;
    do {
        items.push_back(ReadDesign(line));
    } while (!line.AtEnd());
    GridItemBubble::AddTo(GridSaveData::Instance().bubbles, items);
    driver.RunFrames();
}

// Waits until NameAt gives this name for the tile. An empty tile is called "nothing" there, which
// is how "expect empty" can share this check.
void AwaitOnTile(Driver& driver, const std::string& name, Ptr<const GridTile> tile) {
    driver.Await([&] {
        const std::string found = NameAt(GridSaveData::Instance(), tile);
        return found == name ? "" : "There is " + found;
    });
}

void ExpectItem(Driver& driver, PlayLine& line) {
    const std::string name = line.Word();
    line.Expect("at");
    AwaitOnTile(driver, name, ReadTile(line));
}

// The items whose main tile is not locked. Counting, merging, aiming at items and the monkey all
// go by this list, so locked items do not exist for them.
GridItemList OpenItems() {
    return Where(ItemsOn(Board::Items()), [](const auto& item) { return !Board::IsLocked(item->MainGridTile()); });
}

GridItemList OpenItemsOf(Ptr<const GridItemData> design) {
    return Where(OpenItems(), [&](const auto& item) { return item->componentData == design; });
}

/// The nearest to the middle of the screen comes first.
GridItemList NearestOf(Ptr<const GridItemData> design) {
    GridItemList items = OpenItemsOf(design);
    // The camera's x and y stand for the middle of the screen; z is dropped on both sides so that
    // depth does not count.
    const Vector2 middle(Camera::Main()->GetTransform()->Position());
    SortBy(items, [&](const auto& item) {
        return glm::distance(Vector2(GridItemManager::Instance()->GetGridItemPos(*item)), middle);
    });
    return items;
}

// Picks the item again on each look. If another becomes the nearest in between, the point jumps,
// and Reach goes on waiting until it settles.
Aim AimAtItem(Ptr<const GridItemData> design) {
    if (!GridItemManager::CanAddGridItems()) {
        return {.obstacle = NoBoard};
    }
    const GridItemList items = NearestOf(design);
    return items.empty() ? Aim{.obstacle = "There is none"} : AimAtTile(items.front()->MainGridTile()->position);
}

void ExpectCount(Driver& driver, PlayLine& line) {
    const Ptr<const GridItemData> design = ReadDesign(line);
    const int expected = line.Number();
    driver.Await([&] {
        // The count has to match exactly, so too many items fail as well as too few.
        const int count = CountOf(OpenItemsOf(design));
        return count == expected ? "" : Format("There are {0}", count);
    });
}

void ExpectIdleWorkers(Driver& driver, PlayLine& line) {
    const int expected = line.Number();
    driver.Await([expected] {
        const int idle = Board::Work().IdleWorkers();
        return idle == expected ? "" : Format("There are {0}", idle);
    });
}

// Says what is wrong with the view of one item, or nothing if it agrees with the board. Only the
// first fault is told, and the later checks rely on the view that the first one found.
std::string FaultOfView(const Ref<GridItem>& item) {
    const GridItemManager& registry = *GridItemManager::Instance();
    const Handle<GridItemMB> view = registry.FindGridItemMBOrDefault(item);
    if (!view) {
        return "has no view";
    }
    // A view should be active exactly when its tile is not covered, so equal values are a fault:
    // both true means it shows through, both false that it is hidden without a cover.
    if (view->Owner()->IsActiveInHierarchy() == Board::IsCovered(item->MainGridTile())) {
        return view->Owner()->IsActiveInHierarchy() ? "shows through its cover" : "is hidden";
    }
    if (view->IsLocked() != Board::IsLocked(item->MainGridTile())) {
        return "is not locked as its tile is";
    }
    // A hundredth of a unit is allowed for rounding in the positions.
    if (view->IsMoving() || view->m_controller->IsDragging() ||
        glm::distance(view->GetTransform()->Position(), registry.GetGridItemPos(*item)) > 0.01f) {
        return "is not at rest on its tile";
    }
    return view->GetSpriteRenderer()->GetSprite() ? "" : "has no picture";
}

// Compares the board with what is in the world: first each item with its view, then the number of
// views, then the number of bubbles.
std::string FaultOfBoard() {
    if (!GridItemManager::CanAddGridItems()) {
        return NoBoard;
    }
    const GridItemList items = ItemsOn(Board::Items());
    for (const Ref<GridItem>& item : items) {
        if (const std::string fault = FaultOfView(item); !fault.empty()) {
            return Format("{0} at {1} {2}", item->componentData->Name, item->MainGridTile()->position, fault);
        }
    }
    // Every item has a view by now, so a different number means views left over, such as 13 views
    // of 12 items. Inactive ones are included because covered items have inactive views.
    const size_t views = World::FindAll<GridItemMB>(Inactive::Include).size();
    if (views != items.size()) {
        return Format("There are {0} views of {1} items", views, items.size());
    }
    const size_t bubbleViews = World::FindAll<GridItemBubbleMB>().size();
    const size_t bubbles = GridSaveData::Instance().bubbles.size();
    return bubbleViews == bubbles ? "" : Format("There are {0} views of {1} bubbles", bubbleViews, bubbles);
}

// Plays the drag as script lines, such as "drag tile 2,3 to tile 4,3", and then waits for the
// board to settle. It depends on the "tile" place and the "expect board" verb being registered
// under these names.
void DragItem(Driver& driver, const GridItem& item, const GridTile& to) {
    const GridTile& from = *item.MainGridTile();
    driver.Do(Format("drag tile {0},{1} to tile {2},{3}", from.X(), from.Y(), to.X(), to.Y()));
    driver.Do("expect board");
}

/// Puts the second item beside the first, in place of whatever can be pushed aside if no tile there is free.
void BringTogether(Driver& driver, const GridItem& first, const GridItem& second) {
    const auto occupant = [](Ptr<const GridTile> tile) { return Board::Items().GetOr(tile); };
    // Keeps the unlocked neighbours that are empty or hold something moveable.
    GridTileList places = Where(first.MainGridTile()->GetAdjacentTiles(false), [&](Ptr<const GridTile> tile) {
        return !Board::IsLocked(tile) && (!occupant(tile) || occupant(tile)->componentData->moveable);
    });
    if (places.empty()) {
        throw PlayFailure("There is no room beside it");
    }
    // Free tiles get 0 and occupied ones 1, so something is pushed aside only when no neighbour is
    // free.
    SortBy(places, [&](Ptr<const GridTile> tile) { return occupant(tile) ? 1 : 0; });
    DragItem(driver, second, *places.front());
}

// Merges items of a design as a player would: waits for three open ones on a board without faults,
// brings the two nearest together if no merge is offered yet, and then makes the drag that the
// hint proposes.
void Merge(Driver& driver, PlayLine& line) {
    const Ptr<const GridItemData> design = ReadDesign(line);
    driver.Await([&] { return NearestOf(design).size() < 3 ? "There are fewer than three" : FaultOfBoard(); });
    if (!GridItemManager::GetBestMergeOfItem(design->Name)) {
        const GridItemList items = NearestOf(design);
        BringTogether(driver, *items[0], *items[1]);
    }
    // Asked again because the items may have been moved since the first question.
    const MergeHint hint = GridItemManager::GetBestMergeOfItem(design->Name);
    if (!hint) {
        throw PlayFailure("They do not merge");
    }
    // Counted after any bringing together, so that only the drop itself is judged. If there were 5
    // before it, 5 or more afterwards means that nothing merged.
    const size_t before = OpenItemsOf(design).size();
    DragItem(driver, *hint.dragged->m_gridItem, *hint.target->m_gridItem->MainGridTile());
    if (OpenItemsOf(design).size() >= before) {
        throw PlayFailure("The drop merged nothing");
    }
}

void PassMission(Driver& driver, PlayLine& line) {
    const Ptr<const MissionDescription> mission = MissionDescription::instances[line.Word()];
    // Taken off the list before it is recorded as completed, with the present time for both of its
    // times.
    Board::Missions().Remove(mission->Id);
    Board::Missions().AddCompletedMission(mission->Id, TimeWrapper::UtcNow(), TimeWrapper::UtcNow(), mission, false);
    driver.RunFrames();
}

// Pairs the butterflies that should be in the air with the views in the world. An empty list is a
// fault too, so the check cannot pass without a butterfly.
std::string FaultOfButterflies() {
    const ButterfliesState& state = *GridSaveData::Instance().butterflies;
    auto due = Where(state.butterflies, [](const auto& one) { return !one->Expired() && !one->OutsideOfScreen; });
    if (due.empty()) {
        return "The save has none in the air";
    }
    for (const Handle<ButterflyMB>& view : World::FindAll<ButterflyMB>()) {
        // Each view strikes its butterfly off the list. With A and B due, a second view of A finds
        // nothing to strike and is one too many; if only A has a view, B is left over and reported
        // below. The ad butterfly's view is left out of this.
        if (view->Butterfly() != state.adButterfly && std::erase(due, view->Butterfly()) == 0) {
            return Format("There is a view too many of butterfly {0}", view->Butterfly()->ButterflyId);
        }
    }
    return due.empty() ? "" : Format("Butterfly {0} has no view", due.front()->ButterflyId);
}

/// From any item to another of its chain that is near enough, or else to any other that is.
std::optional<std::pair<Vector2, Vector2>> LikelyDrag(unsigned first, unsigned second) {
    constexpr float Reach = 7;
    const GridItemList items = GridItemManager::CanAddGridItems() ? OpenItems() : GridItemList();
    if (items.empty() || WindowManager::IsShowing()) {
        return std::nullopt;
    }
    const auto placeOf = [](const Ref<GridItem>& item) { return GridItemManager::Instance()->GetGridItemPos(*item); };
    // The remainder turns any number into a valid index: 17 among 5 items picks the one at 2. The
    // list is known not to be empty here.
    const Ref<GridItem>& dragged = items[first % items.size()];
    // The dragged item is at distance 0 from itself and so is in this list. That keeps `targets`
    // from being empty, and the remainder below from dividing by zero.
    const GridItemList near =
        Where(items, [&](const auto& item) { return glm::distance(placeOf(item), placeOf(dragged)) < Reach; });
    const GridItemList kin = Where(near, [&](const auto& item) {
        return item != dragged && item->componentData->mergeType == dragged->componentData->mergeType;
    });
    const GridItemList& targets = kin.empty() ? near : kin;
    const Vector3 from = placeOf(dragged);
    const Vector3 to = placeOf(targets[second % targets.size()]);
    // The camera moves before the points are turned into pixels, since they depend on where it
    // stands. Over the midpoint, both ends lie equally far from the middle of the screen.
    PutCameraOver((from + to) / 2.0f);
    return std::pair(Camera::Main()->WorldToScreen(from), Camera::Main()->WorldToScreen(to));
}

void PrintBoard(Driver& driver, PlayLine&) {
    GridItemList items = OpenItems();
    SortBy(items, [](const auto& item) { return item->componentData->Name; });
    for (const Ref<GridItem>& item : items) {
        driver.Output() << Format("{0} at {1}\n", item->componentData->Name, item->MainGridTile()->position);
    }
}

} // namespace

std::string NameAt(const GridSaveData& board, Ptr<const GridTile> tile) {
    const Ref<GridItem> item = board.gridTileItems.GetOr(tile);
    return item ? item->componentData->Name : "nothing";
}

// Entries are assigned by key, so a verb or place already in the game under one of these names is
// replaced.
void AddBoardVerbs(DriveGame& game) {
    // The point is read while the line is parsed, and the returned function only aims. ReadPoint
    // does not ask for land, unlike ReadTile.
    game.places["tile"] = [](PlayLine& line) { return [point = ReadPoint(line)] { return AimAtTile(point); }; };
    game.places["item"] = [](PlayLine& line) { return [design = ReadDesign(line)] { return AimAtItem(design); }; };
    game.temptMonkey = LikelyDrag;
    game.verbs["look at"] = LookAt;
    game.verbs["merge"] = Merge;
    game.verbs["give"] = Give;
    game.verbs["place"] = Place;
    game.verbs["fill with"] = Fill;
    game.verbs["clear"] = Clear;
    game.verbs["bubble"] = AddBubble;
    game.verbs["expect item"] = ExpectItem;
    game.verbs["expect empty"] = [](Driver& driver, PlayLine& line) { AwaitOnTile(driver, "nothing", ReadTile(line)); };
    game.verbs["expect count"] = ExpectCount;
    game.verbs["expect idle workers"] = ExpectIdleWorkers;
    game.verbs["expect board"] = [](Driver& driver, PlayLine&) { driver.Await(FaultOfBoard); };
    game.verbs["pass mission"] = PassMission;
    game.verbs["learn recipe"] = LearnRecipe;
    game.verbs["hurry butterflies"] = [](Driver&, PlayLine&) {
        // Makes the next spawn due at once but runs no frames, so the butterfly can only come with
        // a later line that does.
        GridSaveData::Instance().butterflies->nextSpawn = TimeWrapper::UtcNow();
    };
    game.verbs["expect butterflies"] = [](Driver& driver, PlayLine&) { driver.Await(FaultOfButterflies); };
    game.verbs["print board"] = PrintBoard;
}

} // namespace Velmor
