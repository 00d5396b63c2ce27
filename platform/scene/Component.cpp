/*
 * Moves a component through its life by a few flags. Wake runs OnWake once, RefreshRunning then
 * compares the flags with the object's activity and calls OnEnable or OnDisable on a change, and
 * RunStart lets it into the per-frame lists. Halt ends the running state for good and comes before
 * RunDestroy.
 */
#include "platform/scene/Component.h"

#include "core/Format.h"
#include "core/Type.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/RoutineRun.h"
#include "platform/scene/World.h"

namespace Velmor {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    if (m_transform == this) {
        throw InvalidOperationException("An object cannot do without its transform");
    }
    if (IsAlive()) {
        World::Current().m_doomed.push_back({this, FrameTime::Now()});
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_ending || !m_owner || !m_owner->IsActiveInHierarchy()) {
        if (World::Exists() && !World::IsEnding()) {
            Log::Warning(Format("{0} cannot start a routine while its object is inactive", ClassName()));
        }
        return {};
    }
    const std::shared_ptr<RoutineRun> run = RoutineRun::Prepare(std::move(routine), this);
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle; });
    // Listed before the first Resume, so that a routine whose first stretch calls StopAllRoutines
    // is found there.
    m_routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(m_routines, {})) {
        handle.Stop();
    }
}

const TypeInfo& Component::TransformType() const {
    return TypeOf<Transform>();
}

void Component::Update() {
    // Reached only when a class does not override Update. Clearing the flag keeps JoinFrames from
    // adding the component again after it is next enabled.
    m_updates = false;
    World::Current().m_toUpdate.Remove(*this);
}

void Component::LateUpdate() {
    m_lateUpdates = false;
    World::Current().m_toLateUpdate.Remove(*this);
}

void Component::Wake() {
    if (!m_awake && !m_ending && m_owner->IsActiveInHierarchy()) {
        m_awake = true;
        Guarded(this, [this] { OnWake(); });
    }
}

void Component::RefreshRunning() {
    const bool running = m_enabled && m_awake && !m_ending && m_owner->IsActiveInHierarchy();
    // The new state is stored before any hook runs, so a hook that calls SetEnabled compares
    // against it, and a call that changes nothing triggers no hook.
    if (running == std::exchange(m_running, running)) {
        return;
    }
    World& world = World::Current();
    if (running) {
        // The lists are joined before OnEnable. If that hook disables the component, the nested
        // call can take it off again; joining afterwards would leave a disabled component listed.
        m_started ? JoinFrames() : world.m_toStart.Add(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        world.m_toStart.Remove(*this);
        world.m_toUpdate.Remove(*this);
        world.m_toLateUpdate.Remove(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::RunStart() {
    World::Current().m_toStart.Remove(*this);
    m_started = true;
    // Also before the hook, so that an OnStart that disables the component gets it removed from
    // the frame lists.
    JoinFrames();
    OnStart();
}

void Component::JoinFrames() {
    if (m_updates) {
        World::Current().m_toUpdate.Add(*this);
    }
    if (m_lateUpdates) {
        World::Current().m_toLateUpdate.Add(*this);
    }
}

void Component::Halt() {
    // Set first, since it makes RefreshRunning see the component as not running, and bars later
    // waking, enabling and starting of routines.
    m_ending = true;
    RefreshRunning();
    StopAllRoutines();
}

void Component::RunDestroy() {
    if (std::exchange(m_awake, false)) {
        Guarded(this, [this] { OnDestroy(); });
    }
}

} // namespace Velmor
