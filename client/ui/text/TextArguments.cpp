/*
 * Writes percent placeholders out as finished text first and leaves the others to FormatList.
 */
#include "client/ui/text/TextArguments.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace Velmor {

std::string FormatText(std::string pattern, const TextArguments& arguments) {
    // An argument 0 of "0.256" turns "{0:P0}" into "26%"; one that does not parse leaves its
    // placeholder alone.
    for (size_t index = 0; index < arguments.size() && HasSubstring(pattern, ":P0}"); ++index) {
        if (const std::optional<float> fraction = TryParse<float>(arguments[index])) {
            pattern = ReplaceAll(pattern, Format("{{{0}:P0}}", index), Format("{0}%", RoundToInt(*fraction * 100)));
        }
    }
    return FormatList(pattern, arguments);
}

} // namespace Velmor
