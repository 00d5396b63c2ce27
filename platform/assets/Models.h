#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Model.h"

namespace Velmor {

/// The baked model of that key, content/models/**/KEY.model, read at its first use and shared until it is forgotten.
/// Throws KeyNotFoundException if there is none.
std::shared_ptr<const ModelData> LoadModel(std::string_view key);

/// Lets go of the models that no one holds and whose meshes nothing draws, such as those of a scene that has closed.
void ForgetUnusedModels();

} // namespace Velmor
