/*
 * Drives one run of the game, from making its systems through its frames to the teardown. The
 * constructor publishes the World in s_current, which the static accessors read, and End clears
 * it. RunFrame leads events, component hooks, system phases, routines and destruction through a
 * fixed order, and Run repeats it until Quit has been called. What is to be destroyed waits in
 * m_doomed for its time.
 */
#include "platform/scene/World.h"

#include <chrono>

#include "core/Lists.h"
#include "core/Type.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/RoutineRun.h"
#include "platform/scene/Task.h"

namespace Velmor {
namespace {

World* s_current = nullptr;

} // namespace

void WorldSystem::Describe(Type<WorldSystem>&) {}

World::World(WorldSetup setup) : m_setup(std::move(setup)) {
    if (s_current) {
        throw InvalidOperationException("There is a World already");
    }
    // Set before the systems are made, so that their constructors can already use
    // World::Current().
    s_current = this;
    try {
        AddDescribedSystems();
    } catch (...) {
        // No destructor runs for an object whose constructor threw, so what exists by now is taken
        // down here, and s_current is free for another World.
        End();
        throw;
    }
}

World::~World() {
    End();
}

bool World::Exists() {
    return s_current != nullptr;
}

World& World::Current() {
    if (!s_current) {
        throw InvalidOperationException("There is no World");
    }
    return *s_current;
}

void World::RunFrame(double seconds) {
    FrameTime::Advance(seconds);
    HandOutHostEvents();
    RunSystems(FramePhase::Input);

    // Repeated before the later passes too, so that a component made in between is started before
    // its first Update or LateUpdate.
    StartNewComponents();
    m_toUpdate.ForEach([](Component& component) { component.Update(); });
    RunSystems(FramePhase::Update);

    StartNewComponents();
    RoutineRun::ResumeDue(false);
    RunContinuations();
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Animation);

    StartNewComponents();
    m_toLateUpdate.ForEach([](Component& component) { component.LateUpdate(); });
    RunSystems(FramePhase::LateUpdate);

    // Comes before layout and drawing, so that neither works with objects that are already due.
    DestroyWhatIsDue();
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);

    RoutineRun::ResumeDue(true);
    RunContinuations();
    RunSystems(FramePhase::EndOfFrame);
    DestroyWhatIsDue();
    // The frame's hooks and phases have returned by now, so these references can go.
    m_remains.clear();
    Guarded(nullptr, [this] { m_setup.audio.Update(); });
}

void World::Run() {
    using SteadyClock = std::chrono::steady_clock;
    for (auto last = SteadyClock::now(); !m_hasQuit; m_setup.host.WaitForNextFrame()) {
        const auto now = SteadyClock::now();
        // The exchange returns the previous frame's start and stores this one, so a step spans
        // start to start, waiting included. The first is close to zero.
        RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

void World::Quit() {
    // The flag is set before the hooks run, so a hook that calls Quit again starts no second
    // round.
    if (!std::exchange(m_hasQuit, true)) {
        Broadcast([](Component& component) { component.OnApplicationQuit(); });
    }
}

void World::AddDescribedSystems() {
    for (const TypeInfo* type : TypeInfo::All()) {
        // WorldSystem itself names no base and is thereby left out. A system may exist already, if
        // the constructor of an earlier one asked for it.
        const bool isSystem = type->BaseType() && type->IsA(TypeOf<WorldSystem>()) && type->CanCreate();
        if (isSystem && !FindSystem(type->CppType())) {
            // Created before it is listed: systems that its constructor asks for stand ahead of
            // it, have their turn earlier and are released later.
            const Ref<WorldSystem> system = Cast<WorldSystem>(type->Create());
            m_systems.push_back(system);
        }
    }
}

Ptr<WorldSystem> World::FindSystem(const std::type_info& type) const {
    for (const Ref<WorldSystem>& system : m_systems) {
        // Compares the exact dynamic type, so a subclass does not pass for its base.
        if (const WorldSystem& candidate = *system; typeid(candidate) == type) {
            return system;
        }
    }
    return nullptr;
}

WorldSystem& World::FindOrAddSystem(const std::type_info& type, Ref<WorldSystem> (*create)()) {
    if (const Ptr<WorldSystem> system = FindSystem(type)) {
        return *system;
    }
    const Ref<WorldSystem> system = create();
    return *m_systems.emplace_back(system);
}

std::vector<Ref<Component>> World::AllComponents(Inactive inactive) const {
    std::vector<Ref<Component>> components;
    for (const Handle<Transform>& root : m_roots) {
        const SceneObject& object = *root->Owner();
        if (inactive == Inactive::Include ? !object.IsDormant() : object.IsActiveInHierarchy()) {
            object.CollectComponents(inactive, components);
        }
    }
    return components;
}

void World::HandOutHostEvents() {
    while (const std::optional<HostEvent> event = m_setup.host.PollEvent()) {
        // Goes by index and reads the size anew, because a handler may add a system and move the
        // vector's storage. The newcomer still gets this event.
        for (size_t index = 0; index < m_systems.size(); ++index) {
            WorldSystem* system = m_systems[index].Get();
            Guarded(system, [&] { system->OnHostEvent(*event); });
        }
        const bool gainedFocus = event->kind == HostEvent::Kind::FocusGained;
        if (gainedFocus || event->kind == HostEvent::Kind::FocusLost) {
            Broadcast([&](Component& component) { component.OnApplicationFocus(gainedFocus); });
        } else if (event->kind == HostEvent::Kind::Quit) {
            Quit();
        }
    }
}

template <class Hook>
void World::Broadcast(Hook hook) {
    for (const Ref<Component>& component : AllComponents(Inactive::Skip)) {
        // The list was made before the first hook, and an earlier hook may have switched this
        // component off since. The Ref keeps it in memory.
        if (component->IsActiveAndEnabled()) {
            Guarded(component.Get(), [&] { hook(*component); });
        }
    }
}

void World::RunSystems(FramePhase phase) {
    for (size_t index = 0; index < m_systems.size(); ++index) {
        WorldSystem* system = m_systems[index].Get();
        Guarded(system, [&] { system->OnPhase(phase); });
    }
}

void World::StartNewComponents() {
    // A RunStart may create further components, so this goes round until none is waiting.
    while (!m_toStart.IsEmpty()) {
        m_toStart.ForEach([](Component& component) { component.RunStart(); });
    }
}

void World::DestroyWhatIsDue() {
    for (size_t index = 0; index < m_doomed.size(); ++index) {
        if (m_doomed[index].time > FrameTime::Now()) {
            continue;
        }
        // A copy, because hooks of the destruction may add to m_doomed and move its entries. The
        // loop reaches those additions too.
        const Handle<Object> target = m_doomed[index].target;
        if (const Handle<SceneObject> object = As<SceneObject>(target)) {
            object->DestroyNow();
        } else if (const Handle<Component> component = As<Component>(target); component && component->Owner()) {
            component->Owner()->Remove(*component);
        }
    }
    // A destroyed target's handle reads as null, so finished entries go and those with a later
    // time stay.
    std::erase_if(m_doomed, [](const Doom& doom) { return !doom.target; });
}

void World::End() {
    m_ending = true;
    // Newest first, so that the long-lived objects are still there for the last hooks of the others.
    while (!m_roots.empty()) {
        m_roots.back()->Owner()->DestroyNow();
    }
    RoutineRun::StopAll();
    m_remains.clear();
    // Clears the pointers that World::System<T>() remembers before the systems go. A system's
    // destructor may fill them again, hence the second call below.
    EndRun();
    while (!m_systems.empty()) {
        // Holds the system until it has left the list, so its destructor does not find itself
        // there.
        const Ref<WorldSystem> newest = m_systems.back();
        m_systems.pop_back();
    }
    EndRun();
    s_current = nullptr;
}

} // namespace Velmor
