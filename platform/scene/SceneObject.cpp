/*
 * Builds the scene's tree of objects, spreads activity through it and takes it apart again. A
 * change of activity has two steps: SpreadActivity updates the flags and gathers the affected
 * components, then RunActivityHooks calls their hooks. Hooks may change the tree while they run,
 * so the loops around them use separate lists or indices. Destroy only queues an object with the
 * World, while DestroyNow runs the hooks and lets Dismantle end the lives and pass the last
 * references to m_remains.
 */
#include "platform/scene/SceneObject.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"

namespace Velmor {

Handle<SceneObject> SceneObject::Create(std::string name, Ptr<Transform> parent) {
    const Handle<SceneObject> object =
        CreateInactive(std::move(name), parent ? parent->GetType() : TypeOf<Transform>());
    // The parent is set while the object is still inactive, so that its components wake in their
    // final place.
    object->m_transform->SetParent(parent, Keeping::LocalPlacement);
    object->SetActive(true);
    return object;
}

Handle<SceneObject> SceneObject::CreateInactive(std::string name, const TypeInfo& transformType) {
    const Ref<Transform> transform = Cast<Transform>(transformType.Create());
    World::Current().m_roots.emplace_back(transform);

    const Ref<SceneObject> object = MakeRef<SceneObject>();
    object->m_name = std::move(name);
    // This reference to itself keeps the object alive until Dismantle gives it away.
    object->m_self = object;
    object->m_transform = transform;
    object->Add(transform);
    return object;
}

std::string SceneObject::Path() const {
    const Handle<Transform>& parent = m_transform->Parent();
    return parent ? parent->Owner()->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active && IsAlive()) {
        // A copy, taken before the hooks run, because they could move or destroy this object.
        const Handle<Transform> parent = m_transform->Parent();
        RefreshActivity();
        if (parent) {
            parent->AnnounceChildrenChanged();
        }
    }
}

void SceneObject::ActivateTogether(const std::vector<Handle<SceneObject>>& roots) {
    std::vector<Ref<Component>> changed;
    for (const Handle<SceneObject>& root : roots) {
        root->m_activeSelf = true;
        root->SpreadActivity(changed);
    }
    RunActivityHooks(changed);
}

void SceneObject::Destroy(float delay) {
    if (IsAlive()) {
        World::Current().m_doomed.push_back({this, FrameTime::Now() + delay});
    }
}

void SceneObject::DestroyNow() {
    if (std::exchange(m_ending, true)) {
        return;
    }
    const std::vector<Ref<Component>> components = ComponentsInTree(Inactive::Include);
    // All components of the tree are halted before the first RunDestroy, so no destroy hook meets
    // one that has yet to be halted, unless a hook added it.
    for (const Ref<Component>& component : components) {
        component->Halt();
    }
    for (const Ref<Component>& component : components) {
        component->RunDestroy();
    }
    // A hook may have destroyed something above this object, and so this as well.
    if (IsAlive()) {
        const Handle<Transform> parent = m_transform->Parent();
        m_transform->Detach();
        Dismantle();
        if (parent) {
            parent->AnnounceChildrenChanged();
        }
    }
}

void SceneObject::Add(Ref<Component> component) {
    // Owner and transform are set before Wake, so that code run by it can use them. CreateInactive
    // fills m_transform before it adds the transform for the same reason.
    component->m_owner = this;
    component->m_transform = m_transform;
    m_components.push_back(component);
    component->Wake();
    component->RefreshRunning();
}

std::vector<Ref<Component>> SceneObject::ComponentsInTree(Inactive inactive) const {
    std::vector<Ref<Component>> components;
    CollectComponents(inactive, components);
    return components;
}

// The test returns its dynamic_cast to T as a void*, so the caller must cast back to that same T,
// as Find does.
void* SceneObject::FindPart(PartTest test) const {
    for (const Ref<Component>& component : m_components) {
        if (void* part = test(component.Get())) {
            return part;
        }
    }
    return nullptr;
}

void* SceneObject::FindPartInParents(PartTest test) const {
    void* part = FindPart(test);
    const Handle<Transform>& parent = m_transform->Parent();
    return part || !parent ? part : parent->Owner()->FindPartInParents(test);
}

void* SceneObject::FindPartInChildren(PartTest test, Inactive inactive) const {
    if (void* part = FindPart(test)) {
        return part;
    }
    for (const Handle<Transform>& child : m_transform->Children()) {
        const SceneObject& object = *child->Owner();
        // Only the flags of descendants are tested. A search that starts at an inactive object
        // still looks at that object's own components, and Skip passes over the whole branch below
        // a child that is switched off.
        if (inactive == Inactive::Include || object.m_activeSelf) {
            if (void* part = object.FindPartInChildren(test, inactive)) {
                return part;
            }
        }
    }
    return nullptr;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceException(Format("The object {0} has no {1}", m_name, SimpleName(type)));
}

void SceneObject::CollectComponents(Inactive inactive, std::vector<Ref<Component>>& components) const {
    Append(components, m_components);
    for (const Handle<Transform>& child : m_transform->Children()) {
        if (inactive == Inactive::Include || child->Owner()->m_activeSelf) {
            child->Owner()->CollectComponents(inactive, components);
        }
    }
}

void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    // Routines are stopped before the hooks run, so a routine that a hook starts is not stopped by
    // this change.
    if (!m_activeInHierarchy) {
        for (const Ref<Component>& component : changed) {
            component->StopAllRoutines();
        }
    }
    RunActivityHooks(changed);
}

void SceneObject::RunActivityHooks(const std::vector<Ref<Component>>& changed) {
    // Two passes, so that every component in the list has been through Wake before RefreshRunning
    // reaches the first.
    for (const Ref<Component>& component : changed) {
        component->Wake();
    }
    for (const Ref<Component>& component : changed) {
        component->RefreshRunning();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
    const Handle<Transform>& parent = m_transform->Parent();
    // With the own flag set under an inactive parent, the result is false. If it was false before,
    // nothing below can change either, and the branch is left alone; once the parent turns active,
    // its own spread reaches this object and makes it true.
    const bool active = m_activeSelf && !m_dormant && (!parent || parent->Owner()->m_activeInHierarchy);
    if (std::exchange(m_activeInHierarchy, active) != active) {
        Append(changed, m_components);
        for (const Handle<Transform>& child : m_transform->Children()) {
            child->Owner()->SpreadActivity(changed);
        }
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The size is read again each time, so a component added by a hook is notified too if it is
    // running.
    for (size_t index = 0; index < m_components.size(); ++index) {
        if (Component* component = m_components[index].Get(); component->m_running) {
            Guarded(component, [&] { (component->*hook)(); });
        }
    }
}

void SceneObject::NotifyTree(void (Component::*hook)()) {
    if (m_activeInHierarchy) {
        for (const Ref<Component>& component : ComponentsInTree(Inactive::Skip)) {
            // The list was made before the first hook, so each component is asked again whether it
            // still runs.
            if (component->m_running) {
                Guarded(component.Get(), [&] { (component.Get()->*hook)(); });
            }
        }
    }
}

void SceneObject::Dismantle() {
    // Set for children too, which arrive here without DestroyNow; a later DestroyNow on them
    // returns at once.
    m_ending = true;
    // What the last hooks added to the tree has not been told yet.
    for (size_t index = 0; index < m_components.size(); ++index) {
        m_components[index]->Halt();
        m_components[index]->RunDestroy();
    }
    // Detach has to take the child out of this list, or the loop would not end. Going on until the
    // list is empty includes children that hooks add meanwhile.
    while (!m_transform->Children().empty()) {
        const Handle<Transform> child = m_transform->Children().back();
        child->Detach();
        child->Owner()->Dismantle();
    }
    World& world = World::Current();
    for (const Ref<Component>& component : std::exchange(m_components, {})) {
        component->EndLife();
        world.m_remains.emplace_back(component);
    }
    m_activeInHierarchy = false;
    EndLife();
    // The object's own reference moves to the World instead of being dropped, so the object is not
    // freed inside its own method.
    world.m_remains.emplace_back(std::exchange(m_self, {}));
}

void SceneObject::Remove(Component& component) {
    // Held first, because RemoveFirst drops the reference in m_components while the caller may
    // still be inside the component.
    World::Current().m_remains.emplace_back(Keep(&component));
    component.Halt();
    component.RunDestroy();
    component.EndLife();
    RemoveFirst(m_components, &component);
}

void SceneObject::MakeDormant() {
    // The flag must precede RefreshActivity, where SpreadActivity reads it and switches off
    // whatever was active.
    m_dormant = true;
    KeepAcrossScenes();
    RefreshActivity();
}

} // namespace Velmor
