#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/Pointers.h"

namespace Velmor {

struct AnalyticsParameter {
    using Value = std::variant<int, int64_t, double, std::string>;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    Value value;
};

/// A hosted service that counts what players do.
class Analytics {
public:
    /// Sends nothing anywhere, and writes what it is told to the log.
    static Ref<Analytics> MakeLocal();

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace Velmor
