#pragma once

#include <filesystem>
#include <vector>

#include "platform/host/Host.h"
#include "platform/scene/ComponentList.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class AudioDevice;
class FileStore;

/// The steps of a frame, in order. In each, the components have their turn before the systems.
enum class FramePhase {
    /// After the host's events have been handed out.
    Input,
    Update,
    /// Routines, then the continuations of tasks.
    Routines,
    Animation,
    LateUpdate,
    /// What was to be destroyed is gone by now.
    Layout,
    Render,
    EndOfFrame,
};

/// A service that takes part in every frame, such as input or drawing. A subclass with a `Describe` that names this
/// base is made along with each World; any other at its first `World::System<T>()`.
class WorldSystem : public Object {
public:
    static void Describe(Type<WorldSystem>& type);

    virtual void OnHostEvent(const HostEvent& /*event*/) {}
    virtual void OnPhase(FramePhase /*phase*/) {}
};

/// What a World is handed of the outside. All of it must outlive the World.
struct WorldSetup {
    Host& host;
    FileStore& files;
    AudioDevice& audio;
    std::filesystem::path contentFolder;
};

/// One run of a game: its tree of objects, its systems and its frame loop. There is one at a time. Its end destroys
/// every object and resets every PerRun, after which another can be made.
class World {
public:
    explicit World(WorldSetup setup);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static bool Exists();
    /// Throws if there is none.
    static World& Current();

    static Host& GetHost() { return Current().m_setup.host; }
    static ScreenInfo Screen() { return GetHost().Screen(); }
    static Vector2 ScreenSize() { return Screen().size.ToVector(); }
    static FileStore& Files() { return Current().m_setup.files; }
    static AudioDevice& Audio() { return Current().m_setup.audio; }
    static const std::filesystem::path& ContentFolder() { return Current().m_setup.contentFolder; }

    template <std::derived_from<WorldSystem> T>
    static T& System() {
        static PerRun<T*> known;
        if (!*known) {
            *known = &static_cast<T&>(
                Current().FindOrAddSystem(typeid(T), []() -> Ref<WorldSystem> { return MakeRef<T>(); }));
        }
        return **known;
    }

    /// The objects without a parent, oldest first.
    static const std::vector<Handle<Transform>>& Roots() { return Current().m_roots; }
    /// The first T of the whole tree, or all of them. They walk the tree, so they are not for every frame.
    template <class T>
    static Handle<T> Find(Inactive inactive = Inactive::Skip) {
        const std::vector<Handle<T>> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return SceneObject::PartsOf<T>(Current().AllComponents(inactive));
    }
    /// True while the World destroys its objects for good.
    static bool IsEnding() { return Current().m_ending; }

    /// Plays one frame, `seconds` after the last.
    void RunFrame(double seconds);
    /// Plays frames in real time until the host says to quit.
    void Run();
    /// Tells the components that the program ends, as a Quit event does. Only the first call counts.
    void Quit();
    bool HasQuit() const { return m_hasQuit; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    /// An object or a component that is to be destroyed.
    struct Doom {
        Handle<Object> target;
        float time;
    };

    void AddDescribedSystems();
    Ptr<WorldSystem> FindSystem(const std::type_info& type) const;
    WorldSystem& FindOrAddSystem(const std::type_info& type, Ref<WorldSystem> (*create)());
    std::vector<Ref<Component>> AllComponents(Inactive inactive) const;
    void HandOutHostEvents();
    template <class Hook>
    void Broadcast(Hook hook);
    void RunSystems(FramePhase phase);
    void StartNewComponents();
    void DestroyWhatIsDue();
    void End();

    WorldSetup m_setup;
    std::vector<Ref<WorldSystem>> m_systems;
    std::vector<Handle<Transform>> m_roots;
    ComponentList m_toStart{&Component::m_startSlot};
    ComponentList m_toUpdate{&Component::m_updateSlot};
    ComponentList m_toLateUpdate{&Component::m_lateUpdateSlot};
    std::vector<Doom> m_doomed;
    /// What was destroyed in this frame. Its code may still be running.
    std::vector<Ref<Object>> m_remains;
    bool m_hasQuit = false;
    bool m_ending = false;
};

} // namespace Velmor
