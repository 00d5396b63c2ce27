#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class ActiveTrustOrder;
class CustomerManager;
class Image;
class Label;
class MissionDescriptionScriptable;

/// Reminds the player of the running trust order: whose it is and how long they will wait. Once a second it also asks
/// the server for a new order when one may come, and ends an order that ran out with nothing delivered.
class TrustOrderReminderButton final : public Component {
public:
    static void Describe(Type<TrustOrderReminderButton>& type);

    static bool IsTutorialTrustOrder(const ActiveTrustOrder& trustOrder);

    void OpenTrustReminderPopup();

    bool WaitingForServer() const { return m_waitingForServer; }
    void SetWaitingForServer(bool waiting);
    void Tick();

    Ptr<const MissionDescriptionScriptable> m_blockingMission;

private:
    void OnWake() override;
    void OnDestroy() override;

    void DisplayTrustOrder(const ActiveTrustOrder& order);
    void TryToActivateTrustOrder();
    void RemoveCurrentTrustOrder();
    void CountDown();
    void ShowContainer(bool shown) const;

    Handle<Image> m_characterImg;
    Handle<Label> m_timerText;
    Ref<CustomerManager> m_customerManager;
    bool m_waitingForServer = false;
    int m_serverTimeoutTicks = 10;
    /// Counts the requests, so that the answer to one that was given up and sent again is applied only once.
    int m_request = 0;
};

} // namespace Velmor
