#pragma once

#include <string>
#include <vector>

#include "core/Object.h"

namespace Velmor {

class Component;
class Transform;

enum class Inactive { Skip, Include };

/// A named thing in the scene's tree, made of components. The first of them is its Transform, which also holds its
/// parent and children. The World owns it until it is destroyed.
class SceneObject final : public Object {
public:
    /// An active object with a transform of its parent's class.
    static Handle<SceneObject> Create(std::string name, Ptr<Transform> parent = nullptr);
    /// An inactive object without a parent, to be filled before it wakes.
    static Handle<SceneObject> CreateInactive(std::string name, const TypeInfo& transformType);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, with slashes between.
    std::string Path() const;
    const Handle<Transform>& GetTransform() const { return m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// The hooks run inside this call.
    void SetActive(bool active);
    /// Activates objects without a parent as one, so that all of them wake before any is enabled.
    static void ActivateTogether(const std::vector<Handle<SceneObject>>& roots);

    /// Spares this object, which must have no parent, when another scene is activated.
    void KeepAcrossScenes() { m_keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return m_keptAcrossScenes; }

    /// For the original of a template: it is never active in the hierarchy, whatever its own flag says, lasts for the
    /// whole run, and is passed over by the World's searches.
    void MakeDormant();
    bool IsDormant() const { return m_dormant; }

    /// Destroys it and its children late in the frame, once `delay` seconds have passed. Until then it works as before.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// On an active object the component wakes inside this call.
    template <class T>
    Handle<T> Add() {
        const Ref<T> component = MakeRef<T>();
        Add(component);
        return component;
    }
    void Add(Ref<Component> component);
    const std::vector<Ref<Component>>& Components() const { return m_components; }

    /// The first component that is a T, or none.
    template <class T>
    Handle<T> Find() const {
        return static_cast<T*>(FindPart(PartOf<T>));
    }
    /// Throws if there is none.
    template <class T>
    Handle<T> Require() const {
        const Handle<T> found = Find<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return found;
    }
    /// On this object or the nearest above it, active or not.
    template <class T>
    Handle<T> FindInParents() const {
        return static_cast<T*>(FindPartInParents(PartOf<T>));
    }
    /// On this object or, depth first, below it.
    template <class T>
    Handle<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindPartInChildren(PartOf<T>, inactive));
    }
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        return PartsOf<T>(m_components);
    }
    template <class T>
    std::vector<Handle<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return PartsOf<T>(ComponentsInTree(inactive));
    }
    /// Those of this object and all below it, parents first.
    std::vector<Ref<Component>> ComponentsInTree(Inactive inactive) const;

private:
    friend class Component;
    friend class Transform;
    friend class World;

    using PartTest = void* (*)(Component*);

    template <class T>
    static void* PartOf(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Handle<T>> PartsOf(const std::vector<Ref<Component>>& components) {
        std::vector<Handle<T>> found;
        for (const Ref<Component>& component : components) {
            if (T* part = dynamic_cast<T*>(component.Get())) {
                found.emplace_back(part);
            }
        }
        return found;
    }

    void* FindPart(PartTest test) const;
    void* FindPartInParents(PartTest test) const;
    void* FindPartInChildren(PartTest test, Inactive inactive) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void CollectComponents(Inactive inactive, std::vector<Ref<Component>>& components) const;
    void RefreshActivity();
    static void RunActivityHooks(const std::vector<Ref<Component>>& changed);
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    void Notify(void (Component::*hook)());
    void NotifyTree(void (Component::*hook)());
    void Dismantle();
    void Remove(Component& component);

    std::string m_name;
    Ref<SceneObject> m_self;
    Handle<Transform> m_transform;
    std::vector<Ref<Component>> m_components;
    bool m_activeSelf = false;
    bool m_activeInHierarchy = false;
    bool m_keptAcrossScenes = false;
    bool m_dormant = false;
    bool m_ending = false;
};

} // namespace Velmor
