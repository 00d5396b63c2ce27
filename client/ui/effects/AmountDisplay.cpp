/*
 * Shows a number that runs from one value to another, over a time that depends on the distance.
 * CountChange starts Count or redirects the one in progress: Aim sets the goal, the total time and
 * how much of it is used up, and Count shows the matching share of the way each frame. Counts end
 * through SetAmount, so the exact goal is what stays.
 */
#include "client/ui/effects/AmountDisplay.h"

#include "client/frame/state/StateManager.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr int LargestSaneAmount = 100'000'000;

double Distance(int from, int to) {
    // Doubles, because two ints can lie further apart than an int can hold.
    return std::abs(static_cast<double>(to) - from);
}

} // namespace

void AmountDisplay::Describe(Type<AmountDisplay>& type) {
    type.Base<Component>()
        .OptionalField("m_amountText", &AmountDisplay::m_amountText)
        .Field("m_countPerSecond", &AmountDisplay::m_countPerSecond)
        .Field("m_minimumCountSeconds", &AmountDisplay::m_minimumCountSeconds)
        .Field("m_maximumCountSeconds", &AmountDisplay::m_maximumCountSeconds)
        .OptionalField("m_notificationIcon", &AmountDisplay::m_notificationIcon);
}

void AmountDisplay::CountChange(int oldAmount, int newAmount) {
    if (!m_countRoutine) {
        ManuallyUpdateCurrentAmount();
    }
    // A step of 1 has no number in between, so a new count needs a difference of at least 2.
    const bool isWorthCounting = m_isCounting ? newAmount != m_currentAmount : Distance(oldAmount, newAmount) >= 2;
    if (!Owner()->IsActiveInHierarchy() || !isWorthCounting) {
        return SetAmount(newAmount);
    }
    if (m_isCounting) {
        const bool liesAhead = (newAmount > m_currentAmount) == (m_goalAmount > m_startAmount);
        if (!liesAhead) {
            // Turning back starts afresh from the shown number, which puts the timer at 0.
            m_startAmount = m_currentAmount;
        }
        Aim(newAmount);
    } else {
        m_startAmount = m_currentAmount = oldAmount;
        Aim(newAmount);
        m_isCounting = true;
        m_countRoutine = StartRoutine(Count());
    }
}

void AmountDisplay::SetAmount(int amount) {
    m_isCounting = false;
    m_countRoutine.Stop();
    Show(amount);
}

void AmountDisplay::ManuallyUpdateCurrentAmount() {
    if (m_isCounting) {
        SetAmount(m_goalAmount);
    }
}

void AmountDisplay::SetNotificationIcon() {
    if (m_notificationIcon) {
        m_notificationIcon->Owner()->SetActive(m_hasNotification);
    }
}

void AmountDisplay::OnEnable() {
    SetNotificationIcon();
    StateManager::OnStateChanged->Add(this, &AmountDisplay::SetNotificationIcon);
}

void AmountDisplay::OnDisable() {
    StateManager::OnStateChanged->Remove(this, &AmountDisplay::SetNotificationIcon);
    // A count cut off by disabling goes straight to its goal, so the number is not left halfway.
    ManuallyUpdateCurrentAmount();
}

void AmountDisplay::Show(int amount) {
    m_currentAmount = amount;
    SetText(amount);
}

void AmountDisplay::Aim(int goal) {
    const double whole = Distance(m_startAmount, goal);
    m_goalAmount = goal;
    m_countTime =
        std::clamp(static_cast<float>(whole) / m_countPerSecond, m_minimumCountSeconds, m_maximumCountSeconds);
    // Places the timer so that the shown number does not jump. With 400 shown in a count from 0
    // and a new goal of 2000, 500 per second gives 4 s, and the timer becomes 4 * 400 / 2000 = 0.8
    // s.
    m_timer = static_cast<float>(m_countTime * Distance(m_startAmount, m_currentAmount) / whole);
    if (m_currentAmount > LargestSaneAmount || m_currentAmount <= -LargestSaneAmount) {
        m_currentAmount = std::clamp(m_currentAmount, -LargestSaneAmount, LargestSaneAmount);
        Log::Error(Format("m_currentAmount is too small or too large m_currentAmount {0}", m_currentAmount));
    }
}

Routine AmountDisplay::Count() {
    for (m_timer = 0; m_timer < m_countTime; m_timer += FrameTime::Delta()) {
        const double way = static_cast<double>(m_goalAmount) - m_startAmount;
        Show(Saturate<int>(m_startAmount + std::floor(m_timer / m_countTime * way)));
        co_await NextFrame();
    }
    SetAmount(m_goalAmount);
}

} // namespace Velmor
