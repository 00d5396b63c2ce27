#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Velmor {

/// How the rules reach the log and the player's screen without knowing either. A hook that is not set does nothing.
class LogEngine {
public:
    struct LogColor {
        float r = 0;
        float g = 0;
        float b = 0;
    };

    using LogFunction = std::function<void(const std::string& msg)>;
    using TooltipFunction =
        std::function<void(const std::string& msg, std::optional<LogColor> color, float duration, bool showBackground)>;

    static inline LogFunction logFunc;
    static inline LogFunction logWarningFunc;
    static inline LogFunction logErrorFunc;
    static inline TooltipFunction logUITooltip;

    static void DebugLog(const std::string& msg);
    static void DebugLogWarning(const std::string& msg);
    static void DebugLogError(const std::string& msg);
    static void TooltipMessage(const std::string& msg, std::optional<LogColor> logColor = std::nullopt,
                               float duration = 2, bool showBackground = true);
};

} // namespace Velmor
