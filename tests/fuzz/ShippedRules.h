#pragma once

#include "core/Pointers.h"
#include "core/time/Clock.h"

namespace Velmor {

class PlayerSave;

/// The shipped design data and a clock that stands still, with no save current before or after.
class ShippedRules {
public:
    ShippedRules();
    ShippedRules(const ShippedRules&) = delete;
    ShippedRules& operator=(const ShippedRules&) = delete;
    ~ShippedRules();

    /// As the game does with a save from a file or an answer. False if the save is refused.
    static bool TryInstall(const Ref<PlayerSave>& save);

private:
    ManualClock m_clock{DateTime::Utc(2024, 5, 9)};
};

} // namespace Velmor
