#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/Transform.h"

namespace Velmor {

/// A position and rotation in the world.
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

// A new object becomes its parent's last child and keeps its local placement, unless it is given one in the world. If
// it is active it wakes inside the call, with its fields set and in its place.

/// From the template of that key. Throws if there is none, or ContentException if it has a mistake.
Handle<SceneObject> Instantiate(std::string_view key, Ptr<Transform> parent = nullptr,
                                const std::optional<Placement>& placement = std::nullopt);
/// The same, and gives the root's T.
template <class T>
Handle<T> Instantiate(std::string_view key, Ptr<Transform> parent = nullptr,
                      const std::optional<Placement>& placement = std::nullopt) {
    return Instantiate(key, parent, placement)->Require<T>();
}

/// A deep copy of an object, with the present values of its described fields. References into the original lead into
/// the copy; the others stay. The original may be in the scene, or be the template that a field names: a copy
/// of that is made from the template itself, and takes only the original's active flag.
Handle<SceneObject> Clone(Ptr<SceneObject> original, Ptr<Transform> parent = nullptr,
                          const std::optional<Placement>& placement = std::nullopt);

namespace Detail {

/// Puts an object that has just been made in its place, and only then activates it.
Handle<SceneObject> Settle(Handle<SceneObject> object, Ptr<Transform> parent, const std::optional<Placement>& placement,
                           bool active);
Ptr<Component> CloneWithObject(Component& original, Ptr<Transform> parent, const std::optional<Placement>& placement);

} // namespace Detail

/// Copies the component's object, and gives the copy's counterpart of the component.
template <CheckedPointer Pointer>
    requires std::derived_from<typename Pointer::Element, Component>
Handle<typename Pointer::Element> Clone(const Pointer& original, Ptr<Transform> parent = nullptr,
                                        const std::optional<Placement>& placement = std::nullopt) {
    return Cast<typename Pointer::Element>(Detail::CloneWithObject(*original, parent, placement));
}

} // namespace Velmor
