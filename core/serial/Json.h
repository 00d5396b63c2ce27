#pragma once

#include "core/serial/Document.h"

namespace Velmor {

enum class JsonLayout { Compact, Indented };

/// Throws JsonException. The nodes know their lines.
Document ParseJson(std::string_view text);
std::string PrintJson(Node node, JsonLayout layout = JsonLayout::Compact);

} // namespace Velmor
