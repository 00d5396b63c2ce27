#include "client/ui/text/StringUtility.h"

#include "core/OrderedMap.h"
#include "core/Text.h"
#include "platform/scene/PerRun.h"

namespace Velmor::StringUtility {
namespace {

PerRun<OrderedMap<std::string, std::string>> s_placeholders;

} // namespace

void SetArgument(std::string_view key, std::string_view value) {
    (*s_placeholders)["$" + std::string(key)] = EscapeTags(value);
}

std::string ReplacePlaceHolders(std::string_view target) {
    std::string text(target);
    for (const auto& [placeholder, value] : *s_placeholders) {
        text = ReplaceAll(text, placeholder, value);
    }
    return text;
}

std::string EscapeTags(std::string_view text) {
    // Each bracket on its own, so that the text cannot close the tag that guards it.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

} // namespace Velmor::StringUtility
