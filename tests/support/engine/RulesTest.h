#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "engine/data/base/BaseData.h"
#include "tests/support/Throws.h"

namespace Velmor {

/// Gives a test a world of its own: a clock that stands still, a fixed seed, state events on, and empty registries.
class RulesTest : public testing::Test {
protected:
    /// A Monday.
    static inline const DateTime Start = DateTime::Utc(2025, 3, 10, 12);

    RulesTest();
    ~RulesTest() override;

    ManualClock clock{Start};
    /// Owns the test's event handlers.
    Object listener;

private:
    ScopedValue<bool> m_events;
    ScopedValue<bool> m_staticInstances;
    ScopedValue<double> m_drift;
};

/// Makes a design object, lets `fill` set its fields, and registers it. The test may go on changing it.
template <class T, class Fill = void (*)(T&)>
T& AddDesign(int id, std::string name, Fill fill = [](T&) {}) {
    const Ref<T> design = MakeRef<T>();
    design->Id = id;
    design->Name = std::move(name);
    fill(*design);
    design->AddToBaseData();
    return *design;
}

/// A registered design object, for a test that needs it otherwise than the shared set has it.
template <class T>
T& Edit(Ptr<const T> design) {
    return const_cast<T&>(*design);
}

} // namespace Velmor
