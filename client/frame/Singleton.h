#pragma once

#include "platform/scene/PerRun.h"
#include "platform/scene/Task.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// What the start-up sequence sees of a manager or a settings asset, which it knows only by the name of its class.
class Singleton {
public:
    /// Loads the template of that name, and initialises its component of the class of that name.
    static Task<> Load(std::string className);

    virtual ~Singleton() = default;

protected:
    /// Instance is already set.
    virtual Task<> Init() { return CompletedTask(); }
    /// After Init; the place to subscribe to permanent events.
    virtual void OnInit() {}

private:
    virtual void BecomeInstance() = 0;
};

/// Marks the singletons that are settings rather than managers.
class SettingsAsset : public Component {};

namespace Detail {

/// Whether the component is the first of its class. If it is not, its object is destroyed.
bool AdoptLazySingleton(Component& component, Ptr<Component> existing);

} // namespace Detail

/// A manager that lasts for the whole run. It is made from the template that has the name of its class.
/// T's `Describe` names `Base` as its base.
template <class T, class Base = Component>
class SingletonComponent : public Base, public Singleton {
public:
    /// None until it has been loaded.
    static const Handle<T>& Instance() { return *s_instance; }
    static Task<> Load() { return Singleton::Load(T().ClassName()); }

private:
    void BecomeInstance() final { *s_instance = static_cast<T*>(this); }

    static inline PerRun<Handle<T>> s_instance;
};

/// Authored settings. They are written as a template with the name of the class, but never enter the scene, so none of
/// a component's hooks is called, and neither is OnInit. T's `Describe` names Component as its base.
template <class T>
class SingletonAsset : public SingletonComponent<T, SettingsAsset> {
protected:
    Task<> Init() override { return AsTask(NextFrame()); }
};

/// A manager without a template, made at its first use. T's `Describe` names Component as its base.
template <class T>
class LazyLoadSingleton : public Component {
public:
    static const Handle<T>& Instance() {
        if (!*s_instance) {
            const Ref<T> component = MakeRef<T>();
            SceneObject::Create(component->ClassName())->Add(component);
        }
        return *s_instance;
    }
    static bool InstanceLoaded() { return static_cast<bool>(*s_instance); }

protected:
    /// An override calls this first.
    void OnWake() override {
        if (Detail::AdoptLazySingleton(*this, *s_instance)) {
            *s_instance = static_cast<T*>(this);
        }
    }

private:
    static inline PerRun<Handle<T>> s_instance;
};

} // namespace Velmor
