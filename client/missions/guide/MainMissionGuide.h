#pragma once

#include <vector>

#include "client/frame/Singleton.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

class MissionPreview;
class TextLocalizer;

/// One mission of a chain; a replaceable one is shown only until the order yields another.
struct MissionSubSectionItem {
    static void Describe(Type<MissionSubSectionItem>& type);

    /// By name: the order is read before the missions are.
    std::string m_mission;
    bool m_replacable = false;
};

/// A chain of missions, in the order they are played.
struct MainMissionSubSection {
    struct Relevant {
        /// -1 for none.
        int itemIndex = -1;
        Ref<ActiveMission> mission;
        bool replacable = true;
        bool allDone = false;
    };

    static void Describe(Type<MainMissionSubSection>& type);

    Relevant GetMostRelevantMission(const MissionContainer& container) const;

    std::vector<MissionSubSectionItem> m_missionItems;
};

/// A part of the story: its chains, and a root mission that takes over once the override mission is done.
struct MainMissionSection {
    struct Relevant {
        Ref<ActiveMission> mission;
        bool temporary = false;
        bool sectionDone = false;
    };

    static void Describe(Type<MainMissionSection>& type);

    Relevant GetMostRelevantMission(const MissionContainer& container) const;
    /// The override mission is done and the root mission is being played.
    bool RootTakesOver(const MissionContainer& container) const;

    std::string m_rootMission;
    std::string m_overrideMission;
    std::vector<MainMissionSubSection> m_items;
};

/// The order of the story's missions, which decides the HUD's main mission.
class MissionGuideOrderScriptable final : public SingletonAsset<MissionGuideOrderScriptable> {
public:
    struct Relevant {
        Ref<ActiveMission> mission;
        bool temporary = false;
    };

    static void Describe(Type<MissionGuideOrderScriptable>& type);

    /// -1 for none. A section that is neither done nor playing ends the search.
    int GetMostRelevantGuideSection(const MissionContainer& container) const;
    Relevant GetMostRelevantMission(const MissionContainer& container) const;
    Relevant GetMostRelevantMission(int missionSection, const MissionContainer& container) const;

    std::vector<MainMissionSection> m_missionGuideSections;
};

/// The HUD's one main mission, with what it asks. Without one from the order, the first regular mission stands in.
class MainMissionGuideController final : public Component {
public:
    static void Describe(Type<MainMissionGuideController>& type);

    void SetMostRelevantMission();
    void MissionCompleted(Ptr<const MissionDescription> mission);
    void MissionsAdded(const MissionContainer::Missions& missions);

    const Handle<MissionPreview>& Preview() const { return m_missionPreview; }
    bool IsTemporaryMission() const { return m_isTemporaryMission; }

private:
    void OnStart() override;
    void OnDestroy() override;

    /// The section that now shows its root mission because its override mission is done.
    bool RootTookOver(int section) const;

    Handle<MissionPreview> m_missionPreview;
    Handle<TextLocalizer> m_descriptionText;
    bool m_isTemporaryMission = false;
};

} // namespace Velmor
