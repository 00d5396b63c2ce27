/*
 * Each timer tick looks at the customer manager's current trust order and takes one of three ways:
 * ask the server for a new order, ask it to end one that ran out undelivered, or show the portrait
 * and the time left. The local state changes when the server's answer arrives, through
 * CustomerLogic. Both requests share one waiting flag, one countdown and one request number, so a
 * second is not sent while the first is still waited for. An answer has to carry the latest number
 * and fit the order held at that moment, or it is dropped.
 */
#include "client/characters/trust/TrustOrderReminderButton.h"

#include "client/characters/trust/TrustOrderReminderPopup.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/protocol/responses/CustomerResponses.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr int ServerTimeoutTicks = 10;

const UnlockedTrustCharacters& Characters() {
    return TrustCharacterSaveData::Instance().unlockedTrustCharacters;
}

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

} // namespace

void TrustOrderReminderButton::Describe(Type<TrustOrderReminderButton>& type) {
    using Reminder = TrustOrderReminderButton;
    type.Base<Component>()
        .Field("m_characterImg", &Reminder::m_characterImg)
        .Field("m_timerText", &Reminder::m_timerText)
        .OptionalField("m_blockingMission", &Reminder::m_blockingMission)
        .Operation("OpenTrustReminderPopup", &Reminder::OpenTrustReminderPopup);
}

void TrustOrderReminderButton::OnWake() {
    // The subscription lasts until OnDestroy rather than until the container is hidden, because
    // Tick is also what shows the container again. The manager is fetched before the first Tick,
    // which dereferences it.
    Timer::OnTimerTick->Add(this, &TrustOrderReminderButton::Tick);
    m_customerManager = CustomerSaveData::Instance().customerManager;
    Tick();
}

void TrustOrderReminderButton::OnDestroy() {
    Timer::OnTimerTick->RemoveAll(this);
    ContentLoader::ReleaseSprite(m_characterImg);
}

void TrustOrderReminderButton::OpenTrustReminderPopup() {
    WindowManager::Show<TrustOrderReminderPopup>();
}

// True for an order with the minimum time as its finish, or for whatever order is running while
// the tutorial mission is active. Tick does not end such an order when its time is past, and
// DisplayTrustOrder leaves its timer blank instead of announcing a time-out.
bool TrustOrderReminderButton::IsTutorialTrustOrder(const ActiveTrustOrder& trustOrder) {
    const int tutorial = OrderData::instance->trustOrderTutorialCompleteMissionId;
    return trustOrder.orderFinish == TimeWrapper::MinValue ||
           Any(Missions().activeRegularMissions(),
               [&](const Ref<ActiveMission>& mission) { return mission->Description()->Id == tutorial; });
}

// Each new wait starts the countdown afresh; ending a wait leaves the counter as it is, since it
// is read only while waiting.
void TrustOrderReminderButton::SetWaitingForServer(bool waiting) {
    m_waitingForServer = waiting;
    if (waiting) {
        m_serverTimeoutTicks = ServerTimeoutTicks;
    }
}

// Switches the parent object, so whatever else hangs under it appears and disappears with the
// button. Without a parent nothing happens.
void TrustOrderReminderButton::ShowContainer(bool shown) const {
    if (const Ptr<Transform> parent = GetTransform()->Parent()) {
        parent->Owner()->SetActive(shown);
    }
}

void TrustOrderReminderButton::Tick() {
    const Ref<ActiveTrustOrder> order = m_customerManager->currentTrustOrder;
    if (!order) {
        ContentLoader::ReleaseSprite(m_characterImg);
        // DisplayTrustOrder loads a portrait only into an empty image. Were the sprite left here,
        // the next order would appear with the previous character's face.
        m_characterImg->SetSprite(nullptr);
        ShowContainer(false);
        TryToActivateTrustOrder();
    } else if (order->orderFinish < TimeWrapper::UtcNow() &&
               !Any(order->subOrders, &ActiveSubTrustOrder::orderComplete) && !IsTutorialTrustOrder(*order)) {
        // One delivered sub-order is enough to keep an order past its time: it then falls to the
        // branch below and stays visible with the time-out text.
        RemoveCurrentTrustOrder();
        ShowContainer(false);
    } else {
        DisplayTrustOrder(*order);
        ShowContainer(true);
    }
}

void TrustOrderReminderButton::DisplayTrustOrder(const ActiveTrustOrder& order) {
    const DateTime now = TimeWrapper::UtcNow();
    if (order.orderFinish > now) {
        m_timerText->SetText(TimeSpanExtensions::GetDisplayString(order.orderFinish - now));
    } else {
        m_timerText->SetText(IsTutorialTrustOrder(order) ? "" : GeneralLocalizations::TimeOut());
    }
    // This runs on every tick, so the portrait is loaded once and then kept until Tick clears it
    // for want of an order.
    if (!m_characterImg->GetSprite()) {
        const Ptr<const TrustCharacterData> character = order.trustOrderData->trustCharacter;
        ContentLoader::SetSprite(TrustCharacterDataScriptable::Of(character)->m_portraitRef, m_characterImg);
    }
}

// The checks run from the blocking mission through the pending request to the game rules, and the
// first that fails ends the attempt until the next tick. Without a blocking mission assigned, the
// first check is skipped.
void TrustOrderReminderButton::TryToActivateTrustOrder() {
    if (m_blockingMission && !Missions().IsMissionCompleted(m_blockingMission->m_baseData)) {
        return;
    }
    if (m_waitingForServer) {
        CountDown();
        return;
    }
    if (!CustomerLogic::CanActivateTrustOrder(*m_customerManager, Characters(), Missions(), 0, TimeWrapper::UtcNow(),
                                              0)) {
        return;
    }
    SetWaitingForServer(true);
    // If request 4 is given up and 5 is sent, a late answer to 4 finds 5 here and is dropped.
    // Giving up does not change the number, so an answer to 4 that comes before 5 is sent still
    // counts.
    const int request = ++m_request;
    CustomerValidationWrapper::ActivateTrustOrder(
        [self = Handle(this), request](const ActivatedTrustOrderResponse& answer) {
            // An answer to a request that was given up, or that finds an order already there, no longer applies.
            if (!self || request != self->m_request || self->m_customerManager->currentTrustOrder) {
                return;
            }
            const Ref<ActiveTrustOrder> order =
                CustomerLogic::ActivateTrustOrderClient(answer.activeTrustOrder, *self->m_customerManager, Characters(),
                                                        0, answer.trustOrderResetTime, answer.trustWindow);
            // The order's character also needs a customer in the client's save, which is created
            // or updated from the same answer.
            const Ref<ClientCharacterCustomer> customer =
                ClientCustomerSaveData::Instance().CreateOrUpdateCharacterCustomer(
                    *order->trustOrderData->trustCharacter, true, true);
            customer->SetHasEntered(true);
            self->DisplayTrustOrder(*order);
            self->SetWaitingForServer(false);
        });
}

// Tick calls this again each second while the expired order is still there, so the waiting flag is
// what keeps one order from being finished by several requests.
void TrustOrderReminderButton::RemoveCurrentTrustOrder() {
    if (m_waitingForServer) {
        CountDown();
        return;
    }
    SetWaitingForServer(true);
    const int request = ++m_request;
    // The order is remembered because the answer comes later: if another order, or none, is
    // current by then, finishing it would hit the wrong one.
    const Ref<ActiveTrustOrder> sent = m_customerManager->currentTrustOrder;
    CustomerValidationWrapper::FinishTrustOrder([self = Handle(this), request, sent](const BaseResponse&) {
        if (!self || request != self->m_request || self->m_customerManager->currentTrustOrder != sent) {
            return;
        }
        PlayerSave& save = SaveManager::SaveInstance();
        CustomerLogic::FinishTrustOrder(*self->m_customerManager, *ResourceSaveData::Instance().inventory, Characters(),
                                        *save.playerData, Missions(), ClaimMissionRewardParameters(save),
                                        LevelUpRewardParameters(save));
        self->SetWaitingForServer(false);
    });
}

// Ends a wait that got no answer. The test reads the counter before lowering it, so from 10 the
// first ten calls count down to 0 and the eleventh clears the flag; the tick after that may send a
// new request.
void TrustOrderReminderButton::CountDown() {
    if (m_serverTimeoutTicks-- <= 0) {
        m_waitingForServer = false;
    }
}

} // namespace Velmor
