/*
 * Filters log output by the configuration and writes lines with rich-text styling.
 * InitializeVelLogger hands Passes to Log as its filter, and LogStyle builds its line and sends it
 * through Log::Info.
 */
#include "client/frame/services/VelLogger.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/math/Interpolation.h"

namespace Velmor {
namespace {

std::string HexOf(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

void VelLogger::InitializeVelLogger() {
    Log::SetOutputFilter(Passes);
}

bool VelLogger::Passes(LogLevel level, std::string_view text) {
    // Only information lines count as chatter, so the switch for community logs never holds back a
    // warning or an error.
    const bool isCommunityChatter = level == LogLevel::Info && HasSubstring(text, CommunityServiceName);
    return Configuration().EnableDebugLogging() &&
           !(isCommunityChatter && Configuration().m_disableCommunityRequestLogs);
}

void VelLogger::LogStyle(std::string message, std::optional<Color> color, bool bold, bool italics, int size) {
    // Each tag wraps the text made so far, so the colour ends up innermost and the size outermost.
    if (color) {
        message = Format("<color=#{0}>{1}</color>", HexOf(*color), message);
    }
    if (bold) {
        message = Format("<b>{0}</b>", message);
    }
    if (italics) {
        message = Format("<i>{0}</i>", message);
    }
    if (size != -1) {
        message = Format("<size={0}>{1}</size>", size, message);
    }
    Log::Info(message);
}

} // namespace Velmor
