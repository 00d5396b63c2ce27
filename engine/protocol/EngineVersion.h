#pragma once

#include <optional>
#include <string>

#include "core/Object.h"

namespace Velmor {

/// The version of the rules and the design data, which client and server compare at login.
struct EngineVersion {
    static void Describe(Type<EngineVersion>& type);

    bool operator==(const EngineVersion&) const = default;
    bool Equals(const std::optional<EngineVersion>& other) const { return other == *this; }
    /// Equal but for the sub version.
    bool CompatibleWith(const std::optional<EngineVersion>& other) const;
    std::string ToString() const;

    int MainEngineVersion = 0;
    int SubEngineVersion = 0;
    int BaseDataVersion = 0;
};

} // namespace Velmor
