#pragma once

#include <vector>

#include "client/frame/Singleton.h"
#include "client/missions/guide/MissionGuideElement.h"

namespace Velmor {

class MissionDescriptionScriptable;

/// The elements that walk the player through one mission while it is active.
struct MissionGuide {
    static void Describe(Type<MissionGuide>& type);

    void UpdateElements(bool isActualGuide);
    void UpdateElement(MissionGuideElement& element);
    void UpdateStateValidators();

    Ptr<const MissionDescriptionScriptable> m_missionDescriptionScriptable;
    std::vector<Ref<MissionGuideElement>> m_elements;
    /// Once this mission is done, the guide is never actual again.
    Ptr<const MissionDescriptionScriptable> m_ignoreGuideMission;
    bool m_isActualGuide = false;
};

/// The mission guides of a scene.
class MissionGuideHolder final : public Component {
public:
    static void Describe(Type<MissionGuideHolder>& type);

    std::vector<MissionGuide>& Guides() { return m_guides; }

    // For the events of the elements.
    void Log(const std::string& msg);
    void PlayFallbackCutscene(const std::string& line);
    void PlayCutscene(const std::string& script);

    std::vector<MissionGuide> m_guides;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unregister();

    bool m_added = false;
};

/// Keeps the guides of the active missions up to date, across scenes, and updates their elements twice a second.
class MissionGuideManager final : public SingletonComponent<MissionGuideManager> {
public:
    static constexpr float _updateTimerInterval = 0.5f;

    static void Describe(Type<MissionGuideManager>& type);

    void UpdateActualMissions();
    void UpdateMissionGuides();
    void UpdateStateValidatorsAndMissionGuides();
    void AddGuideHolder(const Handle<MissionGuideHolder>& holder);
    void RemoveGuideHolder(const Handle<MissionGuideHolder>& holder);

    /// Guides are copied into their holders, so they are named by holder and place.
    int ActualGuideCount() const { return static_cast<int>(m_actualGuides.size()); }

private:
    struct GuideRef {
        Handle<MissionGuideHolder> holder;
        std::size_t index = 0;
        MissionGuide* Get() const;
    };

    void OnInit() override;
    void OnDestroy() override;
    void Update() override;
    void MissionContainer_OnMissionAdded();
    void MissionContainer_OnMissionCompleted();
    void StartFlowFinished();

    std::vector<Handle<MissionGuideHolder>> m_guideHolders;
    std::vector<GuideRef> m_actualGuides;
    float m_timer = 0;
};

} // namespace Velmor
