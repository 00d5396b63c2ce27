#pragma once

#include <vector>

#include "core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class ComponentList;

/// A piece of a scene object's looks or behaviour. Its hooks are called by the World; one that throws is logged.
/// Once destroyed, handles to it read as none and its subscriptions end; `Keep(this)` keeps only its memory.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Both read as none once the object is destroyed.
    const Handle<SceneObject>& Owner() const { return m_owner; }
    const Handle<Transform>& GetTransform() const { return m_transform; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }
    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    // The searches of SceneObject, from this component's object.
    template <class T>
    Handle<T> Find() const {
        return m_owner->Find<T>();
    }
    template <class T>
    Handle<T> Require() const {
        return m_owner->Require<T>();
    }
    template <class T>
    Handle<T> FindInParents() const {
        return m_owner->FindInParents<T>();
    }
    template <class T>
    Handle<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return m_owner->FindInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Handle<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return m_owner->FindAllInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or this component destroyed, but
    /// not when that is disabled. On an inactive or destroyed object nothing is started, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The class of transform that a template gives an object with this component.
    virtual const TypeInfo& TransformType() const;

protected:
    /// Once, inside the call that first makes the object active, even if this is disabled. Authored fields are set, and
    /// all that is activated together wakes, parents first, before any of it is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update, and never inside the call that created or enabled this.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnWake. Everything that is destroyed together can still be reached.
    virtual void OnDestroy() {}

    // These two reach every component that is active and enabled.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // These two reach components that are active and enabled.
    /// The object, or one above it, has been given another parent.
    virtual void OnParentChanged() {}
    /// A child has come, gone, moved among its siblings, or been switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class ComponentList;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    // Override these to be called every frame. The ones here take the component off the frame's lists, which is why an
    // override cannot call them.
    virtual void Update();
    virtual void LateUpdate();

    void Wake();
    void RefreshRunning();
    void RunStart();
    void JoinFrames();
    void Halt();
    void RunDestroy();

    Handle<SceneObject> m_owner;
    Handle<Transform> m_transform;
    std::vector<RoutineHandle> m_routines;
    /// The places in the World's lists, or -1.
    int m_startSlot = -1;
    int m_updateSlot = -1;
    int m_lateUpdateSlot = -1;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;
    bool m_ending = false;
    bool m_updates = true;
    bool m_lateUpdates = true;
};

} // namespace Velmor
