/*
 * Runs a customer's life on the shop floor: loading its model, walking it between points, timing
 * its thinking, passing on taps and placing its card. Move starts the Walk routine, which steers
 * the navigation agent one waypoint at a time while ShouldBeWalking holds; clearing that flag from
 * outside ends the walk at its next check. Starting a walk swaps the obstacle for the agent, and
 * stopping swaps them back. Update ends the thinking time and destroys a customer that stands too
 * long finished or without a valid state. Subclasses supply the order and its card.
 */
#include "client/shop/customers/CustomerMB.h"

#include "client/characters/models/CharacterModelController.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

constexpr float ThinkingTooltipSeconds = 2;
constexpr float DestroyDelaySeconds = 0.5f;

float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

/// Counts down while a walker hardly moves from one frame to the next, so that one that is stuck on its way gives up
/// the waypoint it was heading for.
class StallClock {
public:
    StallClock(Vector3 position, float timeoutSeconds)
        : m_position(position), m_before(position), m_timeout(timeoutSeconds), m_left(timeoutSeconds) {}

    void Sample(Vector3 position) {
        m_before = m_position;
        m_position = position;
    }
    // Leaves m_before alone; the next Sample then measures from where the walker was put, not from
    // where it was before.
    void PlacedAt(Vector3 position) { m_position = position; }
    /// After a frame in which a walker at full speed would have covered `fullStep`.
    void Tick(float fullStep) {
        // At a speed of 2, a frame of 0.02 seconds has a full step of 0.04: a move of 0.03 takes
        // 0.02 seconds off the clock, while one of 0.04 or more refills it.
        if (Distance(m_before, m_position) < fullStep) {
            m_left -= FrameTime::Delta();
        } else {
            Restart();
        }
    }
    void Restart() { m_left = m_timeout; }
    Vector3 Position() const { return m_position; }
    bool TimedOut() const { return m_left <= 0; }

private:
    Vector3 m_position;
    Vector3 m_before;
    float m_timeout;
    float m_left;
};

} // namespace

void CustomerMB::Describe(Type<CustomerMB>& type) {
    type.Base<OnMouseBehaviour>()
        .Field("m_modelControllerParent", &CustomerMB::m_modelControllerParent)
        .OptionalField("m_targetDist", &CustomerMB::m_targetDist)
        .Field("m_navMeshAgent", &CustomerMB::m_navMeshAgent)
        .Field("m_navMeshObstacle", &CustomerMB::m_navMeshObstacle)
        .Field("m_objectHolder", &CustomerMB::m_objectHolder)
        .OptionalField("m_colliders", &CustomerMB::m_colliders)
        .OptionalField("m_thinkingDelaySecondsMin", &CustomerMB::m_thinkingDelaySecondsMin)
        .OptionalField("m_thinkingDelaySecondsMax", &CustomerMB::m_thinkingDelaySecondsMax)
        .OptionalField("m_faultyCustomerTimeout", &CustomerMB::m_faultyCustomerTimeout);
}

std::optional<Point> CustomerMB::TilePoint() const {
    return ClientCustomer ? ClientCustomer->m_position : std::nullopt;
}

void CustomerMB::SetTilePoint(std::optional<Point> point) {
    if (ClientCustomer) {
        ClientCustomer->m_position = point;
    }
}

void CustomerMB::SetupCallbacksFor(ClickAction clickedAction, const ArrowButtonAction& arrowButtonAction,
                                   const DisplayClickAction& displayClickAction, const Handle<Camera>& camera) {
    m_clickedAction = std::move(clickedAction);
    m_navMeshObstacle->SetEnabled(false);
    SetupDisplay(arrowButtonAction, displayClickAction, camera);
    UpdateOrder();
    SetOrderDisplayActive(false);
    // Until this is set, Update does not count a missing state against the customer.
    m_hasBeenSetup = true;
}

void CustomerMB::SetCharacter(AssetReference reference, Ptr<const TrustCharacterData> character, LoadedAction loaded) {
    SetOrderDisplayActive(false);
    CharacterData = std::move(character);
    CharacterModelRef = reference;
    // Each call takes a new number for the callback to compare. If a second model is asked for
    // while load 1 is running, m_load is 2 when load 1 finishes, and that model is released
    // instead of shown.
    const int load = ++m_load;
    Assets::InstantiateAsync(std::move(reference), m_modelControllerParent)
        .Then([self = Handle<CustomerMB>(this), load, loaded](const Task<Handle<SceneObject>>& created) {
            if (created.IsFaulted()) {
                Log::Error(Format("CustomerMB | The model cannot be made: {0}", MessageOf(created.Error())));
            }
            // A failed load goes on with a null model, so that `loaded` still runs unless a newer
            // load has taken over.
            const Handle<SceneObject> model = created.IsSucceeded() ? created.Result() : nullptr;
            if (!self || self->m_load != load) {
                // The customer went, or was given another model meanwhile.
                Assets::ReleaseInstance(model);
                return;
            }
            self->m_modelInstance = model;
            self->ModelController = model ? model->Find<CharacterModelController>() : nullptr;
            if (self->ModelController && self->ModelController->m_animator) {
                self->ModelController->m_animator->SetController(self->ModelController->m_realAnimatorController);
            }
            if (loaded) {
                loaded(self->ModelController);
            }
        });
}

void CustomerMB::OnDestroy() {
    if (m_modelInstance) {
        Assets::ReleaseInstance(std::exchange(m_modelInstance, nullptr));
    }
}

void CustomerMB::MouseUp() {
    ClickActionCallback();
}

void CustomerMB::ClickActionCallback() {
    if (IsWalking || IsFinished || StateManager::HasState("ShopGridManagerMB")) {
        return;
    }
    // Unlike the cases above, which ignore the tap, a busy customer answers it with a tooltip for
    // two seconds.
    if (m_isThinking || WaitingToCallServer) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CustomerThinking(), std::nullopt, ThinkingTooltipSeconds,
                                      true);
        return;
    }
    if (m_clickedAction) {
        m_clickedAction(this);
    }
}

void CustomerMB::SetVisibility(bool visible) {
    SetCollidersEnabled(visible);
    m_objectHolder->SetActive(visible);
    if (visible && m_whenShown) {
        // Emptied before the call, so that the action runs once and may itself register another.
        std::exchange(m_whenShown, nullptr)();
    }
}

void CustomerMB::WhenShown(std::function<void()> action) {
    if (m_objectHolder->IsActiveInHierarchy()) {
        action();
    } else {
        // Holds a single action: a second one registered while hidden replaces the first.
        m_whenShown = std::move(action);
    }
}

void CustomerMB::SetCollidersEnabled(bool enabled) {
    for (const Handle<Collider>& collider : m_colliders) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

void CustomerMB::Move(Vector3 start, std::vector<Vector3> points, std::function<void()> completeAction,
                      bool forceInstantMovement, float startDelay) {
    if (forceInstantMovement) {
        MoveInstant(points.empty() ? start : points.back(), std::move(completeAction));
        return;
    }
    // Set before the routine starts, so that the walk can be interrupted even during its start
    // delay.
    ShouldBeWalking = true;
    StartRoutine(Walk(start, std::move(points), std::move(completeAction), startDelay));
}

void CustomerMB::MoveInstant(Vector3 goal, std::function<void()> completeAction) {
    SetNavigation(false);
    // Walk sees the cleared flag at its next check and StopWalking then puts the customer on this
    // goal, so nothing is placed here.
    if (ShouldBeWalking) {
        ShouldBeWalking = false;
        m_overrideWalkTarget = goal;
        return;
    }
    PlaceAt(goal);
    IsWalking = false;
    if (completeAction) {
        completeAction();
    }
}

void CustomerMB::MoveInstantToCurrentTarget() {
    SetNavigation(false);
    ShouldBeWalking = false;
}

Routine CustomerMB::Walk(Vector3 start, std::vector<Vector3> points, std::function<void()> completeAction,
                         float startDelay) {
    SetOrderDisplayActive(false);
    PlaceAt(start);
    if (startDelay > 0) {
        co_await Seconds(startDelay);
    }
    StartWalking();
    size_t next = 0;
    std::optional<Vector3> waypoint;
    // Where an interrupted walk stops: the waypoint it was heading for.
    Vector3 current = start;
    if (!points.empty()) {
        waypoint = points[next++];
        current = *waypoint;
        m_navMeshAgent->SetDestination(*waypoint);
    }
    StallClock stall(GetTransform()->Position(), WaypointTimeoutSeconds);
    bool interrupted = false;
    IsWalking = true;
    while (waypoint) {
        if (!ShouldBeWalking) {
            interrupted = true;
            break;
        }
        stall.Sample(GetTransform()->Position());
        // Arrival is judged by straight-line distance, 0.2 by default, and a stalled walker is
        // treated as arrived. If the agent still has farther to go along its path, it is put on
        // the waypoint, so that the next leg starts from there.
        if (Distance(stall.Position(), *waypoint) <= m_targetDist || stall.TimedOut()) {
            if (m_navMeshAgent->RemainingDistance() > m_targetDist) {
                PlaceAt(*waypoint);
                stall.PlacedAt(*waypoint);
            }
            waypoint.reset();
            if (next < points.size()) {
                waypoint = points[next++];
                current = *waypoint;
                m_navMeshAgent->SetDestination(*waypoint);
                float pathWait = PathWaitSeconds;
                // Allows up to five seconds for the path to the new waypoint, watching for an
                // interruption meanwhile, and walks on regardless when the time is up.
                while (m_navMeshAgent->PathPending() && pathWait > 0 && !interrupted) {
                    co_await NextFrame();
                    pathWait -= FrameTime::Delta();
                    interrupted = !ShouldBeWalking;
                }
                if (interrupted) {
                    break;
                }
            }
            // Gives the next waypoint its own ten seconds, not shortened by the wait for its path.
            stall.Restart();
        }
        co_await NextFrame();
        stall.Tick(m_navMeshAgent->Speed() * FrameTime::Delta());
    }
    // Only an interrupted walk passes on its waypoint, to be placed there. The completion runs in
    // both cases, after the walking flags are cleared, so it can start another Move.
    StopWalking(interrupted ? std::optional(current) : std::nullopt);
    if (completeAction) {
        completeAction();
    }
}

void CustomerMB::StartWalking() {
    if (ModelController) {
        // A rig without a neck has nothing to release.
        if (ModelController->m_neckJoint) {
            ModelController->SetNeckLookAt(nullptr);
        }
        ModelController->SetWalking(true);
    }
    SetNavigation(true);
}

void CustomerMB::StopWalking(std::optional<Vector3> interruptedOnWayTo) {
    SetNavigation(false);
    if (interruptedOnWayTo) {
        PlaceAt(m_overrideWalkTarget.value_or(*interruptedOnWayTo));
        m_overrideWalkTarget.reset();
    }
    ShouldBeWalking = false;
    IsWalking = false;
    if (ModelController) {
        ModelController->SetWalking(false);
    }
}

void CustomerMB::PlaceAt(Vector3 point) {
    if (m_navMeshAgent->IsActiveAndEnabled()) {
        m_navMeshAgent->Warp(point);
    } else {
        GetTransform()->SetPosition(point);
    }
}

void CustomerMB::SetNavigation(bool walking) {
    // The obstacle first goes, so that the agent does not find itself cut out of the floor.
    if (walking) {
        m_navMeshObstacle->SetEnabled(false);
        m_navMeshAgent->SetEnabled(true);
    } else {
        // The agent goes off before the obstacle comes on, so that this switch does not leave both
        // enabled at once.
        m_navMeshAgent->SetEnabled(false);
        m_navMeshObstacle->SetEnabled(true);
    }
}

void CustomerMB::SetThinking() {
    m_thinkingDelayTimer = EngineMath::Random(m_thinkingDelaySecondsMin, m_thinkingDelaySecondsMax);
    if (m_thinkingDelayTimer > 0) {
        // The state changes before the display call, because that call reads it: a thinking
        // customer's card is refused.
        SetIsThinking(true);
        SetOrderDisplayActive(false);
    } else {
        SetIsThinking(false);
        SetOrderDisplayActive(true);
    }
}

void CustomerMB::SetIsThinking(bool thinking) {
    if (thinking != m_isThinking) {
        OnThinkingChanged->Raise();
        m_isThinking = thinking;
    }
}

bool CustomerMB::Standing() const {
    return !IsWalking && !m_isThinking && !IsFinished && CanShowDisplay;
}

void CustomerMB::Update() {
    if (m_isThinking) {
        // Tested before subtracting, so thinking ends on the first update that finds the timer
        // below zero. The order is refreshed before the card is shown, so that it does not come up
        // with the previous one.
        if (m_thinkingDelayTimer < 0) {
            SetIsThinking(false);
            UpdateOrder();
            SetOrderDisplayActive(true);
        } else {
            m_thinkingDelayTimer -= FrameTime::Delta();
        }
    }
    // Counts unbroken time only: 7 seconds without a valid state and then one good frame start
    // again from 0, while more than the default 7.5 in a row destroys the customer.
    if (m_hasBeenSetup && !IsWalking && (IsFinished || !CustomerStateIsValid())) {
        m_faultyCustomerTimeoutTimer += FrameTime::Delta();
        if (m_faultyCustomerTimeoutTimer > m_faultyCustomerTimeout) {
            DestroyCustomer();
        }
    } else {
        m_faultyCustomerTimeoutTimer = 0;
    }
}

void CustomerMB::DestroyCustomer() {
    // Update keeps calling this while the delayed destruction is pending, so repeats must do
    // nothing.
    if (MarkedForDestruction) {
        return;
    }
    MarkedForDestruction = true;
    Owner()->Destroy(DestroyDelaySeconds);
}

bool CustomerMB::CardShows() const {
    const Handle<Transform> card = Card();
    return card && card->Owner()->IsActiveInHierarchy() && CardFace();
}

void CustomerMB::LiftCard(float lift, Vector3 aside) {
    const Handle<Transform> card = Card();
    // The rest position is recorded on the first lift and later ones are measured from it, so
    // lifts do not add up: 0.5 followed by 0.8 ends 0.8 above rest. Height is applied to the local
    // position, then `aside` to the world position.
    if (!m_cardRest) {
        m_cardRest = card->LocalPosition();
    }
    card->SetLocalPosition(*m_cardRest + Vector3(0, lift, 0));
    if (aside != Vector3(0)) {
        card->SetPosition(card->Position() + aside);
    }
    m_cardLift = lift;
    m_cardAside = aside;
    m_cardLifted = true;
}

void CustomerMB::SizeCard(float share) {
    const Handle<Transform> card = Card();
    // The card's first scale is kept as the base, so shares do not compound: asking for half twice
    // still gives half.
    if (!m_cardScale) {
        m_cardScale = card->LocalScale();
    }
    if (card->LocalScale() != *m_cardScale * share) {
        card->SetLocalScale(*m_cardScale * share);
    }
}

void CustomerMB::ForgetCardLift() {
    if (m_cardLifted) {
        // LiftCard sets m_cardLifted itself, so the flag has to be cleared after this call.
        LiftCard(0);
        m_cardLifted = false;
    }
    m_cardClearing = Vector3(0);
}

} // namespace Velmor
