#pragma once

#include <vector>

#include "engine/data/missions/MissionType.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class ActiveMission;
class Button;
class Label;
class MissionDescription;
class MissionPreview;
class MissionRewardDisplay;
class Resource;
class TextLocalizer;

/// The whole of one mission: its tile, what it asks, what it pays, and a button that leads the player to it.
class MissionDisplay : public Component {
public:
    static void Describe(Type<MissionDisplay>& type);

    /// The active mission, regular or daily, of that description.
    static Ref<ActiveMission> FindActiveMission(const MissionDescription& description);
    /// The description's text, with its target and what it concerns.
    static void ShowDescription(TextLocalizer& text, const MissionDescription& description);

    /// A single display lists all resources in the first reward's line.
    virtual void SetupFromActiveMission(const Ref<ActiveMission>& mission, bool singleDisplay);
    /// Without its progress.
    virtual void SetupFromMissionDescription(Ptr<const MissionDescription> description, bool singleDisplay);

    void SetupActiveMissionInfo(const Ref<ActiveMission>& mission);
    void SetupMissionDescriptionInfo(const MissionDescription& description, bool singleDisplay);
    void FindHelp();
    /// Completes the mission and pays it, here and not on the server. For test builds only.
    void CompleteMissionCheat();

    const Handle<MissionPreview>& Preview() const { return m_missionPreview; }
    /// The entry that shows a resource, or none.
    Handle<MissionRewardDisplay> RewardDisplayOf(const Resource& resource) const;
    const Handle<MissionRewardDisplay>& EnergyDisplay() const { return m_mergeEnergyDisplay; }
    const std::vector<Handle<MissionRewardDisplay>>& RewardDisplays() const { return m_rewardDisplays; }
    const std::vector<Handle<MissionRewardDisplay>>& GridItemDisplays() const { return m_gridItemDisplays; }
    Ptr<const MissionDescription> Description() const { return m_missionDescription; }

protected:
    /// Only a test build has it, and only for a mission that is still to be done.
    void ShowCompleteCheat(bool missionToDo) const;

    Handle<MissionPreview> m_missionPreview;
    Handle<TextLocalizer> m_descriptionText;
    Handle<Button> m_findHelpButton;
    Handle<Button> m_completeCheatButton;
    /// The line of all resource rewards of a single display.
    Handle<Label> m_rewardLine;
    std::vector<Handle<MissionRewardDisplay>> m_rewardDisplays;
    std::vector<Handle<MissionRewardDisplay>> m_gridItemDisplays;
    Handle<MissionRewardDisplay> m_mergeEnergyDisplay;
    Ref<ActiveMission> m_mission;
    Ptr<const MissionDescription> m_missionDescription;

private:
    static Routine CompleteAfterDelay(MissionType type, int targetSpecifier);
};

} // namespace Velmor
