#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class ActiveMission;
class Button;
class Image;
class Label;
class MissionDescription;
class MissionDescriptionScriptable;
class SceneObject;
class UIScaleTween;

/// One small mission tile: its icon and how far it has come. A tap opens the missions menu at its tab.
class MissionPreview final : public Component {
public:
    static void Describe(Type<MissionPreview>& type);

    /// Not hidden, and past its first-time guide if it waits for one.
    static bool IsVisible(const ActiveMission& mission);
    /// Its target, taken as at least 1.
    static int TargetOf(const MissionDescription& description);
    static bool IsReached(const ActiveMission& mission);
    /// "{0}/{1}", the value no higher than the target.
    static std::string ProgressText(const ActiveMission& mission);

    void SetMission(const Ref<ActiveMission>& activeMission);
    void ClearMission();
    /// A layer without a sprite is switched off.
    void SetIcons(const AssetReference& backSprite, const AssetReference& frontSprite) const;
    void SetIcons(const MissionDescriptionScriptable& asset) const;
    void SetProgress(std::string_view text) const;
    void ShowProgress(bool shown) const;
    void OnButtonClicked();

    const Ref<ActiveMission>& GetActiveMission() const { return m_activeMission; }

private:
    void OnDestroy() override;
    void OnMissionValueChange();

    Handle<Button> m_button;
    Handle<Image> m_backImage;
    Handle<Image> m_frontImage;
    Handle<Label> m_progressText;
    /// What the progress stands on, hidden with it.
    Handle<SceneObject> m_progressParent;
    Handle<Image> m_dailyMissionIndicator;
    Handle<UIScaleTween> m_scaleTween;
    Handle<SceneObject> m_completedParent;
    Color m_defaultTextColor = Color::White;
    Color m_completedTextColor = Color::White;
    int m_currentDisplayedValue = -1;
    Ref<ActiveMission> m_activeMission;
};

} // namespace Velmor
