#pragma once

#include <vector>

#include "client/ui/lists/MenuItemDisplay.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class Alliance;
class Button;
class InputField;
class Label;

/// One alliance that the search found, with its size and, if the player may, a button that joins it.
class JoinAllianceDisplay final : public MenuItemDisplay<Ref<Alliance>> {
public:
    static void Describe(Type<JoinAllianceDisplay>& type);

    std::string ObjectNameSuffix() const override { return "AllianceMember"; }

private:
    void SetItemInternal(const Ref<Alliance>& alliance) override;

    Handle<Label> m_allianceName;
    Handle<Label> m_allianceSizeText;
    Handle<Button> m_button;
};

/// Finds alliances by name, and joins one. The first time, it also offers the player's own to open to others, and
/// takes the player on to its scene unless they did so.
class SearchAlliancePopup final : public Window {
public:
    static void Describe(Type<SearchAlliancePopup>& type);

    static constexpr int LongestSearch = 20;
    static constexpr int FirstTimeSuggestions = 3;

    void OnSearchConfirmClicked();
    void SetFirstJoinTimePopup();
    void OnInputFieldChanged(const std::string& text);
    void UpdateText(const std::string& text);
    void OnJoinExistingClicked();
    void OnJoinExistingCancelled();
    void OnConfirmJoinClicked(MenuItemDisplay<Ref<Alliance>>& display, const MenuItemDisplay<>::ClickArguments& args);
    /// Opens the player's own alliance to others under that name, renaming it first if the name is new.
    void OpenOwnAlliance(const std::string& name);

    bool IsFirstTimeJoin() const { return m_isFirstTimeJoin; }
    const std::vector<Handle<JoinAllianceDisplay>>& Cards() const { return m_joinAllianceDisplays; }

private:
    void OnWake() override;
    void OnShow() override;
    void OnHide() override;
    void ShowAlliances(const std::vector<Ref<Alliance>>& alliances);
    void ShowFirstTimeSuggestions(std::vector<Ref<Alliance>> alliances);
    void OpenToOthers(const std::string& name);

    Handle<Transform> m_allianceContentHolder;
    Handle<JoinAllianceDisplay> m_joinAllianceDisplay;
    Handle<Button> m_confirmSearchButton;
    Handle<InputField> m_searchInputField;
    Handle<Label> m_searchButtonText;
    std::vector<Handle<JoinAllianceDisplay>> m_joinAllianceDisplays;
    bool m_isFirstTimeJoin = false;
};

} // namespace Velmor
