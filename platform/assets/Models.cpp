#include "platform/assets/Models.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/assets/gltf/GltfFile.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/World.h"

namespace Velmor {

namespace {

using LoadedModels = std::map<std::string, std::shared_ptr<const ModelData>, std::less<>>;

LoadedModels& Loaded() {
    static const PerRun<LoadedModels> loaded;
    return *loaded;
}

/// Only the list of loaded models holds it, and nothing draws any of its meshes.
bool IsUnused(const std::shared_ptr<const ModelData>& model) {
    return model.use_count() == 1 &&
           std::ranges::all_of(model->meshes, [](const MeshRef& mesh) { return mesh.use_count() == 1; });
}

} // namespace

std::shared_ptr<const ModelData> LoadModel(std::string_view key) {
    LoadedModels& loaded = Loaded();
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    const std::filesystem::path file = World::ContentFolder() / "baked" / "models" / (std::string(key) + ".glb");
    if (key.empty() || key.find('/') != key.npos || key.find('.') != key.npos || !std::filesystem::exists(file)) {
        throw KeyNotFoundException(fmt::format("There is no model \"{}\".", key));
    }
    auto model = std::make_shared<const ModelData>(ReadGltf(file));
    // The frames drawn since the last scene closed have let go of its meshes.
    ForgetUnusedModels();
    loaded.emplace(key, model);
    return model;
}

void ForgetUnusedModels() {
    std::erase_if(Loaded(), [](const auto& entry) { return IsUnused(entry.second); });
}

} // namespace Velmor
