#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "client/ui/text/LanguageData.h"

namespace Velmor {

class Button;
class Label;

/// One language of the list.
class LanguageWindowDisplay final : public MenuItemDisplay<LanguagePair> {
public:
    static void Describe(Type<LanguageWindowDisplay>& type);

    std::string ObjectNameSuffix() const override { return m_item.m_languageCode; }
    void ShowChosen(bool chosen) const;

private:
    void SetItemInternal(const LanguagePair& item) override;

    Handle<Button> m_button;
    Handle<Label> m_languageText;
    Handle<SceneObject> m_chosenMark;
};

/// Lets the player choose the language. It cannot be dismissed until they have one.
class LanguageWindow final : public OrganizedMenu<LanguagePair> {
public:
    static void Describe(Type<LanguageWindow>& type);

    void OnConfirmButtonClicked();

    /// The start menu's next step at the first start.
    std::function<void()> m_languageSetCallback;

private:
    static int SortByIndex(const LanguagePair& row);

    void OnShow() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    void UpdateUI();
    /// The list is as high as its rows, up to what a landscape screen has room for.
    void FitListToRows() const;
    Routine SetNewLanguage(std::string code);
    void Finish();

    Handle<Button> m_confirmButton;
    std::optional<LanguagePair> m_currentLanguagePair;
};

} // namespace Velmor
