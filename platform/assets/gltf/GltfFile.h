#pragma once

#include <filesystem>

#include "platform/render/Model.h"

namespace Velmor {

/// Reads a glTF 2.0 file, text or binary, as one model: all its scenes' nodes, their meshes in triangles and the
/// colours of their materials. Pictures in the file are not used, as a renderer is given its texture. Throws
/// IOException if the file cannot be read and FormatException if it is not such a model. A glTF model's right is -x and
/// ours is +x, so what it holds is mirrored across x on the way in, and back on the way out: both face +z.
ModelData ReadGltf(const std::filesystem::path& file);

/// Writes the model as a binary glTF 2.0 file, which any program that reads glTF can open. Throws IOException.
void WriteGltf(const ModelData& model, const std::filesystem::path& file);

} // namespace Velmor
