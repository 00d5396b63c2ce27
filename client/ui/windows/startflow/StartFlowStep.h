#pragma once

#include <functional>

#include "core/time/DateTime.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// One stage of the StartFlowManager's greeting.
class StartFlowStep : public Component {
public:
    static void Describe(Type<StartFlowStep>& type);

    /// Calls `finishAction` once, when it is done.
    virtual void StartStep(std::function<void()> finishAction) = 0;
    virtual bool HasSomethingToShow() const = 0;
};

/// True also if no mission is named.
bool IsRequiredMissionDone(const std::string& mission);
/// Whether so many midnights have passed since that time, on the device's own calendar.
bool HaveDaysPassedSince(DateTime localTime, int days);

} // namespace Velmor
