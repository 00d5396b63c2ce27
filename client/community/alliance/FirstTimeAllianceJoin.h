#pragma once

#include "client/ui/windows/Window.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class InputField;
class MissionDescription;
class MissionDescriptionScriptable;

/// Invites a player who is still alone into an alliance, once the blocking mission is done.
class FirstTimeAllianceJoinListener final : public Component {
public:
    static void Describe(Type<FirstTimeAllianceJoinListener>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnMissionCompleted(Ptr<const MissionDescription> mission);
    /// Queued before the join window and above it, so that it plays first.
    void PlayJoinCutscene() const;
    /// Queues the join window, which comes once the player has closed everything else.
    static void ShowFirstTimeJoin();

    AssetReference m_joinAllianceCutscene;
    Ptr<const MissionDescriptionScriptable> m_allianceBlockingMission;
};

/// The invitation: the player lets the island find them an alliance, or chooses one in the search's first-time mode.
class FirstTimeAllianceJoinMenu final : public Window {
public:
    static void Describe(Type<FirstTimeAllianceJoinMenu>& type);

    static constexpr const char* SearchWindowKey = "FirstTimeSearchAlliancePopup";

    /// Joins whatever alliance the server finds.
    void ShowSearchWindow();
    /// Hands over to the search, which shows the first-time suggestions.
    void ShowFirstTimeSearch();

private:
    void OnShow() override;
    void OnHide() override;

    bool m_showSearchPopup = false;
};

/// Lets the player name the alliance that they open to others. It lies in the search's first-time window.
class FirstTimeAllianceNamePopup final : public Component {
public:
    static void Describe(Type<FirstTimeAllianceNamePopup>& type);

    void Show();
    void Hide() { Owner()->SetActive(false); }
    void OnInputFieldChanged(const std::string& text);
    void ConfirmButtonPressed();

private:
    void OnWake() override;

    Handle<InputField> m_inputField;
    Handle<Button> m_confirmNameButton;
};

} // namespace Velmor
