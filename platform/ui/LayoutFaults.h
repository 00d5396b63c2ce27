#pragma once

#include <string>
#include <vector>

namespace Velmor {

class SceneObject;

/// A sentence for each active label below the object whose text is clipped, and for each label or control that is not
/// wholly on the screen. What can be scrolled into view counts as being where its view is.
std::vector<std::string> FindLayoutFaults(const SceneObject& root);

} // namespace Velmor
