#include "platform/assets/Models.h"

#include <map>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/assets/gltf/GltfFile.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/World.h"

namespace Velmor {

std::shared_ptr<const ModelData> LoadModel(std::string_view key) {
    static const PerRun<std::map<std::string, std::shared_ptr<const ModelData>, std::less<>>> loaded;
    if (const auto found = loaded->find(key); found != loaded->end()) {
        return found->second;
    }
    const std::filesystem::path file = World::ContentFolder() / "baked" / "models" / (std::string(key) + ".glb");
    if (key.empty() || key.find('/') != key.npos || key.find('.') != key.npos || !std::filesystem::exists(file)) {
        throw KeyNotFoundException(fmt::format("There is no model \"{}\".", key));
    }
    auto model = std::make_shared<const ModelData>(ReadGltf(file));
    loaded->emplace(key, model);
    return model;
}

} // namespace Velmor
