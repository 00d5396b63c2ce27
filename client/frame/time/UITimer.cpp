/*
 * Writes the time left until a set moment into a label, once for each regular tick of Timer. Show
 * subscribes and Hide unsubscribes, and the tick itself calls Hide when the moment has passed.
 * SetTime only changes the moment and the text, so it belongs before Show.
 */
#include "client/frame/time/UITimer.h"

#include "client/frame/time/Timer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "engine/base/TimeWrapper.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void UITimer::Describe(Type<UITimer>& type) {
    type.Base<Component>()
        .Field("m_timeText", &UITimer::m_timeText)
        .Field("m_inputArguments", &UITimer::m_inputArguments);
}

TimeSpan UITimer::TimeLeft(DateTime completionTime) {
    return completionTime - TimeWrapper::UtcNow();
}

void UITimer::Show() {
    m_timeText->SetEnabled(true);
    m_isActive = true;
    // Removing first keeps a repeated Show from subscribing twice.
    Timer::OnTimerTick->RemoveAll(this);
    Timer::OnTimerTick->Add(this, &UITimer::OnTimerTick);
    // Fills in the text without waiting for a tick, and hides the label again at once if the
    // moment has already passed.
    OnTimerTick();
}

void UITimer::Hide() {
    m_isActive = false;
    Timer::OnTimerTick->RemoveAll(this);
    m_timeText->SetEnabled(false);
}

void UITimer::SetTime(DateTime completionTime) {
    m_completionTime = completionTime;
    UpdateText();
}

bool UITimer::IsComplete() const {
    // The comparison is strict: with exactly zero left the timer is not complete yet.
    return TimeLeft(m_completionTime) < TimeSpan();
}

void UITimer::OnTimerTick() {
    if (IsComplete()) {
        Hide();
    }
    UpdateText();
}

void UITimer::UpdateText() {
    std::string text = "<sprite name=time> " + TimeSpanExtensions::GetDisplayString(TimeLeft(m_completionTime), false);
    for (const std::string& argument : m_inputArguments) {
        text += " " + argument;
    }
    m_timeText->SetText(text);
}

} // namespace Velmor
