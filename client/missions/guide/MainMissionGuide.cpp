#include "client/missions/guide/MainMissionGuide.h"

#include "client/merge/grid/Board.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/ui/text/TextLocalizer.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

/// 0 for none, or a name that no mission has.
int IdOf(const std::string& mission) {
    const Ptr<const MissionDescription> description =
        mission.empty() ? nullptr : MissionDescription::GetInstanceOrDefaultByString(mission);
    return description ? description->Id : 0;
}

bool IsActive(const MissionContainer& container, const std::string& mission) {
    const int id = IdOf(mission);
    return id != 0 && container.ContainsKey(id);
}

Ref<ActiveMission> ActiveOf(const MissionContainer& container, const std::string& mission) {
    return IsActive(container, mission) ? container.Item(IdOf(mission)) : nullptr;
}

bool IsCompleted(const MissionContainer& container, const std::string& mission) {
    const int id = IdOf(mission);
    return id != 0 && container.completedMissions.Find(id) != nullptr;
}

} // namespace

void MissionSubSectionItem::Describe(Type<MissionSubSectionItem>& type) {
    type.Field("m_mission", &MissionSubSectionItem::m_mission)
        .Field("m_replacable", &MissionSubSectionItem::m_replacable);
}

void MainMissionSubSection::Describe(Type<MainMissionSubSection>& type) {
    type.Field("m_missionItems", &MainMissionSubSection::m_missionItems);
}

MainMissionSubSection::Relevant MainMissionSubSection::GetMostRelevantMission(const MissionContainer& container) const {
    for (int index = 0; index < CountOf(m_missionItems); ++index) {
        if (const Ref<ActiveMission> active = ActiveOf(container, m_missionItems[index].m_mission)) {
            return {index, active, m_missionItems[index].m_replacable, false};
        }
    }
    const bool allDone =
        All(m_missionItems, [&](const MissionSubSectionItem& item) { return IsCompleted(container, item.m_mission); });
    return {-1, nullptr, true, allDone};
}

void MainMissionSection::Describe(Type<MainMissionSection>& type) {
    type.OptionalField("m_rootMission", &MainMissionSection::m_rootMission)
        .OptionalField("m_overrideMission", &MainMissionSection::m_overrideMission)
        .Field("m_items", &MainMissionSection::m_items);
}

bool MainMissionSection::RootTakesOver(const MissionContainer& container) const {
    return IsCompleted(container, m_overrideMission) && IsActive(container, m_rootMission);
}

MainMissionSection::Relevant MainMissionSection::GetMostRelevantMission(const MissionContainer& container) const {
    bool sectionDone = IsCompleted(container, m_overrideMission) && IsCompleted(container, m_rootMission);
    if (RootTakesOver(container)) {
        return {ActiveOf(container, m_rootMission), false, sectionDone};
    }
    std::optional<MainMissionSubSection::Relevant> best;
    for (const MainMissionSubSection& subSection : m_items) {
        const MainMissionSubSection::Relevant found = subSection.GetMostRelevantMission(container);
        sectionDone = sectionDone && found.allDone;
        if (found.mission && (!best || found.itemIndex < best->itemIndex)) {
            best = found;
        }
    }
    if (!best) {
        return {nullptr, false, sectionDone};
    }
    return {best->mission, best->replacable, sectionDone};
}

void MissionGuideOrderScriptable::Describe(Type<MissionGuideOrderScriptable>& type) {
    type.Base<Component>().Field("m_missionGuideSections", &MissionGuideOrderScriptable::m_missionGuideSections);
}

int MissionGuideOrderScriptable::GetMostRelevantGuideSection(const MissionContainer& container) const {
    for (int index = 0; index < CountOf(m_missionGuideSections); ++index) {
        const MainMissionSection::Relevant found = m_missionGuideSections[index].GetMostRelevantMission(container);
        if (found.mission) {
            return index;
        }
        if (!found.sectionDone) {
            return -1;
        }
    }
    return -1;
}

MissionGuideOrderScriptable::Relevant MissionGuideOrderScriptable::GetMostRelevantMission(
    const MissionContainer& container) const {
    return GetMostRelevantMission(GetMostRelevantGuideSection(container), container);
}

MissionGuideOrderScriptable::Relevant MissionGuideOrderScriptable::GetMostRelevantMission(
    int missionSection, const MissionContainer& container) const {
    if (missionSection < 0 || missionSection >= CountOf(m_missionGuideSections)) {
        return {};
    }
    const MainMissionSection::Relevant found =
        m_missionGuideSections[static_cast<size_t>(missionSection)].GetMostRelevantMission(container);
    return {found.mission, found.temporary};
}

void MainMissionGuideController::Describe(Type<MainMissionGuideController>& type) {
    type.Base<Component>()
        .Field("m_missionPreview", &MainMissionGuideController::m_missionPreview)
        .Field("m_descriptionText", &MainMissionGuideController::m_descriptionText);
}

void MainMissionGuideController::OnStart() {
    if (!m_missionPreview->GetActiveMission()) {
        SetMostRelevantMission();
    }
    MissionContainer::OnMissionCompleted.Add(this, &MainMissionGuideController::MissionCompleted);
    MissionContainer::OnMissionsAdded.Add(this, &MainMissionGuideController::MissionsAdded);
}

void MainMissionGuideController::OnDestroy() {
    MissionContainer::OnMissionCompleted.RemoveAll(this);
    MissionContainer::OnMissionsAdded.RemoveAll(this);
}

void MainMissionGuideController::SetMostRelevantMission() {
    const MissionContainer& container = Board::Missions();
    const MissionGuideOrderScriptable::Relevant found =
        MissionGuideOrderScriptable::Instance()->GetMostRelevantMission(container);
    if (found.mission) {
        m_isTemporaryMission = found.temporary;
        m_missionPreview->SetMission(found.mission);
        MissionDisplay::ShowDescription(*m_descriptionText, *found.mission->Description());
        Owner()->SetActive(true);
        return;
    }
    m_isTemporaryMission = true;
    const Ref<ActiveMission> fallback = FirstOrDefault(
        container.activeRegularMissions(), [](const Ref<ActiveMission>& mission) { return !mission->Hidden(); });
    if (fallback) {
        m_missionPreview->SetMission(fallback);
        // The text must go with the mission it now stands beside.
        MissionDisplay::ShowDescription(*m_descriptionText, *fallback->Description());
    }
    // A card about no mission would only tell of one that is over.
    Owner()->SetActive(fallback != nullptr);
}

bool MainMissionGuideController::RootTookOver(int section) const {
    const std::vector<MainMissionSection>& sections = MissionGuideOrderScriptable::Instance()->m_missionGuideSections;
    return section >= 0 && section < CountOf(sections) &&
           sections[static_cast<size_t>(section)].RootTakesOver(Board::Missions());
}

void MainMissionGuideController::MissionCompleted(Ptr<const MissionDescription> mission) {
    const int section = MissionGuideOrderScriptable::Instance()->GetMostRelevantGuideSection(Board::Missions());
    const Ref<ActiveMission>& shown = m_missionPreview->GetActiveMission();
    const bool wasShown = shown && shown->MissionDescriptionId == mission->Id;
    const std::vector<MainMissionSection>& sections = MissionGuideOrderScriptable::Instance()->m_missionGuideSections;
    const bool overrideDone = section >= 0 && section < CountOf(sections) &&
                              IdOf(sections[static_cast<size_t>(section)].m_overrideMission) == mission->Id &&
                              RootTookOver(section);
    if (wasShown) {
        m_missionPreview->ClearMission();
    }
    if (wasShown || overrideDone) {
        SetMostRelevantMission();
    }
}

void MainMissionGuideController::MissionsAdded(const MissionContainer::Missions&) {
    const int section = MissionGuideOrderScriptable::Instance()->GetMostRelevantGuideSection(Board::Missions());
    if (!m_missionPreview->GetActiveMission() || m_isTemporaryMission || RootTookOver(section)) {
        SetMostRelevantMission();
    }
}

} // namespace Velmor
