// The director's tiles before the counter, and the shopkeeper behind it.
#include "client/characters/models/CustomerModelController.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/CustomerManagerMBShared.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/base/EngineMath.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor {

using namespace CustomerManagerShared;
namespace {

// World units for one grid step; it scales the avatar's step back from the counter.
constexpr float TileSize = 0.5f;

// The empty check comes first because there is no index to draw from an empty list. Callers take
// the null as "nothing free" and go on to their next choice.
Handle<ShopGridTile> PickAtRandom(const std::vector<Handle<ShopGridTile>>& tiles) {
    return tiles.empty() ? nullptr : tiles[EngineMath::Random(static_cast<int>(tiles.size()))];
}

} // namespace

// Turns an offset from the counter's own frame into grid axes, in quarter turns. The ahead step
// {0, 1} stays {0, 1} at orientation 0 and becomes {1, 0} at 1, {0, -1} at 2 and {-1, 0} at 3. It
// takes offsets, not grid points: callers add the result to a start point. An orientation outside
// 0 to 3 leaves the offset unturned.
Point CustomerManagerMB::GetTranslated(Point point, int orientation) {
    switch (orientation) {
        case 0: return point;
        case 1: return {point.y, -point.x};
        case 2: return {-point.x, -point.y};
        case 3: return {-point.y, point.x};
        default: return point;
    }
}

// Tests the furniture and the floor, not people. The tile stays null when an object covers the
// point or no tile is registered there, but a door tile is handed out together with a false
// result, so callers must go by the return value and not by the tile.
bool CustomerManagerMB::IsPointFreeOnGrid(Point point, Handle<ShopGridTile>& tile) const {
    tile = nullptr;
    const ShopGrid& grid = *SaveData<ShopGridSaveData>::Instance().ShopGrid;
    for (const Ref<PlacedMainFloorShopObject>& placed : grid.mainFloorShopObjectGrid->placedMainFloorShopObjects) {
        if (placed->Covers(point)) {
            return false;
        }
    }
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    const auto found = tiles->find(point);
    if (found == tiles->end() || !found->second) {
        return false;
    }
    tile = found->second;
    return !tile->IsDoorTile;
}

// Adds people to the grid test: other customers, those still loading, and the points claimed by
// the player's avatar. The given customer is passed over in m_customerMBs so that their own point
// doesn't block them; with null, nobody is passed over. The tile is filled in only once these
// checks pass.
bool CustomerManagerMB::IsPointFreeForCustomer(Point point, const Handle<CustomerMB>& customer,
                                               Handle<ShopGridTile>& tile) const {
    tile = nullptr;
    // A customer without a point never matches, since an empty optional is not equal to a point.
    const auto keeps = [&](const Handle<CustomerMB>& other) { return other && other->TilePoint() == point; };
    for (const Handle<CustomerMB>& other : m_customerMBs) {
        if (other != customer && keeps(other)) {
            return false;
        }
    }
    if (std::ranges::any_of(m_loadingMBs, keeps) || Contains(m_playerAvatarPoints, point)) {
        return false;
    }
    return IsPointFreeOnGrid(point, tile);
}

// Scans rows of the counter's frame and returns the free tiles in the order visited. yModifier
// sets the direction: 1 walks ahead of the start, -1 behind it, and 0 stays in the start's own
// row, so further rows would repeat it. An xDiameter of 4 covers the sideways offsets 0, 1, -1 and
// 2, which reaches one tile further on the positive side.
std::vector<Handle<ShopGridTile>> CustomerManagerMB::CheckForAllFreeTilesInRadius(int shopCounterOrientation,
                                                                                  Point startPoint, int yModifier,
                                                                                  int xDiameter, int yCheckDistance,
                                                                                  bool isPlayerAvatar) const {
    std::vector<Handle<ShopGridTile>> found;
    const auto visit = [&](Point point) {
        Handle<ShopGridTile> tile;
        const bool free =
            isPlayerAvatar ? IsPointFreeOnGrid(point, tile) : IsPointFreeForCustomer(point, nullptr, tile);
        // A row's first point is visited twice when yModifier isn't 0, here and again at step 0,
        // so duplicates have to be dropped.
        if (free && tile && !Contains(found, tile)) {
            found.push_back(tile);
        }
    };
    for (int row = 0; row < yCheckDistance; ++row) {
        const Point first = startPoint + GetTranslated({0, (row + 1) * yModifier}, shopCounterOrientation);
        if (yModifier != 0) {
            visit(first);
        }
        // 0, +1, -1, +2, -2, ... beside the row's first point.
        Point current = first;
        for (int step = 0; step < xDiameter; ++step) {
            // Each move starts from the previous point, not from the middle, so its length grows
            // with the step: 0, then +1 to 1, -2 to -1, +3 to 2, -4 to -2.
            current = current + GetTranslated({step % 2 == 0 ? -step : step, 0}, shopCounterOrientation);
            visit(current);
        }
    }
    return found;
}

// Takes the first hit of the full scan, so nearer rows win over farther ones and, within a row,
// the middle wins over the sides. When nothing is free the point is {0, 0}, which is also a valid
// grid value, so test the handle.
std::pair<Handle<ShopGridTile>, Point> CustomerManagerMB::CheckForFreeTileRadius(int shopCounterOrientation,
                                                                                 Point startPoint, int yModifier,
                                                                                 int xDiameter, int yCheckDistance,
                                                                                 bool isPlayerAvatar) const {
    const std::vector<Handle<ShopGridTile>> free = CheckForAllFreeTilesInRadius(
        shopCounterOrientation, startPoint, yModifier, xDiameter, yCheckDistance, isPlayerAvatar);
    if (free.empty()) {
        return {nullptr, Point{0, 0}};
    }
    return {free.front(), free.front()->Position};
}

// Widens the search in stages and picks at random within the first stage that finds something:
// beside and just ahead of the counter, then farther rows, then a wide block, then the whole
// floor. It reserves nothing; GetCustomerPoint stores the result on the customer, and that is what
// keeps the next search off the tile.
std::pair<Point, Handle<ShopGridTile>> CustomerManagerMB::GetFreeTileAtShopCounter() const {
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    if (const auto counter = CounterOnGrid(m_shopGridManager)) {
        const auto [p, o] = *counter;
        const auto rows = [&](Point start, int y, int d, int n) {
            return CheckForAllFreeTilesInRadius(o, start, y, d, n, false);
        };
        std::vector<Handle<ShopGridTile>> found = rows(p, 1, 4, 1);
        // The counter's own row joins the row ahead in one pool, so a tile beside the counter is
        // as likely to be picked as one before it.
        for (const Handle<ShopGridTile>& tile : rows(p, 0, 4, 1)) {
            if (!Contains(found, tile)) {
                found.push_back(tile);
            }
        }
        Point start = p;
        // The start moves one row ahead before each scan and the scan looks one row beyond it, so
        // these passes cover row 2 with four tiles, then rows 3 and 4 with two tiles each.
        for (const int diameter : {4, 2, 2}) {
            if (!found.empty()) {
                break;
            }
            start = start + GetTranslated({0, 1}, o);
            found = rows(start, 1, diameter, 1);
        }
        if (found.empty()) {
            // Last try near the counter: rows 1 to 5 ahead, with sideways offsets 0, 1, -1, 2, -2
            // and 3.
            found = rows(p, 1, 6, 5);
        }
        if (const Handle<ShopGridTile> tile = PickAtRandom(found)) {
            return {tile->Position, tile};
        }
    }
    // Reached without a counter or with nothing free near it. The uncovered list is the weaker
    // choice: it ignores people and door tiles, so a customer may share a tile rather than get
    // none.
    std::vector<Handle<ShopGridTile>> free;
    std::vector<Handle<ShopGridTile>> uncovered;
    const ShopGrid& grid = *SaveData<ShopGridSaveData>::Instance().ShopGrid;
    for (const auto& [point, tile] : *registry) {
        if (!tile) {
            continue;
        }
        Handle<ShopGridTile> found;
        if (IsPointFreeForCustomer(point, nullptr, found)) {
            free.push_back(tile);
        }
        const bool covered =
            std::ranges::any_of(grid.mainFloorShopObjectGrid->placedMainFloorShopObjects,
                                [&](const Ref<PlacedMainFloorShopObject>& placed) { return placed->Covers(point); });
        if (!covered) {
            uncovered.push_back(tile);
        }
    }
    const Handle<ShopGridTile> tile = PickAtRandom(free.empty() ? uncovered : free);
    if (!tile) {
        // The whole floor is covered: there is no tile to give.
        return {Point{0, 0}, nullptr};
    }
    return {tile->Position, tile};
}

// Named characters are tried in the row behind the counter first. The avatar normally claims
// offsets 0 and 1 of that row, which leaves -1 and 2 of the four scanned. If none is free, they
// queue where other customers do.
std::pair<Point, Handle<ShopGridTile>> CustomerManagerMB::GetFreeTileForNamedCharacterAtShopCounter() const {
    if (const auto counter = CounterOnGrid(m_shopGridManager)) {
        const auto [p, o] = *counter;
        if (const Handle<ShopGridTile> tile = PickAtRandom(CheckForAllFreeTilesInRadius(o, p, -1, 4, 1, false))) {
            return {tile->Position, tile};
        }
    }
    return GetFreeTileAtShopCounter();
}

// Gives a customer a lasting place. A stored point is kept as long as the registry still has a
// tile there, so repeated calls return the same tile; otherwise a new one is drawn and stored.
// With no tile to give, the stored point is cleared, so that {0, 0} isn't taken for a real place.
Handle<ShopGridTile> CustomerManagerMB::GetCustomerPoint(const Handle<CustomerMB>& customer) {
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    if (const std::optional<Point> kept = customer->TilePoint()) {
        const auto found = registry->find(*kept);
        if (found != registry->end() && found->second) {
            return found->second;
        }
    }
    const bool named = Is<TrustCustomerMB>(customer) || Is<StoryCustomerMB>(customer);
    const auto [point, tile] = named ? GetFreeTileForNamedCharacterAtShopCounter() : GetFreeTileAtShopCounter();
    customer->SetTilePoint(tile ? std::optional<Point>(point) : std::nullopt);
    return tile;
}

// A customer without a tile stands at the shop door, so callers can pass on a null tile.
Vector3 CustomerManagerMB::StandingPosition(const Handle<ShopGridTile>& tile) const {
    return tile ? tile->GetTransform()->Position() : m_entryPoints.m_shopDoor->Position();
}

// Places the avatar behind the counter and records the points it takes up in m_playerAvatarPoints,
// which IsPointFreeForCustomer refuses to customers. Run it before customers are given places.
// With no counter, or no free tile at all, the avatar is hidden and claims nothing.
void CustomerManagerMB::UpdatePlayerAvatarPosition() {
    if (!m_playerAvatarInstance) {
        return;
    }
    const auto counter = CounterOnGrid(m_shopGridManager);
    // Cleared before the counter check, so a hidden avatar doesn't go on blocking its old tiles.
    m_playerAvatarPoints.clear();
    if (!counter) {
        m_playerAvatarInstance->Owner()->SetActive(false);
        return;
    }
    const auto [c, o] = *counter;
    const Handle<TilePlaceableMB>& counterView = m_shopGridManager->TilePlaceableController()->ShopCounterObject();
    const Quaternion rotation = counterView->GetTransform()->Rotation();
    const Point a = c + GetTranslated({0, -1}, o);
    const Point b = a + GetTranslated({1, 0}, o);
    Handle<ShopGridTile> aTile;
    Handle<ShopGridTile> bTile;
    const bool aFree = IsPointFreeOnGrid(a, aTile);
    const bool bFree = IsPointFreeOnGrid(b, bTile);
    m_playerAvatarInstance->Owner()->SetActive(true);
    const Handle<Transform>& avatar = m_playerAvatarInstance->GetTransform();
    avatar->SetRotation(rotation);
    if (aFree && bFree) {
        // With both tiles free the avatar claims the pair and stands one step behind the counter
        // object's own position rather than on either tile. At orientation 1 the step back is {-1,
        // 0}, which moves it by -0.5 on x.
        m_playerAvatarPoints = {a, b};
        const Point back = GetTranslated({0, -1}, o);
        avatar->SetPosition(counterView->GetTransform()->Position() +
                            Vector3(static_cast<float>(back.x), 0, static_cast<float>(back.y)) * TileSize);
        return;
    }
    if (aFree || bFree) {
        m_playerAvatarPoints = {aFree ? a : b};
        avatar->SetPosition((aFree ? aTile : bTile)->GetTransform()->Position());
        return;
    }
    const Handle<ShopGridTile> chosen = FreeTileNearCounter(c, o, counterView->GetTransform()->Position());
    if (!chosen) {
        m_playerAvatarInstance->Owner()->SetActive(false);
        return;
    }
    m_playerAvatarPoints = {chosen->Position};
    avatar->SetPosition(chosen->GetTransform()->Position());
}

// Tries the counter's row and then the row behind it, each at offsets 0, 1 and -1, before falling
// back to the nearest free tile of the whole floor. Customers don't count as obstacles here,
// because only the grid is tested.
Handle<ShopGridTile> CustomerManagerMB::FreeTileNearCounter(Point counter, int orientation,
                                                            Vector3 counterPosition) const {
    for (const int row : {0, -1}) {
        for (const int lateral : {0, 1, -1}) {
            Handle<ShopGridTile> tile;
            if (IsPointFreeOnGrid(counter + GetTranslated({lateral, row}, orientation), tile)) {
                return tile;
            }
        }
    }
    Handle<ShopGridTile> chosen;
    float nearest = 0;
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        Handle<ShopGridTile> free;
        if (!tile || !IsPointFreeOnGrid(point, free)) {
            continue;
        }
        const float distance = FloorDistance(tile->GetTransform()->Position(), counterPosition);
        // The first free tile is taken whatever its distance, so the starting value of nearest
        // never competes. On a tie the earlier tile stays.
        if (!chosen || distance < nearest) {
            chosen = tile;
            nearest = distance;
        }
    }
    return chosen;
}

Vector3 CustomerManagerMB::PlayerAvatarPosition() const {
    return m_playerAvatarInstance ? m_playerAvatarInstance->GetTransform()->Position() : Vector3();
}

void CustomerManagerMB::LookAtPlayerAvatar(const Handle<CustomerMB>& customer) const {
    if (customer && customer->ModelController) {
        customer->ModelController->UpdateLookAtPosition(PlayerAvatarPosition());
    }
}

// Hides people while the shop is being edited and, when editing ends, settles them on the changed
// floor.
void CustomerManagerMB::ShopGridManager_OnEditingChanged(bool isEditing) {
    std::vector<Handle<CustomerMB>> everyone = AllCustomerObjects();
    for (const Handle<CustomerMB>& customer : everyone) {
        customer->SetVisibility(!isEditing);
        if (!customer->IsWalking) {
            LookAtPlayerAvatar(customer);
        }
    }
    if (m_playerAvatarInstance) {
        // This may be undone below: UpdatePlayerAvatarPosition hides the avatar again if the
        // edited shop has no place for it.
        m_playerAvatarInstance->Owner()->SetActive(!isEditing);
    }
    if (isEditing) {
        return;
    }
    // Must come before the loop, since the points the avatar claims decide whether a customer's
    // point still counts as free.
    UpdatePlayerAvatarPosition();
    // Runs over a copy, so a change to m_customerMBs during a move can't upset the loop.
    for (const Handle<CustomerMB>& customer : std::vector<Handle<CustomerMB>>(m_customerMBs)) {
        if (!customer) {
            continue;
        }
        Handle<ShopGridTile> tile;
        if (const std::optional<Point> point = customer->TilePoint();
            point && IsPointFreeForCustomer(*point, customer, tile)) {
            continue;
        }
        const Handle<ShopGridTile> target = GetCustomerPoint(customer);
        const Handle<CustomerManagerMB> self = this;
        // The gaze is set once the move is done. The handle is tested first, so the callback
        // doesn't rely on the director still being there.
        customer->MoveInstant(StandingPosition(target), [self, customer] {
            if (self) {
                self->LookAtPlayerAvatar(customer);
            }
        });
    }
}

} // namespace Velmor
