#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/ui/pointer/OnMouseBehaviour.h"
#include "engine/data/board/grid/Point.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Camera;
class CharacterModelController;
class ClientCustomer;
class Collider;
class NavAgent;
class NavObstacle;
class OrderDisplay;
class TrustCharacterData;
class UiRect;

/// A customer on the shop floor: its model, its walk over the floor, the card above its head and the taps on it. The
/// director makes and drives them; a customer that has gone wrong takes itself away.
class CustomerMB : public OnMouseBehaviour {
public:
    static void Describe(Type<CustomerMB>& type);

    using ClickAction = std::function<void(Handle<CustomerMB>)>;
    using ArrowButtonAction = std::function<void(int)>;
    using DisplayClickAction = std::function<void(Handle<OrderDisplay>)>;
    using LoadedAction = std::function<void(Handle<CharacterModelController>)>;

    using ThinkingChange = Event<>;

    /// Raised by every change of any customer's thinking.
    static inline PerRun<ThinkingChange> OnThinkingChanged;

    /// The state of the engine that the customer shows.
    virtual Ref<Object> GetCustomerState() const = 0;
    virtual void UpdateOrder() = 0;
    virtual void MarkSelected(bool selected, bool otherCustomerSelected) = 0;
    virtual void MarkAsFinished(bool rejected) = 0;
    virtual bool CustomerStateIsValid() const = 0;
    virtual void SetOrderDisplayActive(bool active) = 0;
    /// The card over the head; the face is the part of it that must stay readable.
    virtual Handle<Transform> Card() const = 0;
    virtual Handle<UiRect> CardFace() const = 0;

    bool CardShows() const;
    /// Raises the card that many units of the world above where it rests, and moves it aside by that much of the world.
    void LiftCard(float lift, Vector3 aside = Vector3(0));
    float CardLift() const { return m_cardLift; }
    Vector3 CardAside() const { return m_cardAside; }
    /// Shows the card at that share of its own size.
    void SizeCard(float share);
    /// How far aside the card goes to be clear of the interface, as the card stack last found.
    Vector3 m_cardClearing{0};
    /// Whether the card has risen since it last came into sight.
    bool CardLifted() const { return m_cardLifted; }
    /// Puts a hidden card back where it rests, so that it comes back into sight there.
    void ForgetCardLift();

    /// None without a record.
    std::optional<Point> TilePoint() const;
    void SetTilePoint(std::optional<Point> point);

    /// Loads the model under the model parent. `loaded` hears none when nothing could be made.
    void SetCharacter(AssetReference reference, Ptr<const TrustCharacterData> character, LoadedAction loaded);

    /// Walks from `start` along the points, or puts it on the last one at once.
    void Move(Vector3 start, std::vector<Vector3> points, std::function<void()> completeAction,
              bool forceInstantMovement = false, float startDelay = 0);
    /// A walk under way ends on the goal at its next step, and runs its own completion rather than this one.
    void MoveInstant(Vector3 goal, std::function<void()> completeAction);
    /// A walk under way ends on the waypoint it is heading for.
    void MoveInstantToCurrentTarget();

    void SetVisibility(bool visible);
    /// At once while the customer can be seen, or else when it is shown again: a model is dressed only once it wakes.
    void WhenShown(std::function<void()> action);
    void SetCollidersEnabled(bool enabled);
    /// Starts a thinking time, after which the next order shows.
    void SetThinking();
    bool IsThinking() const { return m_isThinking; }
    /// The tap, also for taps that the panel passes on.
    void ClickActionCallback();
    /// Destroys the object once, half a second later.
    void DestroyCustomer();

    bool HasBeenSetup() const { return m_hasBeenSetup; }
    const Handle<NavAgent>& NavMeshAgent() const { return m_navMeshAgent; }

    /// None for the tutorial's customer.
    Ref<Velmor::ClientCustomer> ClientCustomer;
    /// A walk is wanted; clearing it interrupts the walk.
    bool ShouldBeWalking = false;
    /// The walk is moving the customer.
    bool IsWalking = false;
    /// Done, and leaving.
    bool IsFinished = false;
    /// False while another customer is selected.
    bool CanShowDisplay = true;
    /// One of its panel's actions is about to be sent.
    bool WaitingToCallServer = false;
    Handle<CharacterModelController> ModelController;
    /// Of a named customer; none for ordinary ones.
    Ptr<const TrustCharacterData> CharacterData;
    AssetReference CharacterModelRef;
    bool MarkedForDestruction = false;

protected:
    static constexpr float WaypointTimeoutSeconds = 10;
    static constexpr float PathWaitSeconds = 5;

    void SetIsThinking(bool thinking);
    /// In the order that the director wires a customer.
    void SetupCallbacksFor(ClickAction clickedAction, const ArrowButtonAction& arrowButtonAction,
                           const DisplayClickAction& displayClickAction, const Handle<Camera>& camera);
    virtual void SetupDisplay(const ArrowButtonAction& arrowButtonAction, const DisplayClickAction& displayClickAction,
                              const Handle<Camera>& camera) = 0;
    /// The card may be shown: standing, not thinking, not finished, and no other customer selected.
    bool Standing() const;

    void MouseUp() override;
    void Update() override;
    void OnDestroy() override;

    Handle<Transform> m_modelControllerParent;
    float m_targetDist = 0.2f;
    Handle<NavAgent> m_navMeshAgent;
    Handle<NavObstacle> m_navMeshObstacle;
    Handle<SceneObject> m_objectHolder;
    std::vector<Handle<Collider>> m_colliders;
    float m_thinkingDelaySecondsMin = 0;
    float m_thinkingDelaySecondsMax = 0;
    float m_faultyCustomerTimeout = 7.5f;

    ClickAction m_clickedAction;
    bool m_hasBeenSetup = false;
    bool m_isThinking = false;
    float m_thinkingDelayTimer = 0;
    std::optional<Vector3> m_overrideWalkTarget;
    float m_faultyCustomerTimeoutTimer = 0;

private:
    Routine Walk(Vector3 start, std::vector<Vector3> points, std::function<void()> completeAction, float startDelay);
    void StartWalking();
    /// Puts an interrupted walker on the waypoint it was heading for, unless it was told another place.
    void StopWalking(std::optional<Vector3> interruptedOnWayTo);
    void PlaceAt(Vector3 point);
    void SetNavigation(bool walking);

    /// The model instance, released when the customer goes.
    Handle<SceneObject> m_modelInstance;
    /// Only the latest load counts.
    int m_load = 0;
    std::function<void()> m_whenShown;
    std::optional<Vector3> m_cardRest;
    float m_cardLift = 0;
    Vector3 m_cardAside{0};
    std::optional<Vector3> m_cardScale;
    bool m_cardLifted = false;
};

/// A customer bound to one kind of state of the engine: `BaseCustomer`, `ActiveTrustOrder` or `ActiveStoryChain`.
template <class T>
class CustomerMBOf : public CustomerMB {
public:
    void SetCustomer(Ref<T> customerState, Ref<Velmor::ClientCustomer> clientCustomer) {
        CustomerState = std::move(customerState);
        ClientCustomer = std::move(clientCustomer);
    }
    void SetupCallbacks(ClickAction clickedAction, const ArrowButtonAction& arrowButtonAction,
                        const DisplayClickAction& displayClickAction, const Handle<Camera>& camera) {
        SetupCallbacksFor(std::move(clickedAction), arrowButtonAction, displayClickAction, camera);
    }
    Ref<Object> GetCustomerState() const override { return CustomerState; }

    Ref<T> CustomerState;
};

} // namespace Velmor
