#pragma once

#include "platform/scene/Transform.h"

namespace Velmor::TransformExtensions {

/// The shallowest transform with that name, which may be `root` itself. None if there is none.
Handle<Transform> FindDeepChild(const Handle<Transform>& root, std::string_view name);

} // namespace Velmor::TransformExtensions
