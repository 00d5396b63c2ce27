#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Lets several callers hide one object or disable one component: it stays so while any of them wants it.
/// A caller is only an identity, and is never followed.
class ObjectFlagManager {
public:
    static void Init();

    static void SetActive(const Handle<SceneObject>& gameObject, bool active, const Object* caller);
    static void SetEnabled(const Handle<Component>& behaviour, bool enabled, const Object* caller);
    /// Withdraws the caller's vote to hide, and leaves the object as it is.
    static void RemoveFromActiveDict(const Handle<SceneObject>& gameObject, const Object* caller);
    /// Forgets the votes to hide, as every scene change does. The votes to disable stay.
    static void ClearDicts();
};

} // namespace Velmor
