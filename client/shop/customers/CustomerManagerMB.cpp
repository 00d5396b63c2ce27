#include "client/shop/customers/CustomerManagerMB.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/models/CharacterModelController.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/characters/trust/CharacterMenu.h"
#include "client/characters/trust/TrustTokenReceivedWindow.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/frame/time/Timer.h"
#include "client/server/RequestTaskQueueManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerMBSearchFilter.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/customers/CustomerData.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/protocol/responses/CustomerResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr int ServerTimeoutTicks = 10;
constexpr float WalkOutDelaySeconds = 1;
constexpr float SelectCameraTilt = 35;
constexpr float CameraMoveSeconds = 1;
constexpr float CameraWaitSeconds = 0.5f;
constexpr float StoryTooltipSeconds = 2;
constexpr float TileSize = 0.5f;
constexpr int AvoidanceWhenLeaving = 99;
/// Rows of street before the shop's front, and how far it runs past the shop on either side.
constexpr int StreetRows = 2;
constexpr int StreetOverhang = 6;

struct Cooldowns {
    DateTime _nextBaseCustomerTime = TimeWrapper::MinValue;
    DateTime _nextTrustCustomerTime = TimeWrapper::MinValue;
};
PerRun<Cooldowns> s_cooldowns;
/// The director of the shop scene that is open.
PerRun<Handle<CustomerManagerMB>> s_current;

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

const UnlockedTrustCharacters& Characters() {
    return TrustCharacterSaveData::Instance().unlockedTrustCharacters;
}

ClientCustomerSaveData& Records() {
    return ClientCustomerSaveData::Instance();
}

float RandomDelaySeconds(float min, float max) {
    // Both ends may come: the upper one stands for a draw just below it.
    return min >= max ? min : EngineMath::Random(min, std::nextafter(max, max + 1));
}

/// Over the floor: x and depth.
float FloorDistance(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

template <class List, class T>
void Erase(List& list, const T& item) {
    std::erase_if(list, [&](const auto& entry) { return entry == item; });
}

/// The floor of the shop's rooms with their walls and door, and the street before it.
void FillWalkingFloor(WalkableArea& area) {
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    if (!registry || registry->empty()) {
        return;
    }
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
            if (!registry->contains(Point{beside.x, beside.y})) {
                area.walls.push_back({{point.x, point.y}, side});
            }
        }
        if (tile && tile->IsDoorTile) {
            area.doors.emplace_back(point.x, point.y);
        }
    }
    for (int row = 1; row <= StreetRows; ++row) {
        for (int x = left - StreetOverhang; x <= right + StreetOverhang; ++x) {
            area.tiles.emplace_back(x, front - row);
        }
    }
}

int CompletedCount(const auto& subOrders) {
    return static_cast<int>(std::ranges::count_if(subOrders, [](const auto& sub) { return sub->orderComplete; }));
}

} // namespace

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
    return TimeWrapper::UtcNow() > s_cooldowns->_nextBaseCustomerTime;
}

bool CustomerManagerMB::TrustCustomerCooldownIsDone() {
    return TimeWrapper::UtcNow() > s_cooldowns->_nextTrustCustomerTime;
}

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

    const Handle<CustomerManagerMB> self = this;
    m_customerCanvas->Setup(
        m_camera,
        [self](bool finished, bool rejected, bool deselect, bool closest, Handle<CustomerMB> customer) {
            if (self) {
                self->CustomerAction(finished, rejected, deselect, closest, std::move(customer));
            }
        },
        [self](int change) {
            if (self) {
                self->OrderDisplayArrowClicked(change);
            }
        });
    CustomerMB::OnThinkingChanged->Add(this, &CustomerManagerMB::CustomerMB_OnThinkingChanged);
    m_customerCanvas->CurrentCustomerMBs = &m_customerMBs;

    m_spawnRequirementCompleted = SpawnRequirementCompleted();
    Navigation::Current().SetWalkableArea(FillWalkingFloor);

    m_playerAvatarInstance = Clone(m_playerAvatarPrefab, GetTransform().Get());
    UpdatePlayerAvatarPosition();

    if (m_spawnRequirementCompleted) {
        QueueCustomers();
        if (!m_waitingForServer) {
            SpawnActiveBaseCustomers();
        }
        if (const Ref<ActiveTrustOrder>& order = m_customerManager->currentTrustOrder) {
            if (order->orderFinish != TimeWrapper::MinValue && order->orderFinish < TimeWrapper::UtcNow()) {
                if (CompletedCount(order->subOrders) > 0 || IsTutorialTrustOrder(*order)) {
                    AddTrustCustomer(order, false);
                } else {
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
    }
    if (const Ref<ActiveStoryChain>& chain = m_customerManager->currentStoryChain) {
        if (CustomerLogic::CanFinishStoryChain(*m_customerManager)) {
            // Every sub-order was paid, but the finish was lost: send it, with no customer to show.
            SendStoryFinish(nullptr);
        } else {
            AddStoryCustomer(chain, false);
        }
    }
    if (!m_spawnRequirementCompleted) {
        MissionContainer::OnMissionCompleted.Add(this, &CustomerManagerMB::OnMissionCompleted);
        m_listensForMissions = true;
    }
    Timer::OnTimerTick->Add(this, &CustomerManagerMB::Timer_OnTimerTick);
}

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

void CustomerManagerMB::OnDestroy() {
    Timer::OnTimerTick->RemoveAll(this);
    CharacterMenuQuestDisplay::OnNewStoryChain->RemoveAll(this);
    CustomerMB::OnThinkingChanged->RemoveAll(this);
}

void CustomerManagerMB::Timer_OnTimerTick() {
    if (BaseCustomerCooldownIsDone() && m_hasSpawnedInitialBaseCustomers) {
        SpawnActiveBaseCustomers();
    }
    if (m_hasUnspawnedTrustCustomer && TrustCustomerCooldownIsDone()) {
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
    m_hasSpawnedInitialBaseCustomers = true;
    SpawnActiveBaseCustomers();
}

int CustomerManagerMB::FloorTiles() const {
    return static_cast<int>(SaveData<ShopGridSaveData>::Instance().ShopGrid->moduleGrid->availableTiles.size());
}

bool CustomerManagerMB::SceneIsChanging() const {
    return SceneLoader::LoaderState() == SceneLoaderState::StartingToChangeScene ||
           SceneLoader::CurrentSceneName() != SceneLoader::SHOP_SCENE;
}

// --- Regular customers ----------------------------------------------------------------------------------------------

void CustomerManagerMB::QueueCustomers() {
    if (m_waitingForServer) {
        return;
    }
    const auto waiting = [](const Handle<CustomerMB>& customer) { return customer && customer->WaitingToCallServer; };
    if (std::ranges::any_of(m_customerMBs, waiting) || std::ranges::any_of(m_removedMBs, waiting)) {
        return;
    }
    const DateTime now = TimeWrapper::UtcNow();
    if (RequestTaskQueueManager::HasRequestQueued() || now <= m_customerManager->NextCustomerTime() ||
        !CustomerLogic::CanCreateCustomers(*m_customerManager, FloorTiles(), now) ||
        CraftSaveData::Instance().recipeInventory->GetRecordsCount() == 0) {
        return;
    }
    SetWaitingForServer(true);
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::CreateCustomers(
        now, [self = Handle<CustomerManagerMB>(this), customerManager, now](const CreateCustomersResponse& response) {
            const int floorTiles =
                static_cast<int>(SaveData<ShopGridSaveData>::Instance().ShopGrid->moduleGrid->availableTiles.size());
            const std::vector<Ref<BaseCustomer>> created = CustomerLogic::CreateQueuedCustomersClient(
                *customerManager, response.CreatedCustomers, floorTiles, now);
            if (!self || self->SceneIsChanging()) {
                return;
            }
            self->m_waitingForServer = false;
            for (const Ref<BaseCustomer>& customer : created) {
                Records().CreateOrUpdateCustomer(*customer, true);
            }
            if (!self->m_hasSpawnedInitialBaseCustomers) {
                self->SpawnActiveBaseCustomers();
            }
        });
}

bool CustomerManagerMB::HasRegularObjectFor(const BaseCustomer& customer) const {
    const auto shows = [&](const Handle<CustomerMB>& object) {
        const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(object);
        return regular && regular->CustomerState &&
               (regular->CustomerState.Get() == &customer || regular->CustomerState->customerId == customer.customerId);
    };
    return std::ranges::any_of(m_loadingMBs, shows) || std::ranges::any_of(m_customerMBs, shows) ||
           std::ranges::any_of(m_removedMBs, shows);
}

void CustomerManagerMB::SpawnActiveBaseCustomers() {
    if (!m_spawnRequirementCompleted) {
        return;
    }
    std::vector<Ref<BaseCustomer>> candidates;
    for (const Ref<BaseCustomer>& customer : m_customerManager->activeCustomers) {
        if (customer->MissionsRemaining() > 0 && !HasRegularObjectFor(*customer)) {
            candidates.push_back(customer);
        }
    }
    int batch = 0;
    if (!m_hasSpawnedInitialBaseCustomers) {
        const int max = CustomerData::instance->GetMaxCustomer(FloorTiles());
        const int half = static_cast<int>(std::ceil(max * 0.5));
        const int inside = static_cast<int>(std::ranges::count_if(candidates, [](const Ref<BaseCustomer>& candidate) {
            return Records().CreateOrUpdateCustomer(*candidate, false)->HasEntered();
        }));
        if (inside < half) {
            const int lower = static_cast<int>(std::ceil(half * 0.5));
            batch = lower >= half ? lower : EngineMath::Random(lower, half - 1);
        }
        m_hasSpawnedInitialBaseCustomers = true;
    }
    for (const Ref<BaseCustomer>& candidate : candidates) {
        const Ref<ClientCustomer> record = Records().CreateOrUpdateCustomer(*candidate, false);
        if (record->HasEntered()) {
            AddBaseCustomer(candidate, record);
        } else if (!BaseCustomerCooldownIsDone()) {
            continue;
        } else if (batch > 0) {
            record->SetHasEntered(true);
            --batch;
            AddBaseCustomer(candidate, record);
        } else {
            s_cooldowns->_nextBaseCustomerTime = TimeWrapper::UtcNow().AddSeconds(
                RandomDelaySeconds(m_randomCustomerDelaySecondsMin, m_randomCustomerDelaySecondsMax));
            AddBaseCustomer(candidate, record);
        }
    }
}

template <class View>
void CustomerManagerMB::SetupCallbacks(View& customer, CardAction cardClicked) {
    const Handle<CustomerManagerMB> self = this;
    CustomerMB::DisplayClickAction displayClicked;
    if (cardClicked) {
        displayClicked = [self, cardClicked](Handle<OrderDisplay> card) {
            if (self) {
                (self.Get()->*cardClicked)(card);
            }
        };
    }
    customer.SetupCallbacks(
        [self](Handle<CustomerMB> tapped) {
            if (self) {
                self->CustomerClicked(std::move(tapped));
            }
        },
        [self](int change) {
            if (self) {
                self->OrderDisplayArrowClicked(change);
            }
        },
        displayClicked, m_camera);
}

void CustomerManagerMB::AddBaseCustomer(const Ref<BaseCustomer>& baseCustomer, const Ref<ClientCustomer>& record) {
    const bool isNew = !record->HasEntered();
    record->SetHasEntered(true);
    const Handle<CustomerManagerMB> self = this;
    const Handle<BaseCustomerMB> customer = SpawnCustomer<BaseCustomer>(
        m_customerPrefab, baseCustomer, record, m_baseCustomerRef, nullptr,
        [self, isNew](Handle<BaseCustomerMB> loaded) {
            self->SetupCallbacks(*loaded, nullptr);
            self->WalkIn(loaded, isNew);
            self->m_customerMBs.push_back(loaded);
            loaded->WhenShown([loaded] {
                const std::vector<Ptr<const CustomerPresetScriptable>>& presets =
                    CustomerDataScriptable::First()->m_customerPresets;
                const Handle<CustomerModelController> model = As<CustomerModelController>(loaded->ModelController);
                if (model && loaded->CharacterPresetIndex >= 0 &&
                    loaded->CharacterPresetIndex < static_cast<int>(presets.size())) {
                    model->SetPreset(presets[loaded->CharacterPresetIndex]);
                }
            });
        });
    if (!customer) {
        return;
    }
    if (!isNew && record->m_characterPresetIndex != -1) {
        customer->CharacterPresetIndex = record->m_characterPresetIndex;
        return;
    }
    const int count = static_cast<int>(CustomerDataScriptable::First()->m_customerPresets.size());
    std::vector<int> free;
    for (int index = 0; index < count; ++index) {
        const bool taken = std::ranges::any_of(AllCustomerObjects(), [&](const Handle<CustomerMB>& object) {
            const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(object);
            return regular && regular != customer && regular->CharacterPresetIndex == index;
        });
        if (!taken) {
            free.push_back(index);
        }
    }
    if (free.empty()) {
        free.push_back(0);
    }
    const int chosen = free[EngineMath::Random(static_cast<int>(free.size()))];
    record->m_characterPresetIndex = chosen;
    customer->CharacterPresetIndex = chosen;
}

void CustomerManagerMB::WalkIn(const Handle<CustomerMB>& customer, bool isNew) {
    const Handle<ShopGridTile> tile = GetCustomerPoint(customer);
    const Handle<CustomerManagerMB> self = this;
    customer->Move(
        customer->GetTransform()->Position(),
        {m_entryPoints.m_roadTurn->Position(), m_entryPoints.m_shopDoor->Position(), StandingPosition(tile)},
        [self, customer] {
            if (self && customer) {
                self->AfterCustomerWalkedIn(customer);
            }
        },
        !isNew, 0);
}

template <class T, class View>
Handle<View> CustomerManagerMB::SpawnCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                                              const Ref<ClientCustomer>& record, const AssetReference& modelRef,
                                              Ptr<const TrustCharacterData> character,
                                              std::type_identity_t<std::function<void(Handle<View>)>> onLoaded) {
    const Handle<View> customer =
        Clone(prefab, GetTransform().Get(), Placement{m_entryPoints.m_mainPoint->Position(), Quaternion(1, 0, 0, 0)});
    customer->Owner()->SetActive(true);
    customer->SetCustomer(customerState, record);
    if (StateManager::HasState("ShopGridManagerMB")) {
        customer->SetVisibility(false);
    }
    m_loadingMBs.push_back(customer);
    if (modelRef.IsValid()) {
        const Handle<CustomerManagerMB> self = this;
        customer->SetCharacter(modelRef, std::move(character),
                               [self, customer, onLoaded](Handle<CharacterModelController> model) {
                                   if (!self || !customer) {
                                       return;
                                   }
                                   Erase(self->m_loadingMBs, Handle<CustomerMB>(customer));
                                   if (!model) {
                                       // Without a model there is nothing to dress or show.
                                       customer->DestroyCustomer();
                                       return;
                                   }
                                   if (self->SceneIsChanging()) {
                                       return;
                                   }
                                   onLoaded(customer);
                               });
    }
    return customer;
}

void CustomerManagerMB::AfterCustomerWalkedIn(const Handle<CustomerMB>& customer) {
    LookAtPlayerAvatar(customer);
    customer->SetOrderDisplayActive(true);
    if (m_customerCanvas->IsCanvasEnabled()) {
        m_customerCanvas->UpdateArrowButtons(GetSelectableCustomerCount() > 1);
    }
}

void CustomerManagerMB::CustomerWalkOut(const Handle<CustomerMB>& customer) {
    customer->NavMeshAgent()->SetAvoidancePriority(AvoidanceWhenLeaving);
    m_removedMBs.push_back(customer);
    const Handle<CustomerManagerMB> self = this;
    customer->Move(
        customer->GetTransform()->Position(),
        {m_exitPoints.m_shopDoor->Position(), m_exitPoints.m_roadTurn->Position(),
         m_exitPoints.m_mainPoint->Position()},
        [self, customer] {
            if (self) {
                Erase(self->m_removedMBs, customer);
            }
            if (customer) {
                customer->Owner()->Destroy();
            }
        },
        false, WalkOutDelaySeconds);
}

void CustomerManagerMB::RemoveNullCustomers() {
    const auto gone = [](const auto& customer) { return !customer || !customer->CustomerStateIsValid(); };
    std::erase_if(m_customerMBs, gone);
    std::erase_if(m_trustCustomerMBs, gone);
    std::erase_if(m_storyCustomerMBs, gone);
    std::erase_if(m_loadingMBs, [](const Handle<CustomerMB>& customer) { return !customer; });
}

std::vector<Handle<CustomerMB>> CustomerManagerMB::AllCustomerObjects() const {
    std::vector<Handle<CustomerMB>> all = m_loadingMBs;
    all.insert(all.end(), m_customerMBs.begin(), m_customerMBs.end());
    all.insert(all.end(), m_removedMBs.begin(), m_removedMBs.end());
    std::erase_if(all, [](const Handle<CustomerMB>& customer) { return !customer; });
    return all;
}

// --- Tiles at the counter -------------------------------------------------------------------------------------------

Point CustomerManagerMB::GetTranslated(Point point, int orientation) {
    switch (orientation) {
        case 0: return point;
        case 1: return {point.y, -point.x};
        case 2: return {-point.x, -point.y};
        case 3: return {-point.y, point.x};
        default: return point;
    }
}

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

bool CustomerManagerMB::IsPointFreeForCustomer(Point point, const Handle<CustomerMB>& customer,
                                               Handle<ShopGridTile>& tile) const {
    tile = nullptr;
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

std::vector<Handle<ShopGridTile>> CustomerManagerMB::CheckForAllFreeTilesInRadius(int shopCounterOrientation,
                                                                                  Point startPoint, int yModifier,
                                                                                  int xDiameter, int yCheckDistance,
                                                                                  bool isPlayerAvatar) const {
    std::vector<Handle<ShopGridTile>> found;
    const auto visit = [&](Point point) {
        Handle<ShopGridTile> tile;
        const bool free =
            isPlayerAvatar ? IsPointFreeOnGrid(point, tile) : IsPointFreeForCustomer(point, nullptr, tile);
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
            current = current + GetTranslated({step % 2 == 0 ? -step : step, 0}, shopCounterOrientation);
            visit(current);
        }
    }
    return found;
}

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

namespace {

/// The counter's place and facing on the grid; none before the floor has one.
std::optional<std::pair<Point, int>> CounterOnGrid(const Handle<ShopGridManagerMB>& shopGridManager) {
    if (!shopGridManager || !shopGridManager->TilePlaceableController()) {
        return std::nullopt;
    }
    const Handle<TilePlaceableMB>& counter = shopGridManager->TilePlaceableController()->ShopCounterObject();
    if (!counter || !counter->LogicPlaceable) {
        return std::nullopt;
    }
    return std::pair{counter->LogicPlaceable->Position(), static_cast<int>(counter->LogicPlaceable->Orientation())};
}

Handle<ShopGridTile> PickAtRandom(const std::vector<Handle<ShopGridTile>>& tiles) {
    return tiles.empty() ? nullptr : tiles[EngineMath::Random(static_cast<int>(tiles.size()))];
}

} // namespace

std::pair<Point, Handle<ShopGridTile>> CustomerManagerMB::GetFreeTileAtShopCounter() const {
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    if (const auto counter = CounterOnGrid(m_shopGridManager)) {
        const auto [p, o] = *counter;
        const auto rows = [&](Point start, int y, int d, int n) {
            return CheckForAllFreeTilesInRadius(o, start, y, d, n, false);
        };
        std::vector<Handle<ShopGridTile>> found = rows(p, 1, 4, 1);
        for (const Handle<ShopGridTile>& tile : rows(p, 0, 4, 1)) {
            if (!Contains(found, tile)) {
                found.push_back(tile);
            }
        }
        Point start = p;
        for (const int diameter : {4, 2, 2}) {
            if (!found.empty()) {
                break;
            }
            start = start + GetTranslated({0, 1}, o);
            found = rows(start, 1, diameter, 1);
        }
        if (found.empty()) {
            found = rows(p, 1, 6, 5);
        }
        if (const Handle<ShopGridTile> tile = PickAtRandom(found)) {
            return {tile->Position, tile};
        }
    }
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

std::pair<Point, Handle<ShopGridTile>> CustomerManagerMB::GetFreeTileForNamedCharacterAtShopCounter() const {
    if (const auto counter = CounterOnGrid(m_shopGridManager)) {
        const auto [p, o] = *counter;
        if (const Handle<ShopGridTile> tile = PickAtRandom(CheckForAllFreeTilesInRadius(o, p, -1, 4, 1, false))) {
            return {tile->Position, tile};
        }
    }
    return GetFreeTileAtShopCounter();
}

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

Vector3 CustomerManagerMB::StandingPosition(const Handle<ShopGridTile>& tile) const {
    return tile ? tile->GetTransform()->Position() : m_entryPoints.m_shopDoor->Position();
}

void CustomerManagerMB::UpdatePlayerAvatarPosition() {
    if (!m_playerAvatarInstance) {
        return;
    }
    const auto counter = CounterOnGrid(m_shopGridManager);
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
    Handle<ShopGridTile> chosen;
    for (const int row : {0, -1}) {
        for (const int lateral : {0, 1, -1}) {
            Handle<ShopGridTile> tile;
            if (!chosen && IsPointFreeOnGrid(c + GetTranslated({lateral, row}, o), tile)) {
                chosen = tile;
            }
        }
    }
    if (!chosen) {
        const Vector3 from = counterView->GetTransform()->Position();
        float nearest = 0;
        for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
            Handle<ShopGridTile> free;
            if (!tile || !IsPointFreeOnGrid(point, free)) {
                continue;
            }
            const float distance = FloorDistance(tile->GetTransform()->Position(), from);
            if (!chosen || distance < nearest) {
                chosen = tile;
                nearest = distance;
            }
        }
    }
    if (!chosen) {
        m_playerAvatarInstance->Owner()->SetActive(false);
        return;
    }
    m_playerAvatarPoints = {chosen->Position};
    avatar->SetPosition(chosen->GetTransform()->Position());
}

Vector3 CustomerManagerMB::PlayerAvatarPosition() const {
    return m_playerAvatarInstance ? m_playerAvatarInstance->GetTransform()->Position() : Vector3();
}

void CustomerManagerMB::LookAtPlayerAvatar(const Handle<CustomerMB>& customer) const {
    if (customer && customer->ModelController) {
        customer->ModelController->UpdateLookAtPosition(PlayerAvatarPosition());
    }
}

void CustomerManagerMB::ShopGridManager_OnEditingChanged(bool isEditing) {
    std::vector<Handle<CustomerMB>> everyone = AllCustomerObjects();
    for (const Handle<CustomerMB>& customer : everyone) {
        customer->SetVisibility(!isEditing);
        if (!customer->IsWalking) {
            LookAtPlayerAvatar(customer);
        }
    }
    if (m_playerAvatarInstance) {
        m_playerAvatarInstance->Owner()->SetActive(!isEditing);
    }
    if (isEditing) {
        return;
    }
    UpdatePlayerAvatarPosition();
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
        customer->MoveInstant(StandingPosition(target), [self, customer] {
            if (self) {
                self->LookAtPlayerAvatar(customer);
            }
        });
    }
}

// --- Selection ------------------------------------------------------------------------------------------------------

Handle<CustomerMB> CustomerManagerMB::SelectedCustomer() const {
    return m_customerCanvas->CustomerMB();
}

bool CustomerManagerMB::IsSelectable(const Handle<CustomerMB>& customer) const {
    return customer && Contains(m_customerMBs, customer) && !customer->IsThinking() && !customer->IsWalking &&
           !customer->IsFinished && !customer->WaitingToCallServer;
}

bool CustomerManagerMB::IsSelectableRegular(const Handle<CustomerMB>& customer) const {
    return IsSelectable(customer) && Is<BaseCustomerMB>(customer);
}

int CustomerManagerMB::GetSelectableCustomerCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_customerMBs, [this](const Handle<CustomerMB>& customer) { return IsSelectable(customer); }));
}

void CustomerManagerMB::CustomerClicked(Handle<CustomerMB> customer) {
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    if (!customer || (camera && camera->IsMoving())) {
        return;
    }
    if (!customer->CustomerStateIsValid()) {
        customer->MarkAsFinished(true);
        Erase(m_customerMBs, customer);
        CustomerWalkOut(customer);
        return;
    }
    if (customer != SelectedCustomer() && !m_customerCanvas->TryToClickCustomerDisplayUI()) {
        SelectCustomer(customer, true);
    }
}

void CustomerManagerMB::SelectCustomer(Handle<CustomerMB> selectedCustomer, bool moveCamera) {
    if (selectedCustomer && !selectedCustomer->GetCustomerState()) {
        Erase(m_customerMBs, selectedCustomer);
        CustomerWalkOut(selectedCustomer);
        selectedCustomer = nullptr;
    }
    RemoveNullCustomers();
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(selectedCustomer);
        trust && m_customerManager->currentTrustOrder && CustomerLogic::TrustCustomerTimedOut(*m_customerManager)) {
        RemoveOldTrustCustomer(trust);
        selectedCustomer = nullptr;
    }
    const bool other = static_cast<bool>(selectedCustomer);
    const Vector3 cameraPosition = m_camera ? m_camera->GetTransform()->Position() : Vector3();
    for (const Handle<CustomerMB>& customer : m_customerMBs) {
        customer->SetInteractable(!other);
        const bool selected = customer == selectedCustomer;
        customer->MarkSelected(selected, other);
        const Handle<CharacterModelController>& model = customer->ModelController;
        if (!model) {
            continue;
        }
        model->UpdateLookAtPosition(selected ? cameraPosition : PlayerAvatarPosition());
        if (model->m_neckJoint) {
            model->SetNeckLookAt(selected && m_camera ? m_camera->GetTransform() : nullptr);
        }
    }
    const float startDelay = WindowManager::IsLoadingWindow() || !WindowManager::IsQueueEmpty() ? 1.0f : 0.0f;
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    if (moveCamera && camera) {
        if (selectedCustomer) {
            const bool faster = static_cast<bool>(SelectedCustomer());
            camera->MoveToTarget(selectedCustomer->GetTransform()->Position() + m_cameraCustomerExtraPositionOffset,
                                 {.saveCurrentValues = !faster,
                                  .useFasterSpeed = faster,
                                  .waitUntilCanMove = false,
                                  .tilt = SelectCameraTilt,
                                  .stayAtCurrentYPos = false,
                                  .enableControllerAfterMove = false,
                                  .waitUntilCanMoveSeconds = CameraWaitSeconds,
                                  .startDelaySeconds = startDelay,
                                  .maxMoveTimeSeconds = CameraMoveSeconds});
        } else if (SelectedCustomer()) {
            camera->BackToCameraController(false, startDelay, CameraMoveSeconds);
        }
    }
    m_customerCanvas->SelectCustomer(selectedCustomer, GetSelectableCustomerCount() > 1);
}

void CustomerManagerMB::SelectClosestCustomer(const Handle<CustomerMB>& previousCustomer,
                                              std::optional<Vector3> position) {
    const Vector3 origin =
        position.value_or(previousCustomer ? previousCustomer->GetTransform()->Position() : Vector3());
    if (m_customerMBs.size() < 2 && !(m_customerMBs.size() == 1 && !previousCustomer)) {
        SelectCustomer(nullptr, true);
        return;
    }
    Handle<CustomerMB> closest;
    float nearest = 0;
    for (const Handle<CustomerMB>& customer : m_customerMBs) {
        if (customer == previousCustomer || !IsSelectableRegular(customer)) {
            continue;
        }
        const float distance = FloorDistance(customer->GetTransform()->Position(), origin);
        if (!closest || distance < nearest) {
            closest = customer;
            nearest = distance;
        }
    }
    SelectCustomer(closest, true);
}

void CustomerManagerMB::CustomerAction(bool customerFinished, bool wasRejected, bool deselect,
                                       bool selectClosestCustomer, Handle<CustomerMB> targetedCustomer) {
    RemoveNullCustomers();
    if (!targetedCustomer) {
        SelectCustomer(nullptr, true);
        return;
    }
    const bool closest = selectClosestCustomer && !WindowManager::IsLoadingWindow() && WindowManager::IsQueueEmpty();
    const bool selected = targetedCustomer == SelectedCustomer();
    if (customerFinished) {
        if (Is<TrustCustomerMB>(targetedCustomer)) {
            SendTrustFinish(targetedCustomer, wasRejected);
        } else if (Is<StoryCustomerMB>(targetedCustomer)) {
            SendStoryFinish(targetedCustomer);
        } else {
            if (!wasRejected) {
                SoundManager::Play(m_orderSellSound);
            }
            const Vector3 position = targetedCustomer->GetTransform()->Position();
            Erase(m_customerMBs, targetedCustomer);
            targetedCustomer->MarkAsFinished(wasRejected);
            CustomerWalkOut(targetedCustomer);
            if (selected) {
                if (closest) {
                    SelectClosestCustomer(nullptr, position);
                } else {
                    SelectCustomer(nullptr, true);
                }
            }
        }
    } else {
        targetedCustomer->UpdateOrder();
        if ((deselect || targetedCustomer->IsThinking()) && selected) {
            if (closest) {
                SelectClosestCustomer(targetedCustomer, targetedCustomer->GetTransform()->Position());
            } else {
                SelectCustomer(nullptr, true);
            }
        }
    }
    if (SelectedCustomer()) {
        m_customerCanvas->UpdateUI(false);
    }
}

void CustomerManagerMB::OrderDisplayArrowClicked(int change) {
    RemoveNullCustomers();
    const Handle<CustomerMB> selected = SelectedCustomer();
    const int count = static_cast<int>(m_customerMBs.size());
    const auto at = std::ranges::find(m_customerMBs, selected);
    int index = at == m_customerMBs.end() ? -1 : static_cast<int>(at - m_customerMBs.begin());
    for (int tries = 0; tries < count - 1; ++tries) {
        index += change;
        if (index < 0) {
            index = count - 1;
        } else if (index >= count) {
            index = 0;
        }
        const Handle<CustomerMB>& candidate = m_customerMBs[index];
        if (candidate != selected && IsSelectableRegular(candidate)) {
            SelectCustomer(candidate, true);
            return;
        }
    }
    CustomerAction(false, false, true, false, selected);
}

void CustomerManagerMB::TrustOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay) {
    const Handle<TrustCustomerMB> trust = m_customerCanvas->TrustCustomerMB();
    if (!trust || !orderDisplay) {
        return;
    }
    trust->GetTrustOrderDisplay()->SetSubOrder(As<ActiveSubTrustOrder>(orderDisplay->Order()));
    m_customerCanvas->UpdateUI(false);
}

void CustomerManagerMB::StoryOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay) {
    const Handle<StoryCustomerMB> story = m_customerCanvas->StoryCustomerMB();
    if (!story || !orderDisplay) {
        return;
    }
    story->GetStoryChainDisplay()->SetSubOrder(As<ActiveSubStoryOrder>(orderDisplay->Order()));
    m_customerCanvas->UpdateUI(false);
}

void CustomerManagerMB::HideCustomerCanvas(bool moveCamera) {
    const Handle<CustomerManagerMB>& director = *s_current;
    if (director && director->SelectedCustomer()) {
        director->SelectCustomer(nullptr, moveCamera);
    }
}

void CustomerManagerMB::CustomerMB_OnThinkingChanged() {
    if (m_customerCanvas->IsCanvasEnabled()) {
        m_customerCanvas->UpdateArrowButtons(GetSelectableCustomerCount() > 1);
    }
}

bool CustomerManagerMB::CanGetCustomer(int index, std::string_view /*query*/) const {
    return index >= 0 && index < static_cast<int>(m_customerMBs.size()) && m_customerMBs[index];
}

Handle<CustomerMB> CustomerManagerMB::GetCustomer(int index, std::string_view query) const {
    return CanGetCustomer(index, query) ? m_customerMBs[index] : nullptr;
}

// --- Trust and story customers --------------------------------------------------------------------------------------

namespace {

void ApplyTrustFinish(CustomerManager& customerManager, bool rejected) {
    if (!customerManager.currentTrustOrder) {
        return;
    }
    PlayerSave& save = SaveManager::SaveInstance();
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    if (rejected) {
        CustomerLogic::RejectTrustOrder(customerManager, inventory, Characters(), *save.playerData, Missions(),
                                        ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    } else {
        CustomerLogic::FinishTrustOrder(customerManager, inventory, Characters(), *save.playerData, Missions(),
                                        ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    }
}

void ApplyStoryFinish(CustomerManager& customerManager) {
    if (!customerManager.currentStoryChain) {
        return;
    }
    CustomerLogic::FinishStoryChain(customerManager, Characters(), Missions(),
                                    ClaimMissionRewardParameters(SaveManager::SaveInstance()));
}

Ptr<const TrustCharacterDataScriptable> AssetOf(Ptr<const TrustCharacterData> character) {
    return character && TrustCharacterDataScriptable::Instances.ContainsKey(*character)
               ? TrustCharacterDataScriptable::Instances[*character]
               : nullptr;
}

/// The story-chain cutscene of the character's present level; empty when it has none.
AssetReference StoryCutscene(Ptr<const TrustCharacterData> character, bool start) {
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (!unlocked) {
        return {};
    }
    const StoryChainScriptable& chain =
        TrustCharacterDataScriptable::GetLevelRequirementScriptable(*unlocked).m_storyChain;
    return start ? chain.m_startCutscene : chain.m_endCutscene;
}

} // namespace

std::optional<bool> CustomerManagerMB::CharacterEnters(ClientCharacterCustomer& record, bool& heldBack) {
    heldBack = false;
    bool isNew = false;
    if (!record.HasEntered()) {
        if (!TrustCustomerCooldownIsDone()) {
            heldBack = true;
            return std::nullopt;
        }
        isNew = true;
    }
    record.SetHasEntered(true);
    return isNew;
}

template <class T, class View>
void CustomerManagerMB::SpawnCharacterCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                                               const Ref<ClientCharacterCustomer>& record,
                                               Ptr<const TrustCharacterData> character, bool isNew,
                                               CardAction cardClicked,
                                               std::vector<Handle<View>> CustomerManagerMB::* shown) {
    const Ptr<const TrustCharacterDataScriptable> asset = AssetOf(character);
    const Handle<CustomerManagerMB> self = this;
    SpawnCustomer<T>(prefab, customerState, record, asset ? AssetReference(asset->m_modelRef) : AssetReference(),
                     character, [self, isNew, cardClicked, shown](Handle<View> loaded) {
                         self->SetupCallbacks(*loaded, cardClicked);
                         self->WalkIn(loaded, isNew);
                         (self.Get()->*shown).push_back(loaded);
                         self->m_customerMBs.push_back(loaded);
                     });
}

bool CustomerManagerMB::IsTutorialTrustOrder(const ActiveTrustOrder& trustOrder) {
    const int tutorial = OrderData::instance ? OrderData::instance->trustOrderTutorialCompleteMissionId : 0;
    return trustOrder.orderFinish == TimeWrapper::MinValue ||
           std::ranges::any_of(Missions().activeRegularMissions(), [&](const Ref<ActiveMission>& mission) {
               return mission->MissionDescriptionId == tutorial;
           });
}

void CustomerManagerMB::AddTrustCustomer(const Ref<ActiveTrustOrder>& trustOrder, bool isNewCustomer) {
    if (!trustOrder || !trustOrder->trustOrderData) {
        return;
    }
    const Ptr<const TrustCharacterData> character = trustOrder->trustOrderData->trustCharacter;
    const Ref<ClientCharacterCustomer> record =
        Records().CreateOrUpdateCharacterCustomer(*character, isNewCustomer, trustOrder->hasEntered);
    if (!m_spawnRequirementCompleted) {
        return;
    }
    const std::optional<bool> isNew = CharacterEnters(*record, m_hasUnspawnedTrustCustomer);
    if (!isNew) {
        return;
    }
    SpawnCharacterCustomer(m_trustCustomerPrefab, trustOrder, record, character, *isNew,
                           &CustomerManagerMB::TrustOrderDisplayClicked, &CustomerManagerMB::m_trustCustomerMBs);
}

void CustomerManagerMB::AddStoryCustomer(const Ref<ActiveStoryChain>& storyChain, bool isNewCustomer) {
    if (!storyChain || !storyChain->storyChain) {
        return;
    }
    const Ptr<const TrustCharacterData> character = storyChain->storyChain->trustCharacter;
    const Ref<ClientCharacterCustomer> record =
        Records().CreateOrUpdateCharacterCustomer(*character, isNewCustomer, storyChain->hasEntered);
    // Only the story customer's own wait ends here: a trust customer held back stays so.
    const std::optional<bool> isNew = CharacterEnters(*record, m_hasUnspawnedStoryCustomer);
    if (!isNew) {
        return;
    }
    if (*isNew) {
        if (const AssetReference cutscene = StoryCutscene(character, true); cutscene.IsValid()) {
            CutsceneManager::PlayCutscene(cutscene);
        }
    }
    SpawnCharacterCustomer(m_storyCustomerPrefab, storyChain, record, character, *isNew,
                           &CustomerManagerMB::StoryOrderDisplayClicked, &CustomerManagerMB::m_storyCustomerMBs);
}

void CustomerManagerMB::SpawnHeldBackStoryCustomer() {
    m_hasUnspawnedStoryCustomer = false;
    const Ref<ActiveStoryChain>& chain = m_customerManager->currentStoryChain;
    const bool shown = std::ranges::any_of(m_storyCustomerMBs, [&](const Handle<StoryCustomerMB>& customer) {
        return customer && customer->CustomerState == chain;
    });
    if (chain && !shown) {
        AddStoryCustomer(chain, false);
    }
}

void CustomerManagerMB::ActivateTrustCustomer() {
    const DateTime now = TimeWrapper::UtcNow();
    if (!CustomerLogic::CanActivateTrustOrder(*m_customerManager, Characters(), Missions(), 0, now, 0)) {
        return;
    }
    SetWaitingForServer(true);
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::ActivateTrustOrder([self = Handle<CustomerManagerMB>(this),
                                                   customerManager](const ActivatedTrustOrderResponse& response) {
        const Ref<ActiveTrustOrder> order =
            CustomerLogic::ActivateTrustOrderClient(response.activeTrustOrder, *customerManager, Characters(), 0,
                                                    response.trustOrderResetTime, response.trustWindow);
        if (!self) {
            return;
        }
        const DateTime now = TimeWrapper::UtcNow();
        s_cooldowns->_nextTrustCustomerTime =
            IsTutorialTrustOrder(*order) ? now
                                         : now.AddSeconds(RandomDelaySeconds(self->m_randomCustomerDelaySecondsMin,
                                                                             self->m_randomCustomerDelaySecondsMax));
        self->AddTrustCustomer(order, true);
        self->m_waitingForServer = false;
    });
}

bool CustomerManagerMB::RemoveOldTrustCustomer(const Handle<TrustCustomerMB>& trustCustomer) {
    if (!trustCustomer || !m_customerManager->currentTrustOrder ||
        !CustomerLogic::TrustCustomerTimedOut(*m_customerManager)) {
        return false;
    }
    if (FinishIsPending(trustCustomer)) {
        return false;
    }
    SetWaitingForServer(true);
    SendTrustFinish(trustCustomer, false);
    return true;
}

bool CustomerManagerMB::FinishIsPending(const Handle<CustomerMB>& customer) const {
    return customer && Contains(m_pendingFinishes, customer);
}

void CustomerManagerMB::SendTrustFinish(const Handle<CustomerMB>& customer, bool rejected) {
    if (FinishIsPending(customer)) {
        return;
    }
    if (customer) {
        m_pendingFinishes.push_back(customer);
    }
    const Ref<CustomerManager> customerManager = m_customerManager;
    const auto answer = [self = Handle<CustomerManagerMB>(this), customer, customerManager,
                         rejected](const BaseResponse& response) {
        if (!self) {
            // The shop was left meanwhile: the save still follows the answer.
            ApplyTrustFinish(*customerManager, rejected);
            return;
        }
        Erase(self->m_pendingFinishes, customer);
        self->m_waitingForServer = false;
        if (rejected) {
            self->ServerRejectTrustOrder(response, customer);
        } else {
            self->ServerFinishTrustOrder(response, customer);
        }
    };
    if (rejected) {
        CustomerValidationWrapper::RejectTrustOrder(answer);
    } else {
        CustomerValidationWrapper::FinishTrustOrder(answer);
    }
}

void CustomerManagerMB::SendStoryFinish(const Handle<CustomerMB>& customer) {
    if (FinishIsPending(customer)) {
        return;
    }
    if (customer) {
        m_pendingFinishes.push_back(customer);
    }
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::FinishStoryChain(
        [self = Handle<CustomerManagerMB>(this), customer, customerManager](const BaseResponse& response) {
            if (!self) {
                ApplyStoryFinish(*customerManager);
                return;
            }
            Erase(self->m_pendingFinishes, customer);
            self->ServerFinishStoryOrder(response, customer);
        });
}

void CustomerManagerMB::ServerFinishTrustOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(customer)) {
        QueueUIAfterTrustCustomer(trust);
    }
    ApplyTrustFinish(*m_customerManager, false);
}

void CustomerManagerMB::ServerRejectTrustOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(customer)) {
        QueueUIAfterTrustCustomer(trust);
    }
    ApplyTrustFinish(*m_customerManager, true);
}

void CustomerManagerMB::ServerFinishStoryOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<StoryCustomerMB> story = As<StoryCustomerMB>(customer)) {
        QueueUIAfterStoryCustomer(story);
    }
    ApplyStoryFinish(*m_customerManager);
}

void CustomerManagerMB::QueueUIAfterTrustCustomer(const Handle<TrustCustomerMB>& customer) {
    const Ref<ActiveTrustOrder>& shown = customer->GetTrustOrderDisplay()->TrustOrder();
    const int completed = shown ? CompletedCount(shown->subOrders) : 0;
    const int total = shown ? static_cast<int>(shown->subOrders.size()) : 0;
    const bool wasSelected = customer == SelectedCustomer();
    customer->MarkAsFinished(completed < total);
    Erase(m_customerMBs, Handle<CustomerMB>(customer));
    Erase(m_trustCustomerMBs, customer);
    CustomerWalkOut(customer);
    if (wasSelected) {
        SelectCustomer(nullptr, true);
    }
    const Ref<ActiveTrustOrder>& current = m_customerManager->currentTrustOrder;
    const Ptr<const TrustCharacterData> character =
        current && current->trustOrderData ? current->trustOrderData->trustCharacter : customer->CharacterData;
    if (const Ptr<const TrustCharacterDataScriptable> asset = AssetOf(character)) {
        const std::vector<AssetReference>& responses = completed >= 3   ? asset->m_orderResponseCompletes
                                                       : completed >= 1 ? asset->m_orderResponseNeutrals
                                                                        : asset->m_orderResponseFails;
        if (!responses.empty()) {
            CutsceneManager::PlayCutscene(responses[EngineMath::Random(static_cast<int>(responses.size()))]);
        }
    }
    const std::vector<int>& chain = OrderData::instance->trustOrderTokenChain;
    const int tokens = completed < static_cast<int>(chain.size()) ? chain[completed] : 0;
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (tokens > 0 && unlocked) {
        const int progress = unlocked->trustProgress;
        WindowManager::QueueWindow<TrustTokenReceivedWindow>(
            [unlocked, progress, tokens](TrustTokenReceivedWindow& window) {
                window.Setup(unlocked, progress, tokens);
            },
            {.priority = QueueInfo::GetPriority<TrustTokenReceivedWindow>()});
    }
}

void CustomerManagerMB::QueueUIAfterStoryCustomer(const Handle<StoryCustomerMB>& customer) {
    const Ref<ActiveStoryChain>& shown = customer->GetStoryChainDisplay()->StoryChain();
    const int completed = shown ? CompletedCount(shown->subOrders) : 0;
    const int total = shown ? static_cast<int>(shown->subOrders.size()) : 0;
    const bool wasSelected = customer == SelectedCustomer();
    customer->MarkAsFinished(completed < total);
    Erase(m_customerMBs, Handle<CustomerMB>(customer));
    Erase(m_storyCustomerMBs, customer);
    CustomerWalkOut(customer);
    if (wasSelected) {
        SelectCustomer(nullptr, true);
    }
    if (completed == total && shown && shown->storyChain) {
        if (const AssetReference cutscene = StoryCutscene(shown->storyChain->trustCharacter, false);
            cutscene.IsValid()) {
            CutsceneManager::PlayCutscene(cutscene);
        }
    }
}

void CustomerManagerMB::RemoveOldStoryCustomer() {
    for (const Handle<StoryCustomerMB>& customer : std::vector<Handle<StoryCustomerMB>>(m_storyCustomerMBs)) {
        if (!customer || customer->CustomerState == m_customerManager->currentStoryChain) {
            continue;
        }
        if (customer->ClientCustomer) {
            customer->ClientCustomer->Reset();
        }
        QueueUIAfterStoryCustomer(customer);
    }
}

void CustomerManagerMB::NewStoryChain(Ptr<const TrustCharacterData> character) {
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (!unlocked || !CustomerLogic::CanStartStoryChain(*unlocked, Characters())) {
        TooltipManager::MenuMessage("Could not start Story Chain!", std::nullopt, StoryTooltipSeconds, true);
        return;
    }
    const int characterId = character->Id;
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::ActivateStoryChain(
        characterId, [self = Handle<CustomerManagerMB>(this), customerManager, characterId](const BaseResponse&) {
            CustomerLogic::StartStoryChain(characterId, *customerManager, Characters(), Missions(),
                                           ClaimMissionRewardParameters(SaveManager::SaveInstance()));
            if (!self) {
                return;
            }
            self->RemoveOldStoryCustomer();
            self->AddStoryCustomer(customerManager->currentStoryChain, true);
        });
    WindowManager::HideMultipleWindows({"TrustCharacterListMenu", "CharacterMenu"});
}

} // namespace Velmor
