#include "client/ui/text/StringUtility.h"

#include "core/OrderedMap.h"
#include "core/Text.h"
#include "platform/scene/PerRun.h"

namespace Velmor::StringUtility {
namespace {

const PerRun<OrderedMap<std::string, std::string>> Placeholders;

} // namespace

void SetArgument(std::string_view key, std::string_view value) {
    (*Placeholders)["$" + std::string(key)] = EscapeTags(value);
}

std::string ReplacePlaceHolders(std::string_view target) {
    std::string text(target);
    for (const auto& [placeholder, value] : *Placeholders) {
        text = ReplaceAll(text, placeholder, value);
    }
    return text;
}

std::string EscapeTags(std::string_view text) {
    // Each bracket on its own, so that the text cannot close the tag that guards it.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

} // namespace Velmor::StringUtility
