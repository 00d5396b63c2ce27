#pragma once

#include <vector>

#include "core/Object.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Image;
class MissionPreview;
class ScrollView;
class SceneObject;

/// The HUD's strip of mission tiles, and its button that opens the missions menu. Finished missions lead the strip.
class MissionButton final : public Component {
public:
    static void Describe(Type<MissionButton>& type);

    /// Shows the notification dot when the daily missions want attention. Only opening the menu turns it off.
    void SetNotification() const;
    void UpdateMissionPreviews();
    void MissionsMenu();
    /// At the daily page, or the regular one. The dot goes until the menu closes.
    void OpenMenu(bool dailyMissions);

    /// Nothing without a scroll view. The arrows show where there is more to scroll to.
    void SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& bottomArrow,
                     const Handle<SceneObject>& topArrow);
    void ScrollMoved(const ScrollView& scroll, SceneObject& bottomArrow, SceneObject& topArrow) const;

    const std::vector<Handle<MissionPreview>>& Previews() const { return m_displayInstances; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnMissionCompleted(Ptr<const MissionDescription> mission);
    void OnMissionsAdded(const MissionContainer::Missions& missions);
    void OnDailyMissionsAdded(const MissionContainer::Missions& missions);
    void OnAnyMissionUpdated();
    /// A frame later, when the strip has its new size.
    static Routine SetupScrollNextFrame(Handle<MissionButton> button);
    static Routine SetNotificationNextFrame(Handle<MissionButton> button);
    /// Both are hidden while the whole strip fits.
    void ShowArrows(const ScrollView& scroll, SceneObject& bottomArrow, SceneObject& topArrow) const;

    Handle<SceneObject> m_defaultButton;
    Handle<Image> m_notif;
    Handle<MissionPreview> m_previewTemplate;
    Handle<Transform> m_previewParent;
    float m_scrollArrowVisibilityDistance = 0.05f;
    Handle<ScrollView> m_scrollRect;
    Handle<SceneObject> m_scrollTopArrow;
    Handle<SceneObject> m_scrollBotArrow;
    std::vector<Handle<MissionPreview>> m_displayInstances;
};

} // namespace Velmor
