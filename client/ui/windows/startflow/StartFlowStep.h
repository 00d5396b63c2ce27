#pragma once

#include <functional>

#include "platform/scene/Transform.h"

namespace Velmor {

/// One stage of the StartFlowManager's greeting.
class StartFlowStep : public Component {
public:
    static void Describe(Type<StartFlowStep>& type);

    /// Calls `finishAction` once, when it is done.
    virtual void StartStep(std::function<void()> finishAction) = 0;
    virtual bool HasSomethingToShow() = 0;
};

} // namespace Velmor
