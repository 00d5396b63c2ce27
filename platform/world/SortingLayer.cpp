/*
 * Looks a sorting layer up by its enum name, and throws for an unknown one rather than falling
 * back.
 */
#include "platform/world/SortingLayer.h"

#include "core/Errors.h"
#include "core/Format.h"

namespace Velmor {

SortingLayer SortingLayerNamed(std::string_view name) {
    const std::optional<SortingLayer> layer = TryParseEnum<SortingLayer>(name);
    if (!layer) {
        throw ArgumentException(Format("There is no sorting layer \"{0}\".", name));
    }
    return *layer;
}

} // namespace Velmor
