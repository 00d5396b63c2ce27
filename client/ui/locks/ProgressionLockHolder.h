#pragma once

#include "client/frame/save/FirstTimeGuide.h"
#include "client/ui/locks/ProgressionLockElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class MissionDescriptionScriptable;

/// Elements that open with one mission, or with one first-time guide.
struct ProgressionLock {
    static void Describe(Type<ProgressionLock>& type);

    /// Whether the player has come far enough for an element with that condition.
    bool IsUnlocked(ProgressionType condition) const;

    Ptr<const MissionDescriptionScriptable> m_missionDescriptionScriptable;
    /// Counts only without a mission.
    std::optional<FirstTimeGuide> m_firstTimeGuide;
    std::vector<Ref<ProgressionLockElement>> m_elements;
    /// Once this is completed, everything is unlocked.
    Ptr<const MissionDescriptionScriptable> m_ignoreLockMission;
};

/// Lists the progression locks of a scene or a window.
class ProgressionLockHolder final : public Component {
public:
    static void Describe(Type<ProgressionLockHolder>& type);

    /// Whoever plays cutscenes listens, and has that character speak that line.
    static inline PerRun<Event<const std::string&, const std::string&>> OnCustomizedCutsceneWanted;

    const std::vector<ProgressionLock>& Locks() const { return m_locks; }

    // For templates to wire.
    void Log(const std::string& message);
    void PlayFallbackCutscene(const std::string& line);

private:
    void OnEnable() override;
    void OnDestroy() override;

    std::vector<ProgressionLock> m_locks;
};

} // namespace Velmor
