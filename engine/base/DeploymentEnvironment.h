#pragma once

#include "core/Enums.h"

namespace Velmor {

/// Where a server runs. The names are used as text, as in the names of the community service's groups.
enum class DeploymentEnvironment { undefined = 0, local = 1, development = 2, production = 3 };
BOOST_DESCRIBE_ENUM(DeploymentEnvironment, undefined, local, development, production)

} // namespace Velmor
