/*
 * Fills one mission's panel with text, icons, rewards, progress and buttons, from a running
 * mission or from a bare description. Both setups store the description and share the code that
 * fills rewards, icons, text and the help button. The one for a running mission also keeps the
 * mission itself and shows its progress. Help and the cheat act later on what the last setup
 * stored, so a setup has to come before them.
 */
#include "client/missions/screens/MissionDisplay.h"

#include <algorithm>
#include <utility>

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/Board.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/missions/screens/MissionsMenu.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float CheatDelaySeconds = 0.5f;
constexpr float MessageSeconds = 2;

// Entry i shows reward i, and entries past the last reward are switched off, so that nothing stays
// visible from an earlier setup. With three entries and two rewards, entries 0 and 1 are filled
// and entry 2 is hidden. The reward in a hidden entry is not cleared, which RewardDisplayOf has to
// allow for.
template <class T>
void ShowEntries(const std::vector<Handle<MissionRewardDisplay>>& entries, const std::vector<T>& rewards) {
    for (int index = 0; index < CountOf(entries); ++index) {
        const bool shown = index < CountOf(rewards);
        entries[index]->Owner()->SetActive(shown);
        if (shown) {
            entries[index]->SetReward(rewards[index]);
        }
    }
}

/// The board items of a reward, each once and in the order of its first place, with how many of it there are.
std::vector<std::pair<Ptr<const GridItemData>, int>> Counted(const std::vector<Ptr<const GridItemData>>& items) {
    // A searched list rather than a map keeps the order of first places: items A, B, A become (A,
    // 2), (B, 1).
    std::vector<std::pair<Ptr<const GridItemData>, int>> counted;
    for (const Ptr<const GridItemData>& item : items) {
        const auto entry = std::ranges::find_if(counted, [&](const auto& each) { return each.first == item; });
        if (entry == counted.end()) {
            counted.emplace_back(item, 1);
        } else {
            ++entry->second;
        }
    }
    return counted;
}

} // namespace

// The fields bound as optional are tested before they are used below, while the others are used
// untested. A new field should keep to the same split.
void MissionDisplay::Describe(Type<MissionDisplay>& type) {
    type.Base<Component>()
        .Field("m_missionPreview", &MissionDisplay::m_missionPreview)
        .OptionalField("m_descriptionText", &MissionDisplay::m_descriptionText)
        .OptionalField("m_findHelpButton", &MissionDisplay::m_findHelpButton)
        .OptionalField("m_completeCheatButton", &MissionDisplay::m_completeCheatButton)
        .OptionalField("m_rewardLine", &MissionDisplay::m_rewardLine)
        .Field("m_rewardDisplays", &MissionDisplay::m_rewardDisplays)
        .Field("m_gridItemDisplays", &MissionDisplay::m_gridItemDisplays)
        .OptionalField("m_mergeEnergyDisplay", &MissionDisplay::m_mergeEnergyDisplay)
        .Operation("FindHelp", &MissionDisplay::FindHelp)
        .Operation("CompleteMissionCheat", &MissionDisplay::CompleteMissionCheat);
}

// The key is asked for first, so that a mission that is not active gives null instead of a lookup
// for a missing key.
Ref<ActiveMission> MissionDisplay::FindActiveMission(const MissionDescription& description) {
    const MissionContainer& container = Board::Missions();
    return container.ContainsKey(description.Id) ? container.Item(description.Id) : nullptr;
}

// The target goes through TargetOf, so the text names the same number as the tile's progress, and
// at least 1. The arguments must stay in this order, target before name, as the localized formats
// count on it.
void MissionDisplay::ShowDescription(TextLocalizer& text, const MissionDescription& description) {
    const auto [format, targetName] = LocalizationExtensions::GetLocalizedMissionDescription(description);
    text.SetStringDirect(format, MissionPreview::TargetOf(description), targetName);
}

void MissionDisplay::ShowCompleteCheat(bool missionToDo) const {
    // The cheat pays without the server.
    if (m_completeCheatButton) {
        // This switches the button both ways, so a panel that is used again for a finished mission
        // loses the button it had before.
        m_completeCheatButton->Owner()->SetActive(missionToDo && Configuration().IsTestMode());
    }
}

// The mission must not be null, since it is read at once.
void MissionDisplay::SetupFromActiveMission(const Ref<ActiveMission>& mission, bool singleDisplay) {
    m_missionDescription = mission->Description();
    SetupActiveMissionInfo(mission);
    SetupMissionDescriptionInfo(*m_missionDescription, singleDisplay);
}

void MissionDisplay::SetupFromMissionDescription(Ptr<const MissionDescription> description, bool singleDisplay) {
    m_missionDescription = description;
    // Without this, a panel used again would let FindHelp lead to the mission it showed before.
    // With null, FindHelp looks for an active mission by the description instead.
    m_mission = nullptr;
    ShowCompleteCheat(false);
    SetupMissionDescriptionInfo(*description, singleDisplay);
    m_missionPreview->ShowProgress(false);
}

// This is the live half of the setup. It leaves m_missionDescription as it is, so call it alone
// only for the mission the panel already shows, or the cheat would act on another one.
void MissionDisplay::SetupActiveMissionInfo(const Ref<ActiveMission>& mission) {
    m_mission = mission;
    ShowCompleteCheat(!mission->MissionComplete());
    m_missionPreview->ShowProgress(true);
    // The text is written once. Unlike SetMission, this does not subscribe the tile to the
    // mission, so a later change needs another call.
    m_missionPreview->SetProgress(MissionPreview::ProgressText(*mission));
}

void MissionDisplay::SetupMissionDescriptionInfo(const MissionDescription& description, bool singleDisplay) {
    const MissionReward& reward = description.MissionReward;
    if (singleDisplay) {
        std::string line;
        for (const ResourceAmount& resource : reward.ResourceRewards) {
            // The first entry serves only to turn amounts into text here, and the pieces are
            // joined in the order of the rewards. There must be at least one entry, since at()
            // throws on an empty list as soon as there is something to write.
            line += m_rewardDisplays.at(0)->GetReward(resource);
        }
        if (reward.ExtraEnergy > 0) {
            line += m_rewardDisplays.at(0)->GetEnergyReward(reward.ExtraEnergy);
        }
        if (m_rewardLine) {
            m_rewardLine->SetText(line);
            // A mission that pays board items alone has an empty line, which is hidden.
            m_rewardLine->Owner()->SetActive(!line.empty());
        }
    } else {
        ShowEntries(m_rewardDisplays, reward.ResourceRewards);
        if (m_mergeEnergyDisplay) {
            m_mergeEnergyDisplay->Owner()->SetActive(reward.ExtraEnergy > 0);
            if (reward.ExtraEnergy > 0) {
                m_mergeEnergyDisplay->SetEnergyReward(reward.ExtraEnergy);
            }
        }
    }
    // Three of one item take one entry that says so, so that a display shows all that the mission pays.
    const auto items = Counted(reward.GridItemRewards);
    // This runs in both modes, because the single line carries only resources and energy.
    for (int index = 0; index < CountOf(m_gridItemDisplays); ++index) {
        const bool shown = index < CountOf(items);
        m_gridItemDisplays[index]->Owner()->SetActive(shown);
        if (shown) {
            m_gridItemDisplays[index]->SetReward(items[index].first, items[index].second);
        }
    }

    // A description without an asset leaves the icons as they were.
    if (const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(&description)) {
        m_missionPreview->SetIcons(*asset);
    }
    if (m_descriptionText) {
        ShowDescription(*m_descriptionText, description);
    }
    if (m_findHelpButton) {
        // The mission is looked up by its description and not taken from m_mission, so the button
        // is also offered on a panel that was set up from a bare description, as long as that
        // mission is active and unfinished.
        const Ref<ActiveMission> active = FindActiveMission(description);
        const bool offered =
            active && !active->MissionComplete() && MissionHelpFinder::HasImplementedHelpMethod(*active->Description());
        if (m_findHelpButton->Owner()->IsActiveSelf() != offered) {
            m_findHelpButton->Owner()->SetActive(offered);
        }
    }
}

// Only active entries count, because a hidden one may still hold the reward of an earlier setup.
// Resources are compared by address, so pass the resource object itself and not a copy.
Handle<MissionRewardDisplay> MissionDisplay::RewardDisplayOf(const Resource& resource) const {
    return FirstOrDefault(m_rewardDisplays, [&](const Handle<MissionRewardDisplay>& entry) {
        return entry->Owner()->IsActiveSelf() && entry->ResourceReward().resource.Get() == &resource;
    });
}

void MissionDisplay::FindHelp() {
    // The mission given at setup comes first, then the active one of the stored description.
    // Neither exists before a setup, or when a bare description's mission is not active, and the
    // player then gets a message.
    const Ref<ActiveMission> mission =
        m_mission ? m_mission : (m_missionDescription ? FindActiveMission(*m_missionDescription) : nullptr);
    if (!mission) {
        TooltipManager::GlobalMessage(NonGameplayLocalizations::SomethingWentWrong(), std::nullopt, MessageSeconds);
        return;
    }
    // From here on only the local mission is used, so nothing depends on this panel after its
    // window was told to hide.
    WindowManager::HideCurrent();
    MissionHelpFinder::MissionHelp(*mission->Description(), true, true);
}

void MissionDisplay::CompleteMissionCheat() {
    // The test mode is checked here as well as for the button, since the operation is bound by
    // name and can be called without the button being visible.
    if (!Configuration().IsTestMode() || !m_missionDescription) {
        return;
    }
    // The routine runs on the event system's controller and takes its values by copy, so it does
    // not depend on this panel, whose menu is hidden just below.
    EventSystemController::Instance()->StartRoutine(
        CompleteAfterDelay(m_missionDescription->MissionType, m_missionDescription->TargetSpecifier));
    if (const Handle<MissionsMenu> menu = WindowManager::GetExistingWindow<MissionsMenu>(false)) {
        menu->Hide();
    }
}

Routine MissionDisplay::CompleteAfterDelay(MissionType type, int targetSpecifier) {
    co_await Seconds(CheatDelaySeconds);
    // The container is fetched after the wait, so that no reference to it is held across the
    // delay. The rewards are then claimed for exactly the ids that the completion returned.
    MissionContainer& container = Board::Missions();
    const MissionIds completed = MissionLogic::CompleteMissions(container, type, targetSpecifier);
    MissionLogic::ClaimMissionRewards(container, completed, Board::RewardParameters());
}

} // namespace Velmor
