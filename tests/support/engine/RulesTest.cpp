/*
 * Sets the engine's global flags, time drift and random seed for a test, and empties the design
 * registries after it.
 */
#include "tests/support/engine/RulesTest.h"

#include "engine/base/EngineMath.h"
#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/SaveData.h"

namespace Velmor {

RulesTest::RulesTest()
    : m_events(CallEventState::CallEvents, true),
      m_staticInstances(SaveData<>::ThrowErrorIfStaticInstanceUsed, false),
      m_drift(TimeWrapper::TimedriftSeconds, 0) {
    // The fixed seed makes random rolls repeat, whichever tests ran before.
    EngineMath::Seed(1);
}

// The body runs before the members are destroyed, so the clock and the listener still exist while
// the registries are emptied.
RulesTest::~RulesTest() {
    BaseData<>::ResetAll();
}

} // namespace Velmor
