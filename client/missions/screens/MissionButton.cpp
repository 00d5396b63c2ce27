/*
 * Keeps a strip of mission previews, a notification dot and two scroll arrows in step with the
 * active missions, and opens the missions menu. Mission events lead to a rebuild of the strip,
 * which reuses its previews and clones new ones only when none is free. Work that must wait a
 * frame runs in static routines that hold a handle to the strip and check it again after the wait.
 * The dot is switched on by the notification check and off by opening the menu.
 */
#include "client/missions/screens/MissionButton.h"

#include "client/designdata/missions/DailyMissionStreakDataScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/Board.h"
#include "client/missions/daily/DailyMissions.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/missions/screens/MissionsMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void MissionButton::Describe(Type<MissionButton>& type) {
    type.Base<Component>()
        .Field("m_defaultButton", &MissionButton::m_defaultButton)
        .Field("m_notif", &MissionButton::m_notif)
        .Field("m_previewTemplate", &MissionButton::m_previewTemplate)
        .Field("m_previewParent", &MissionButton::m_previewParent)
        .Field("m_scrollArrowVisibilityDistance", &MissionButton::m_scrollArrowVisibilityDistance)
        .OptionalField("m_scrollRect", &MissionButton::m_scrollRect)
        .OptionalField("m_scrollTopArrow", &MissionButton::m_scrollTopArrow)
        .OptionalField("m_scrollBotArrow", &MissionButton::m_scrollBotArrow)
        .Operation("MissionsMenu", &MissionButton::MissionsMenu);
}

// Events tell of later changes only, so the dot and the strip are also brought up to date once
// here.
void MissionButton::OnStart() {
    MissionContainer::OnMissionsAdded.Add(this, &MissionButton::OnMissionsAdded);
    MissionContainer::OnMissionCompleted.Add(this, &MissionButton::OnMissionCompleted);
    MissionContainer::OnDailyMissionCompleted.Add(this, &MissionButton::OnMissionCompleted);
    // A new day's set may arrive while the strip is up, and it wants the dot at once.
    MissionContainer::OnDailyMissionsAdded.Add(this, &MissionButton::OnDailyMissionsAdded);
    ActiveMission::OnAnyMissionUpdated.Add(this, &MissionButton::OnAnyMissionUpdated);
    SetNotification();
    UpdateMissionPreviews();
}

void MissionButton::OnEnable() {
    StartRoutine(SetupScrollNextFrame(this));
}

void MissionButton::OnDestroy() {
    MissionContainer::OnMissionsAdded.RemoveAll(this);
    MissionContainer::OnMissionCompleted.RemoveAll(this);
    MissionContainer::OnDailyMissionCompleted.RemoveAll(this);
    MissionContainer::OnDailyMissionsAdded.RemoveAll(this);
    ActiveMission::OnAnyMissionUpdated.RemoveAll(this);
}

void MissionButton::OnAnyMissionUpdated() {
    SetNotification();
    UpdateMissionPreviews();
}

// This only ever switches the dot on: once lit it stays lit until OpenMenu clears it, even if the
// reason has passed. The dot also needs the daily missions to be unlocked.
void MissionButton::SetNotification() const {
    if (m_notif->Owner()->IsActiveSelf()) {
        return;
    }
    m_notif->Owner()->SetActive(DailyMissionsTab::ShouldShowNotification() &&
                                DailyMissionStreakDataScriptable::First()->DailyMissionsUnlocked(Board::Missions()));
}

// Matches previews to missions in three passes: free the previews whose mission has gone, give
// each visible mission a preview, then hide the free ones and move finished missions to the front.
// The previews are kept for reuse and never destroyed here.
void MissionButton::UpdateMissionPreviews() {
    const MissionContainer& container = Board::Missions();
    MissionContainer::Missions missions = container.activeRegularMissions();
    if (DailyMissionStreakDataScriptable::First()->DailyMissionsUnlocked(container)) {
        Append(missions, container.activeDailyMissions());
    }
    // The key is a flag and false sorts before true, so regular missions come ahead of daily ones.
    SortBy(missions, [](const Ref<ActiveMission>& mission) { return mission->Description()->DailyMission; });

    // Must run before the missions are placed, so that the previews freed here can be taken again
    // instead of cloning more.
    for (const Handle<MissionPreview>& preview : m_displayInstances) {
        if (preview->GetActiveMission() && !Contains(missions, preview->GetActiveMission())) {
            preview->ClearMission();
        }
    }
    for (const Ref<ActiveMission>& mission : missions) {
        if (!MissionPreview::IsVisible(*mission)) {
            continue;
        }
        // A mission keeps the preview it already has. Failing that it takes an empty one, and only
        // then is the template cloned.
        Handle<MissionPreview> preview = FirstOrDefault(m_displayInstances, [&](const Handle<MissionPreview>& shown) {
            return shown->GetActiveMission() == mission;
        });
        if (!preview) {
            preview = FirstOrDefault(m_displayInstances,
                                     [](const Handle<MissionPreview>& shown) { return !shown->GetActiveMission(); });
        }
        if (!preview) {
            preview = Clone(m_previewTemplate, m_previewParent);
            m_displayInstances.push_back(preview);
        }
        // Moving each preview to the end in turn leaves them in the order of the sorted missions,
        // wherever they stood before.
        preview->GetTransform()->SetAsLastSibling();
        preview->SetMission(mission);
        if (!preview->Owner()->IsActiveSelf()) {
            preview->Owner()->SetActive(true);
        }
    }
    // Each finished or reached mission goes to the very front, so a later one lands before an
    // earlier one: previews A, B, C with B and C finished end up as C, B, A.
    for (const Handle<MissionPreview>& preview : m_displayInstances) {
        if (!preview->GetActiveMission()) {
            preview->Owner()->SetActive(false);
        } else if (preview->GetActiveMission()->MissionComplete() ||
                   MissionPreview::IsReached(*preview->GetActiveMission())) {
            preview->GetTransform()->SetAsFirstSibling();
        }
    }
    m_defaultButton->SetActive(
        !Any(m_displayInstances, [](const Handle<MissionPreview>& preview) { return preview->GetActiveMission(); }));
}

void MissionButton::OnMissionCompleted(Ptr<const MissionDescription>) {
    UpdateMissionPreviews();
    // The routine runs on the event system controller rather than on this strip, so the strip may
    // be gone when it resumes. That is why it takes a handle.
    EventSystemController::Instance()->StartRoutine(SetupScrollNextFrame(this));
}

void MissionButton::OnMissionsAdded(const MissionContainer::Missions&) {
    UpdateMissionPreviews();
    EventSystemController::Instance()->StartRoutine(SetupScrollNextFrame(this));
}

void MissionButton::OnDailyMissionsAdded(const MissionContainer::Missions& missions) {
    OnMissionsAdded(missions);
    // Once the daily page has heard of the set too.
    EventSystemController::Instance()->StartRoutine(SetNotificationNextFrame(this));
}

Routine MissionButton::SetNotificationNextFrame(Handle<MissionButton> button) {
    co_await NextFrame();
    if (button) {
        button->SetNotification();
    }
}

void MissionButton::MissionsMenu() {
    OpenMenu(false);
}

// The dot must go out first, because SetNotification returns early while it is lit. When the menu
// closes, the check runs afresh and lights it again only if something is still waiting.
void MissionButton::OpenMenu(bool dailyMissions) {
    m_notif->Owner()->SetActive(false);
    WindowManager::Show<Velmor::MissionsMenu>(
        [dailyMissions](Velmor::MissionsMenu& menu) { menu.OpenAt(dailyMissions); },
        {.hideAction = [self = Handle<MissionButton>(this)] {
            if (self) {
                self->SetNotification();
            }
        }});
}

// Waits a frame after the previews change, so that the sizes compared in ShowArrows are not read
// in the middle of the change.
Routine MissionButton::SetupScrollNextFrame(Handle<MissionButton> button) {
    co_await NextFrame();
    if (button) {
        button->SetupScroll(button->m_scrollRect, button->m_scrollBotArrow, button->m_scrollTopArrow);
    }
}

void MissionButton::SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& bottomArrow,
                                const Handle<SceneObject>& topArrow) {
    // The scroll view and its arrows are optional fields, and the arrows work only with all three
    // present.
    if (!scroll || !bottomArrow || !topArrow) {
        return;
    }
    // A turn of the screen changes the room that the strip has, and the view reports that as a move too.
    scroll->OnScrolled.RemoveAll(this);
    // This runs again after each change of missions, so the old handler is removed first and a
    // single one remains. The handles are captured by value, as the handler outlives this call,
    // and they are checked on each move.
    scroll->OnScrolled.Add(this, [this, scroll, bottomArrow, topArrow](Vector2) {
        if (scroll && bottomArrow && topArrow) {
            ShowArrows(*scroll, *bottomArrow, *topArrow);
        }
    });
    ShowArrows(*scroll, *bottomArrow, *topArrow);
}

// Arrows make sense only when the content is taller than the view: 300 in a view of 200 scrolls,
// while 150 hides both.
void MissionButton::ShowArrows(const ScrollView& scroll, SceneObject& bottomArrow, SceneObject& topArrow) const {
    if (scroll.Content()->Size().y > UiRect::Of(scroll.GetTransform())->Size().y) {
        ScrollMoved(scroll, bottomArrow, topArrow);
    } else {
        bottomArrow.SetActive(false);
        topArrow.SetActive(false);
    }
}

// The position runs from 1 at the top to 0 at the bottom. With a distance of 0.1, a value of 1
// shows only the bottom arrow, 0.5 shows both and 0.05 only the top one.
void MissionButton::ScrollMoved(const ScrollView& scroll, SceneObject& bottomArrow, SceneObject& topArrow) const {
    const float value = scroll.NormalizedPosition().y;
    bottomArrow.SetActive(value > m_scrollArrowVisibilityDistance);
    topArrow.SetActive(value < 1 - m_scrollArrowVisibilityDistance);
}

} // namespace Velmor
