#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/shop/customers/CustomerActionOutcome.h"
#include "client/shop/customers/CustomerMB.h"
#include "client/shop/customers/OrderCardStack.h"
#include "core/time/DateTime.h"
#include "engine/data/board/grid/Point.h"
#include "platform/scene/Component.h"

namespace Velmor {

class ActiveStoryChain;
class ActiveTrustOrder;
class BaseCustomer;
class BaseCustomerMB;
struct BaseResponse;
class ClientCharacterCustomer;
class CustomerCanvas;
class CustomerManager;
class CustomerMBSearchFilter;
class MissionDescription;
class MissionDescriptionScriptable;
class ShopGridManagerMB;
class ShopGridTile;
class ShopPlayerAvatarMB;
class StoryCustomerMB;
class TrustCustomerMB;

/// The way of customers between the street and the shop's door.
struct CustomerPoints {
    static void Describe(Type<CustomerPoints>& type);

    /// On the street, where customers appear and disappear.
    Handle<Transform> m_mainPoint;
    Handle<Transform> m_roadTurn;
    Handle<Transform> m_shopDoor;
};

/// Keeps the customers on the shop floor in step with the player's customers: asks the server for new ones when they
/// are due, walks them in one at a time to free tiles before the counter and out again when they are done, and selects
/// the one the player serves.
class CustomerManagerMB final : public Component {
public:
    static void Describe(Type<CustomerManagerMB>& type);

    void Setup(Handle<ShopGridManagerMB> shopGridManager);
    /// Whether a request of the director's is still unanswered.
    bool WaitingForServer() const { return m_waitingForServer; }
    /// Setting it also starts the countdown after which the director stops waiting.
    void SetWaitingForServer(bool waiting);
    /// Creates the objects of the customers that have none yet.
    void SpawnActiveBaseCustomers();

    void QueueCustomers();
    void AddBaseCustomer(const Ref<BaseCustomer>& baseCustomer, const Ref<ClientCustomer>& record);
    void AfterCustomerWalkedIn(const Handle<CustomerMB>& customer);
    void CustomerWalkOut(const Handle<CustomerMB>& customer);
    void RemoveNullCustomers();
    static bool BaseCustomerCooldownIsDone();
    static bool TrustCustomerCooldownIsDone();

    // Tiles at the counter, and the player behind it.
    static Point GetTranslated(Point point, int orientation);
    bool IsPointFreeOnGrid(Point point, Handle<ShopGridTile>& tile) const;
    bool IsPointFreeForCustomer(Point point, const Handle<CustomerMB>& customer, Handle<ShopGridTile>& tile) const;
    std::vector<Handle<ShopGridTile>> CheckForAllFreeTilesInRadius(int shopCounterOrientation, Point startPoint,
                                                                   int yModifier, int xDiameter, int yCheckDistance,
                                                                   bool isPlayerAvatar) const;
    std::pair<Handle<ShopGridTile>, Point> CheckForFreeTileRadius(int shopCounterOrientation, Point startPoint,
                                                                  int yModifier, int xDiameter, int yCheckDistance,
                                                                  bool isPlayerAvatar) const;
    /// No tile when the whole floor is covered; the customer then stands at the door.
    std::pair<Point, Handle<ShopGridTile>> GetFreeTileAtShopCounter() const;
    std::pair<Point, Handle<ShopGridTile>> GetFreeTileForNamedCharacterAtShopCounter() const;
    /// None when the floor has no tile left to stand on.
    Handle<ShopGridTile> GetCustomerPoint(const Handle<CustomerMB>& customer);
    void UpdatePlayerAvatarPosition();
    void ShopGridManager_OnEditingChanged(bool isEditing);

    // Selection.
    void CustomerClicked(Handle<CustomerMB> customer);
    void SelectCustomer(Handle<CustomerMB> selectedCustomer, bool moveCamera);
    void SelectClosestCustomer(const Handle<CustomerMB>& previousCustomer, std::optional<Vector3> position);
    void CustomerAction(CustomerActionOutcome outcome, Handle<CustomerMB> targetedCustomer);
    void OrderDisplayArrowClicked(int change);
    void TrustOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay);
    void StoryOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay);
    /// Closes the panel of the shop's director, if the shop is open and shows one.
    static void HideCustomerCanvas(bool moveCamera);
    int GetSelectableCustomerCount() const;
    void CustomerMB_OnThinkingChanged();
    bool CanGetCustomer(int index, std::string_view query) const;
    Handle<CustomerMB> GetCustomer(int index, std::string_view query) const;

    // Trust and story customers.
    void AddTrustCustomer(const Ref<ActiveTrustOrder>& trustOrder, bool isNewCustomer);
    void AddStoryCustomer(const Ref<ActiveStoryChain>& storyChain, bool isNewCustomer);
    static bool IsTutorialTrustOrder(const ActiveTrustOrder& trustOrder);
    void ActivateTrustCustomer();
    bool RemoveOldTrustCustomer(const Handle<TrustCustomerMB>& trustCustomer);
    void RemoveOldStoryCustomer();
    void NewStoryChain(Ptr<const TrustCharacterData> character);
    void ServerFinishTrustOrder(const BaseResponse& response, const Handle<CustomerMB>& customer);
    void ServerRejectTrustOrder(const BaseResponse& response, const Handle<CustomerMB>& customer);
    void ServerFinishStoryOrder(const BaseResponse& response, const Handle<CustomerMB>& customer);
    void QueueUIAfterTrustCustomer(const Handle<TrustCustomerMB>& customer);
    void QueueUIAfterStoryCustomer(const Handle<StoryCustomerMB>& customer);

    const std::vector<Handle<CustomerMB>>& CustomerMBs() const { return m_customerMBs; }
    const std::vector<Handle<TrustCustomerMB>>& TrustCustomerMBs() const { return m_trustCustomerMBs; }
    const std::vector<Handle<StoryCustomerMB>>& StoryCustomerMBs() const { return m_storyCustomerMBs; }
    const std::vector<Handle<CustomerMB>>& LoadingMBs() const { return m_loadingMBs; }
    const std::vector<Handle<CustomerMB>>& RemovedMBs() const { return m_removedMBs; }
    const Handle<ShopPlayerAvatarMB>& PlayerAvatar() const { return m_playerAvatarInstance; }
    // What a customer that the director does not drive is made of, and the way it walks.
    const Handle<BaseCustomerMB>& CustomerTemplate() const { return m_customerPrefab; }
    const AssetReference& BaseCustomerRef() const { return m_baseCustomerRef; }
    const CustomerPoints& EntryPoints() const { return m_entryPoints; }
    const CustomerPoints& ExitPoints() const { return m_exitPoints; }
    const Handle<Camera>& CustomerCamera() const { return m_camera; }
    const std::vector<Point>& PlayerAvatarPoints() const { return m_playerAvatarPoints; }
    const Handle<CustomerCanvas>& GetCustomerCanvas() const { return m_customerCanvas; }
    bool HasUnspawnedTrustCustomer() const { return m_hasUnspawnedTrustCustomer; }

    /// The cooldowns outlive the scene, for the rest of the run.
    static DateTime NextBaseCustomerTime();
    static DateTime NextTrustCustomerTime();
    static void SetNextTrustCustomerTime(DateTime time);

private:
    void OnDisable() override;
    void OnDestroy() override;
    /// Stacks the cards of customers who stand close together.
    void LateUpdate() override;

    void SetupPanel();
    /// A trust or story visit that the save holds comes back, or is finished if it already ended.
    void ResumeTrustOrder(const Ref<ActiveTrustOrder>& order);
    void ResumeStoryChain(const Ref<ActiveStoryChain>& chain);
    /// The free tile nearest the counter for the shopkeeper when neither tile behind it is free; none if the floor
    /// has none.
    Handle<ShopGridTile> FreeTileNearCounter(Point counter, int orientation, Vector3 counterPosition) const;
    void Timer_OnTimerTick();
    void OnMissionCompleted(Ptr<const MissionDescription> mission);
    template <class T, class View>
    Handle<View> SpawnCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                               const Ref<ClientCustomer>& record, const AssetReference& modelRef,
                               Ptr<const TrustCharacterData> character,
                               std::type_identity_t<std::function<void(Handle<View>)>> onLoaded);
    using CardAction = void (CustomerManagerMB::*)(const Handle<OrderDisplay>&);
    /// Hands the customer's taps and its card's arrows to this director, and its card to `cardClicked` when there is
    /// one, as long as the director lives.
    template <class View>
    void SetupCallbacks(View& customer, CardAction cardClicked);
    /// Whether a trust or story character comes in for the first time; none while that first entrance waits for the
    /// trust cooldown, which `heldBack` then says.
    std::optional<bool> CharacterEnters(ClientCharacterCustomer& record, bool& heldBack);
    /// Brings in a trust or story character in its own model, and once it is loaded walks it in and keeps it in
    /// `shown`.
    template <class T, class View>
    void SpawnCharacterCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                                const Ref<ClientCharacterCustomer>& record, Ptr<const TrustCharacterData> character,
                                bool isNew, CardAction cardClicked,
                                std::vector<Handle<View>> CustomerManagerMB::* shown);
    bool SpawnRequirementCompleted() const;
    int FloorTiles() const;
    bool HasRegularObjectFor(const BaseCustomer& customer) const;
    std::vector<Handle<CustomerMB>> AllCustomerObjects() const;
    bool IsSelectable(const Handle<CustomerMB>& customer) const;
    bool IsSelectableRegular(const Handle<CustomerMB>& customer) const;
    Handle<CustomerMB> SelectedCustomer() const;
    Vector3 PlayerAvatarPosition() const;
    void LookAtPlayerAvatar(const Handle<CustomerMB>& customer) const;
    /// Where a customer stands on its tile, or at the door without one.
    Vector3 StandingPosition(const Handle<ShopGridTile>& tile) const;
    void WalkIn(const Handle<CustomerMB>& customer, bool isNew);
    bool SceneIsChanging() const;
    /// A trust or story finish is out for this customer.
    bool FinishIsPending(const Handle<CustomerMB>& customer) const;
    void SendTrustFinish(const Handle<CustomerMB>& customer, bool rejected);
    void SendStoryFinish(const Handle<CustomerMB>& customer);
    void SpawnHeldBackStoryCustomer();

    Handle<Camera> m_camera;
    Handle<BaseCustomerMB> m_customerPrefab;
    Handle<TrustCustomerMB> m_trustCustomerPrefab;
    Handle<StoryCustomerMB> m_storyCustomerPrefab;
    Vector3 m_cameraCustomerExtraPositionOffset;
    CustomerPoints m_entryPoints;
    CustomerPoints m_exitPoints;
    Handle<CustomerCanvas> m_customerCanvas;
    Handle<CustomerMBSearchFilter> m_customerMBSearchFilter;
    AssetReference m_orderSellSound;
    Ptr<const MissionDescriptionScriptable> m_customerSpawnMissionRequirement;
    float m_randomCustomerDelaySecondsMin = 15;
    float m_randomCustomerDelaySecondsMax = 60;
    AssetReference m_baseCustomerRef;
    Handle<ShopPlayerAvatarMB> m_playerAvatarPrefab;

    Ref<CustomerManager> m_customerManager;
    Handle<ShopGridManagerMB> m_shopGridManager;
    Handle<ShopPlayerAvatarMB> m_playerAvatarInstance;
    std::vector<Point> m_playerAvatarPoints;
    std::vector<Handle<CustomerMB>> m_customerMBs;
    OrderCardStack m_cardStack;
    std::vector<Handle<TrustCustomerMB>> m_trustCustomerMBs;
    std::vector<Handle<StoryCustomerMB>> m_storyCustomerMBs;
    std::vector<Handle<CustomerMB>> m_loadingMBs;
    std::vector<Handle<CustomerMB>> m_removedMBs;
    bool m_hasSpawnedInitialBaseCustomers = false;
    bool m_hasUnspawnedTrustCustomer = false;
    /// A story customer held back by the trust cooldown, brought in once it is over.
    bool m_hasUnspawnedStoryCustomer = false;
    bool m_waitingForServer = false;
    int m_serverTimeoutTicks = 10;
    bool m_spawnRequirementCompleted = false;
    bool m_listensForMissions = false;
    /// The customers whose trust or story finish has been sent and not answered.
    std::vector<Handle<CustomerMB>> m_pendingFinishes;
};

} // namespace Velmor
