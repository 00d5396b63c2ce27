#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Log.h"

namespace Velmor {

/// Stands between Log and its output, and lets nothing through unless the configuration enables debug logging.
class VelLogger {
public:
    /// What marks the lines of the community service.
    static constexpr std::string_view CommunityServiceName = "CommunitySdk";

    static void InitializeVelLogger();
    /// Whether a line reaches the output.
    static bool Passes(LogLevel level, std::string_view text);

    /// Logs a plain line in rich text. A size of -1 is none.
    static void LogStyle(std::string message, std::optional<Color> color = std::nullopt, bool bold = false,
                         bool italics = false, int size = -1);
    static std::string RemoveLogFromStackTrace(std::string message) { return message; }
};

} // namespace Velmor
