#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Object.h"

namespace Velmor {

enum class FilterType {
    /// At least one of the listed states is in the set.
    Whitelist,
    /// None of them is.
    Blacklist,
    /// The set is the list, in any order.
    Exact,
    /// The set holds one state, and that is listed.
    ExactlyOneOf,
};
BOOST_DESCRIBE_ENUM(FilterType, Whitelist, Blacklist, Exact, ExactlyOneOf)

/// One test on the global state set.
struct StateFilter {
    static void Describe(Type<StateFilter>& type);

    bool GetStatesAreValid() const;

    /// If it passes, the validator passes, whatever its other filters say.
    bool m_decidingState = false;
    FilterType m_filterType = FilterType::Whitelist;
    std::vector<std::string> m_states;
};

/// Passes when all of its filters do, or a deciding one does.
class StateValidator {
public:
    static void Describe(Type<StateValidator>& type);

    bool GetStatesAreValid() const;
    /// The last answer of GetStatesAreValid, which is asked only if it never was.
    bool IsCurrentlyValid() const { return m_currentValid ? *m_currentValid : GetStatesAreValid(); }

    std::vector<StateFilter> m_stateFilters;

private:
    mutable std::optional<bool> m_currentValid;
};

} // namespace Velmor
