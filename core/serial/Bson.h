#pragma once

#include "core/serial/Document.h"

namespace Velmor {

/// Reads exactly one BSON document. Throws JsonException.
Document ParseBson(std::string_view bytes);
/// The node must be an object.
std::string PrintBson(Node node);

} // namespace Velmor
