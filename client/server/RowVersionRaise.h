#pragma once

#include "core/Pointers.h"

namespace Velmor {

/// What one request has added to the local save row version. Copies share it, so it is taken back at most once.
class RowVersionRaise {
public:
    /// That of a request which leaves the row version alone.
    RowVersionRaise() = default;
    /// Raises the row version by one.
    static RowVersionRaise Make();

    void TakeBack() const;

private:
    Ref<bool> m_stands;
};

} // namespace Velmor
