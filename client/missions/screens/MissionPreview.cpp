/*
 * Draws a mission tile and keeps it in step with one live mission. Setting a mission subscribes
 * the tile to its value changes, and each change redraws number, colour, completed mark and tween
 * until the mission is cleared or the tile destroyed. A panel can also fill in icons and text by
 * itself, with no mission set. The static functions hold the rules for visibility, target and
 * progress text, so that other screens can share them without a tile.
 */
#include "client/missions/screens/MissionPreview.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/screens/MissionButton.h"
#include "client/missions/screens/MissionsMenu.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/ActiveMission.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void MissionPreview::Describe(Type<MissionPreview>& type) {
    type.Base<Component>()
        .OptionalField("m_button", &MissionPreview::m_button)
        .Field("m_backImage", &MissionPreview::m_backImage)
        .Field("m_frontImage", &MissionPreview::m_frontImage)
        .Field("m_progressText", &MissionPreview::m_progressText)
        .OptionalField("m_progressParent", &MissionPreview::m_progressParent)
        .OptionalField("m_dailyMissionIndicator", &MissionPreview::m_dailyMissionIndicator)
        .OptionalField("m_scaleTween", &MissionPreview::m_scaleTween)
        .OptionalField("m_completedParent", &MissionPreview::m_completedParent)
        .Field("m_defaultTextColor", &MissionPreview::m_defaultTextColor)
        .Field("m_completedTextColor", &MissionPreview::m_completedTextColor)
        .Operation("OnButtonClicked", &MissionPreview::OnButtonClicked);
}

bool MissionPreview::IsVisible(const ActiveMission& mission) {
    const Ptr<const MissionDescription> description = mission.Description();
    if (description->Hidden) {
        return false;
    }
    const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(description);
    // A mission without an asset has no guide to wait for and is visible.
    return !asset || !asset->m_shownAfterFirstTimeGuide ||
           GeneralGuideSettings::HasCompletedRequiredGuideForShowingMission(*asset);
}

int MissionPreview::TargetOf(const MissionDescription& description) {
    // A target of 0 would otherwise read "0/0" and count as reached from the start. Taken as 1 it
    // reads "0/1" and is still to be done.
    return std::max(1, description.TargetValue);
}

bool MissionPreview::IsReached(const ActiveMission& mission) {
    return mission.CurrentValue >= TargetOf(*mission.Description());
}

std::string MissionPreview::ProgressText(const ActiveMission& mission) {
    const int target = TargetOf(*mission.Description());
    // Only the upper end is capped: a value of 7 with a target of 5 reads "5/5".
    return Format("{0}/{1}", std::min(mission.CurrentValue, target), target);
}

void MissionPreview::SetMission(const Ref<ActiveMission>& activeMission) {
    // The old mission has to be left before the new one is stored, or its event would go on
    // calling this tile. This also resets the displayed value, so the first drawing plays no
    // tween.
    ClearMission();
    m_activeMission = activeMission;
    if (m_dailyMissionIndicator) {
        m_dailyMissionIndicator->Owner()->SetActive(activeMission->Description()->DailyMission);
    }
    // Removing the handler before adding it keeps it subscribed once, so that a change is drawn
    // once.
    activeMission->OnValueChanged.Remove(this, &MissionPreview::OnMissionValueChange);
    activeMission->OnValueChanged.Add(this, &MissionPreview::OnMissionValueChange);
    if (const Ptr<const MissionDescriptionScriptable> asset =
            MissionDescriptionScriptable::Of(activeMission->Description())) {
        SetIcons(*asset);
    }
    // The event only tells of later changes, so the present value is drawn here.
    OnMissionValueChange();
}

void MissionPreview::ClearMission() {
    if (m_activeMission) {
        m_activeMission->OnValueChanged.Remove(this, &MissionPreview::OnMissionValueChange);
    }
    m_activeMission = nullptr;
    // The value -1 stands for nothing drawn yet.
    m_currentDisplayedValue = -1;
}

void MissionPreview::SetIcons(const AssetReference& backSprite, const AssetReference& frontSprite) const {
    // The pairs hold addresses, because an initializer list copies its elements and the sprites
    // and handles should not be copied.
    for (const auto& [sprite, image] : {std::pair{&backSprite, &m_backImage}, std::pair{&frontSprite, &m_frontImage}}) {
        if (sprite->IsValid()) {
            ContentLoader::SetSprite(*sprite, *image);
        } else {
            (*image)->SetEnabled(false);
        }
    }
}

void MissionPreview::SetIcons(const MissionDescriptionScriptable& asset) const {
    const auto [back, front] = asset.GetMissionIcons();
    SetIcons(back, front);
}

void MissionPreview::SetProgress(std::string_view text) const {
    m_progressText->SetText(text);
}

// Without a parent object, the label's own object is switched instead.
void MissionPreview::ShowProgress(bool shown) const {
    (m_progressParent ? m_progressParent : m_progressText->Owner())->SetActive(shown);
}

// A mission must be set. That holds for the event, as the subscription lasts only from SetMission
// to ClearMission.
void MissionPreview::OnMissionValueChange() {
    const ActiveMission& mission = *m_activeMission;
    const bool reached = IsReached(mission);
    m_progressText->SetColor(reached ? m_completedTextColor : m_defaultTextColor);
    if (m_completedParent) {
        m_completedParent->SetActive(reached);
    }
    // The tween marks a real change: going from 3 to 4 plays it, while a first drawing, from -1 to
    // 3, or a repeated 4 does not. One that is already playing is not started again.
    if (m_scaleTween && m_currentDisplayedValue != -1 && m_currentDisplayedValue != mission.CurrentValue &&
        !m_scaleTween->IsPlaying()) {
        m_scaleTween->Play();
    }
    // This has to come after the comparison above, which needs the value drawn before.
    m_currentDisplayedValue = mission.CurrentValue;
    SetProgress(ProgressText(mission));
}

// Without a mission the click is logged and still opens the menu, at the regular page.
void MissionPreview::OnButtonClicked() {
    bool daily = false;
    if (m_activeMission) {
        daily = m_activeMission->Description()->DailyMission;
    } else {
        Log::Error("Active Mission is NULL.");
    }
    // A tile of the strip opens the menu as the strip's own button does.
    if (const Handle<MissionButton> strip = FindInParents<MissionButton>()) {
        strip->OpenMenu(daily);
    } else {
        WindowManager::Show<MissionsMenu>([daily](MissionsMenu& menu) { menu.OpenAt(daily); });
    }
}

void MissionPreview::OnDestroy() {
    ContentLoader::ReleaseSprite(m_backImage);
    ContentLoader::ReleaseSprite(m_frontImage);
    // The mission can outlive the tile, so the subscription must end here or a later change would
    // call a destroyed object.
    ClearMission();
}

} // namespace Velmor
