#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Model.h"

namespace Velmor {

/// The baked model of that key, content/models/**/KEY.model, read at its first use in the run and shared from then on.
/// Throws KeyNotFoundException if there is none.
std::shared_ptr<const ModelData> LoadModel(std::string_view key);

} // namespace Velmor
