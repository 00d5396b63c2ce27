/*
 * Sets up the shop's customer director and drives its cycle. Setup connects the events and the
 * panel, brings back trust and story visits from the save, and subscribes to the timer last. From
 * then on each tick lets in customers who are due, counts down an open server request, and looks
 * for new customers only when no request is open. m_waitingForServer is the gate between these
 * steps. The cooldown times and the current director are held in per-run statics, which are
 * reached through CustomerManagerShared.
 */
#include "client/shop/customers/CustomerManagerMB.h"

#include "client/characters/trust/CharacterMenu.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/time/Timer.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerMBSearchFilter.h"
#include "client/shop/customers/CustomerManagerMBShared.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/base/EngineMath.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/nav/Navigation.h"
#include "platform/world/Camera.h"

namespace Velmor {

using namespace CustomerManagerShared;

namespace {

// The countdown is tested before it is lowered: starting from 10, ten ticks bring it to 0 and the
// eleventh ends the wait. That tick still returns, so new requests are considered on the one after
// it.
constexpr int ServerTimeoutTicks = 10;
/// Rows of street before the shop's front, and how far it runs past the shop on either side.
constexpr int StreetRows = 2;
constexpr int StreetOverhang = 6;

PerRun<CustomerManagerShared::Cooldowns> s_cooldowns;
PerRun<Handle<CustomerManagerMB>> s_current;

/// The floor of the shop's rooms with their walls and door, and the street before it.
void FillWalkingFloor(WalkableArea& area) {
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    // Without tiles there is no front edge to lay a street along, so the area stays as it was
    // passed in.
    if (!registry || registry->empty()) {
        return;
    }
    // Each bound starts at the opposite extreme so that the first tile replaces it.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int front = std::numeric_limits<int>::max();
    for (const auto& [point, tile] : *registry) {
        area.tiles.emplace_back(point.x, point.y);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        front = std::min(front, point.y);
        for (const TileSide side : {TileSide::Up, TileSide::Right, TileSide::Down, TileSide::Left}) {
            const Tile beside = FloorGrid::Beside({point.x, point.y}, side);
            // A wall stands on each side that has no neighbouring tile. Two tiles side by side get
            // six walls between them, and none on the edge they share.
            if (!registry->contains(Point{beside.x, beside.y})) {
                area.walls.push_back({{point.x, point.y}, side});
            }
        }
        // A door tile is listed here in addition to the walls recorded for it above.
        if (tile && tile->IsDoorTile) {
            area.doors.emplace_back(point.x, point.y);
        }
    }
    // The street lies at y values below the shop's lowest row. For a shop from x 0 to 3 with its
    // front at y 0, it covers x -6 to 9 in rows -1 and -2, which is 32 tiles.
    for (int row = 1; row <= StreetRows; ++row) {
        for (int x = left - StreetOverhang; x <= right + StreetOverhang; ++x) {
            area.tiles.emplace_back(x, front - row);
        }
    }
}

} // namespace

CustomerManagerShared::Cooldowns& CustomerManagerShared::NextCustomers() {
    return *s_cooldowns;
}

Handle<CustomerManagerMB> CustomerManagerShared::Current() {
    return *s_current;
}

MissionContainer& CustomerManagerShared::Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

const UnlockedTrustCharacters& CustomerManagerShared::Characters() {
    return TrustCharacterSaveData::Instance().unlockedTrustCharacters;
}

ClientCustomerSaveData& CustomerManagerShared::Records() {
    return ClientCustomerSaveData::Instance();
}

// Equal or reversed ends give min without a draw, so setting both to one value fixes the delay.
float CustomerManagerShared::RandomDelaySeconds(float min, float max) {
    // Both ends may come: the upper one stands for a draw just below it.
    return min >= max ? min : EngineMath::Random(min, std::nextafter(max, max + 1));
}

/// Over the floor: x and depth.
float CustomerManagerShared::FloorDistance(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

// Yields the counter's grid position and its orientation as an integer, or nothing when the grid
// manager, its placeable controller, the counter or the counter's logic object is missing. Callers
// must test for that before reading the pair.
std::optional<std::pair<Point, int>> CustomerManagerShared::CounterOnGrid(
    const Handle<ShopGridManagerMB>& shopGridManager) {
    if (!shopGridManager || !shopGridManager->TilePlaceableController()) {
        return std::nullopt;
    }
    const Handle<TilePlaceableMB>& counter = shopGridManager->TilePlaceableController()->ShopCounterObject();
    if (!counter || !counter->LogicPlaceable) {
        return std::nullopt;
    }
    return std::pair{counter->LogicPlaceable->Position(), static_cast<int>(counter->LogicPlaceable->Orientation())};
}

void CustomerPoints::Describe(Type<CustomerPoints>& type) {
    type.Field("m_mainPoint", &CustomerPoints::m_mainPoint)
        .Field("m_roadTurn", &CustomerPoints::m_roadTurn)
        .Field("m_shopDoor", &CustomerPoints::m_shopDoor);
}

void CustomerManagerMB::Describe(Type<CustomerManagerMB>& type) {
    using Director = CustomerManagerMB;
    type.Base<Component>()
        .Field("m_camera", &Director::m_camera)
        .Field("m_customerPrefab", &Director::m_customerPrefab)
        .Field("m_trustCustomerPrefab", &Director::m_trustCustomerPrefab)
        .Field("m_storyCustomerPrefab", &Director::m_storyCustomerPrefab)
        .OptionalField("m_cameraCustomerExtraPositionOffset", &Director::m_cameraCustomerExtraPositionOffset)
        .Field("m_entryPoints", &Director::m_entryPoints)
        .Field("m_exitPoints", &Director::m_exitPoints)
        .Field("m_customerCanvas", &Director::m_customerCanvas)
        .OptionalField("m_customerMBSearchFilter", &Director::m_customerMBSearchFilter)
        .OptionalField("m_orderSellSound", &Director::m_orderSellSound)
        .Field("m_customerSpawnMissionRequirement", &Director::m_customerSpawnMissionRequirement)
        .OptionalField("m_randomCustomerDelaySecondsMin", &Director::m_randomCustomerDelaySecondsMin)
        .OptionalField("m_randomCustomerDelaySecondsMax", &Director::m_randomCustomerDelaySecondsMax)
        .Field("m_baseCustomerRef", &Director::m_baseCustomerRef)
        .Field("m_playerAvatarPrefab", &Director::m_playerAvatarPrefab);
}

DateTime CustomerManagerMB::NextBaseCustomerTime() {
    return s_cooldowns->_nextBaseCustomerTime;
}

DateTime CustomerManagerMB::NextTrustCustomerTime() {
    return s_cooldowns->_nextTrustCustomerTime;
}

void CustomerManagerMB::SetNextTrustCustomerTime(DateTime time) {
    s_cooldowns->_nextTrustCustomerTime = time;
}

bool CustomerManagerMB::BaseCustomerCooldownIsDone() {
    // The comparison is strict, so the cooldown still runs at the exact moment stored.
    return TimeWrapper::UtcNow() > s_cooldowns->_nextBaseCustomerTime;
}

bool CustomerManagerMB::TrustCustomerCooldownIsDone() {
    return TimeWrapper::UtcNow() > s_cooldowns->_nextTrustCustomerTime;
}

// Starting to wait refills the countdown, so each request gets its full time. Ending the wait
// leaves the old count, which has no effect until the next start.
void CustomerManagerMB::SetWaitingForServer(bool waiting) {
    m_waitingForServer = waiting;
    if (waiting) {
        m_serverTimeoutTicks = ServerTimeoutTicks;
    }
}

// --- Set-up and the cycle -------------------------------------------------------------------------------------------

void CustomerManagerMB::Setup(Handle<ShopGridManagerMB> shopGridManager) {
    m_shopGridManager = std::move(shopGridManager);
    m_customerManager = SaveData<CustomerSaveData>::Instance().customerManager;
    *s_current = this;

    m_shopGridManager->OnEditingStateChanged.Add(this, &CustomerManagerMB::ShopGridManager_OnEditingChanged);
    CharacterMenuQuestDisplay::OnNewStoryChain->Add(this, &CustomerManagerMB::NewStoryChain);

    SetupPanel();
    CustomerMB::OnThinkingChanged->Add(this, &CustomerManagerMB::CustomerMB_OnThinkingChanged);

    m_spawnRequirementCompleted = SpawnRequirementCompleted();
    Navigation::Current().SetWalkableArea(FillWalkingFloor);

    m_playerAvatarInstance = Clone(m_playerAvatarPrefab, GetTransform().Get());
    UpdatePlayerAvatarPosition();

    if (m_spawnRequirementCompleted) {
        QueueCustomers();
        // QueueCustomers may just have sent a request. The first spawn is then left to its answer,
        // so that the customers it brings can be part of the first batch; otherwise the saved
        // customers come in now.
        if (!m_waitingForServer) {
            SpawnActiveBaseCustomers();
        }
        if (const Ref<ActiveTrustOrder>& order = m_customerManager->currentTrustOrder) {
            ResumeTrustOrder(order);
        }
    }
    // A story chain is resumed even while the spawn mission is still open, unlike the regular
    // customers and the trust order above.
    if (const Ref<ActiveStoryChain>& chain = m_customerManager->currentStoryChain) {
        ResumeStoryChain(chain);
    }
    // Needed only while the mission is open. m_listensForMissions records the subscription, so
    // that OnDisable removes it only if it still exists.
    if (!m_spawnRequirementCompleted) {
        MissionContainer::OnMissionCompleted.Add(this, &CustomerManagerMB::OnMissionCompleted);
        m_listensForMissions = true;
    }
    // The tick uses m_customerManager and the panel without testing them, so it is connected once
    // both are ready.
    Timer::OnTimerTick->Add(this, &CustomerManagerMB::Timer_OnTimerTick);
}

void CustomerManagerMB::SetupPanel() {
    // The callbacks hold a handle and test it, so a tap that arrives after the director is gone
    // does nothing.
    const Handle<CustomerManagerMB> self = this;
    m_customerCanvas->Setup(
        m_camera,
        [self](CustomerActionOutcome outcome, Handle<CustomerMB> customer) {
            if (self) {
                self->CustomerAction(outcome, std::move(customer));
            }
        },
        [self](int change) {
            if (self) {
                self->OrderDisplayArrowClicked(change);
            }
        });
    // The panel receives the address of the list, not a copy, so it sees customers come and go
    // without being told.
    m_customerCanvas->CurrentCustomerMBs = &m_customerMBs;
}

// An order whose finish time has passed still brings its customer when at least one sub-order is
// completed or it is the tutorial order; otherwise it is finished on the server with nobody shown.
// With one sub-order of three completed the customer returns, with none only the finish goes out.
// MinValue stands for no finish time, so such an order does not count as lapsed.
void CustomerManagerMB::ResumeTrustOrder(const Ref<ActiveTrustOrder>& order) {
    if (order->orderFinish != TimeWrapper::MinValue && order->orderFinish < TimeWrapper::UtcNow()) {
        if (CompletedCount(order->subOrders) > 0 || IsTutorialTrustOrder(*order)) {
            AddTrustCustomer(order, false);
        } else {
            // Cleared first so that a later tick does not bring in a customer for the order being
            // finished.
            m_hasUnspawnedTrustCustomer = false;
            SendTrustFinish(nullptr, false);
        }
    } else if (order->AllServed()) {
        // Delivered in full, but the finish never reached the server: send it now.
        SendTrustFinish(nullptr, false);
    } else {
        AddTrustCustomer(order, false);
    }
}

void CustomerManagerMB::ResumeStoryChain(const Ref<ActiveStoryChain>& chain) {
    if (CustomerLogic::CanFinishStoryChain(*m_customerManager)) {
        // Every sub-order was paid, but the finish was lost: send it, with no customer to show.
        SendStoryFinish(nullptr);
    } else {
        AddStoryCustomer(chain, false);
    }
}

// With no mission configured the requirement counts as met, so customers may come from the start.
bool CustomerManagerMB::SpawnRequirementCompleted() const {
    return !m_customerSpawnMissionRequirement ||
           Missions().IsMissionCompleted(m_customerSpawnMissionRequirement->m_baseData);
}

void CustomerManagerMB::OnDisable() {
    if (m_listensForMissions) {
        MissionContainer::OnMissionCompleted.Remove(this, &CustomerManagerMB::OnMissionCompleted);
        m_listensForMissions = false;
    }
}

// The director does not own these events, so they can outlive it; an entry left behind would still
// refer to an object that is gone.
void CustomerManagerMB::OnDestroy() {
    Timer::OnTimerTick->RemoveAll(this);
    CharacterMenuQuestDisplay::OnNewStoryChain->RemoveAll(this);
    CustomerMB::OnThinkingChanged->RemoveAll(this);
}

void CustomerManagerMB::Timer_OnTimerTick() {
    // Spawning precedes the wait check below, so customers already in the save can enter while a
    // request is open. Until the first spawn has happened the tick keeps out, since that spawn
    // follows its own rule for how many come at once.
    if (BaseCustomerCooldownIsDone() && m_hasSpawnedInitialBaseCustomers) {
        SpawnActiveBaseCustomers();
    }
    if (m_hasUnspawnedTrustCustomer && TrustCustomerCooldownIsDone()) {
        // The order may have ended during the cooldown; the flag is then dropped and nobody comes.
        if (m_customerManager->currentTrustOrder) {
            AddTrustCustomer(m_customerManager->currentTrustOrder, false);
        } else {
            m_hasUnspawnedTrustCustomer = false;
        }
    }
    if (m_hasUnspawnedStoryCustomer && TrustCustomerCooldownIsDone()) {
        SpawnHeldBackStoryCustomer();
    }
    if (m_waitingForServer) {
        if (m_serverTimeoutTicks-- <= 0) {
            m_waitingForServer = false;
        }
        return;
    }
    QueueCustomers();
    // The gate is read again because QueueCustomers may have closed it; the trust steps then wait
    // for a later tick instead of adding a second request.
    if (m_waitingForServer) {
        return;
    }
    ActivateTrustCustomer();
    if (!m_waitingForServer) {
        RemoveOldTrustCustomer(m_customerCanvas->TrustCustomerMB());
    }
}

void CustomerManagerMB::OnMissionCompleted(Ptr<const MissionDescription> mission) {
    if (!m_customerSpawnMissionRequirement || mission != m_customerSpawnMissionRequirement->m_baseData) {
        return;
    }
    m_spawnRequirementCompleted = true;
    MissionContainer::OnMissionCompleted.Remove(this, &CustomerManagerMB::OnMissionCompleted);
    m_listensForMissions = false;
    // Set before the spawn, this skips the rule for the first batch. Newcomers therefore enter
    // singly: at most one comes now and starts the cooldown, and the others wait for later ticks.
    m_hasSpawnedInitialBaseCustomers = true;
    SpawnActiveBaseCustomers();
}

int CustomerManagerMB::FloorTiles() const {
    return static_cast<int>(SaveData<ShopGridSaveData>::Instance().ShopGrid->moduleGrid->availableTiles.size());
}

// Late server answers and model loads test this and stop, so nothing walks into a shop that is
// being left. Being in a scene other than the shop counts as changing too.
bool CustomerManagerMB::SceneIsChanging() const {
    return SceneLoader::LoaderState() == SceneLoaderState::StartingToChangeScene ||
           SceneLoader::CurrentSceneName() != SceneLoader::SHOP_SCENE;
}

} // namespace Velmor
