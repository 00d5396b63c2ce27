#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class Label;

/// A number on the interface that counts from its old value to the new one. A subclass that overrides OnEnable or
/// OnDisable calls the base's.
class AmountDisplay : public Component {
public:
    static void Describe(Type<AmountDisplay>& type);

    /// During a count the old amount is ignored, and the count goes on from what is shown.
    void CountChange(int oldAmount, int newAmount);
    /// Shows it at once, and ends a count.
    void SetAmount(int amount);
    /// Ends a count at its goal.
    void ManuallyUpdateCurrentAmount();
    void SetNotificationIcon();

    void SetNotification(bool hasNotification) {
        m_hasNotification = hasNotification;
        SetNotificationIcon();
    }
    int CurrentAmount() const { return m_currentAmount; }
    bool IsCounting() const { return m_isCounting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetText(int amount) = 0;

    Handle<Label> m_amountText;
    Handle<Image> m_notificationIcon;
    bool m_hasNotification = false;

private:
    void Show(int amount);
    void Aim(int goal);
    Routine Count();

    float m_countPerSecond = 500;
    float m_minimumCountSeconds = 1;
    float m_maximumCountSeconds = 5;

    int m_currentAmount = -1;
    int m_startAmount = -1;
    int m_goalAmount = -1;
    bool m_isCounting = false;
    float m_timer = 0;
    float m_countTime = 0;
    RoutineHandle m_countRoutine;
};

} // namespace Velmor
