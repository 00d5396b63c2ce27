#pragma once

#include "core/time/DateTime.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Label;

/// A label that counts down to a moment, and hides when that has passed.
class UITimer : public Component {
public:
    static void Describe(Type<UITimer>& type);

    static TimeSpan TimeLeft(DateTime completionTime);

    void Show();
    void Hide();
    void SetTime(DateTime completionTime);
    bool IsActive() const { return m_isActive; }
    bool IsComplete() const;

    /// Words that follow the time.
    std::vector<std::string> m_inputArguments;

private:
    void OnTimerTick();
    void UpdateText();

    Handle<Label> m_timeText;
    bool m_isActive = false;
    DateTime m_completionTime;
};

} // namespace Velmor
