#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "client/ui/prompts/ButtonSearchFilter.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/state/city/InvestmentBuildingState.h"

namespace Velmor {

class Button;
class Image;
class Label;

using InvestmentBuildingRow = Ref<InvestmentBuildingState>;

/// One building in the city menu: its picture, name, what it is for, and its level.
class CityMenuItemDisplay final : public MenuItemDisplay<InvestmentBuildingRow> {
public:
    static void Describe(Type<CityMenuItemDisplay>& type);

    std::string ObjectNameSuffix() const override;
    const Handle<Button>& GetButton() const { return m_button; }

private:
    void SetItemInternal(const InvestmentBuildingRow& item) override;
    void OnDestroy() override;

    Handle<Button> m_button;
    Handle<Image> m_buildingIcon;
    Handle<Label> m_nameText;
    Handle<Label> m_descriptionText;
    Handle<Label> m_levelText;
};

/// Every building of the alliance's city, by name. A tap opens its window.
class CityMenu final : public OrganizedMenu<InvestmentBuildingRow> {
public:
    static void Describe(Type<CityMenu>& type);

    /// The buildings in the order of the design, each as the alliance has it.
    static std::vector<InvestmentBuildingRow> Buildings();
    static void ShowMenu(InvestmentBuildingType buildType);

    void GoToMerge();
    void GoToShop();
    /// With no query, the entry at the index; else the one of the building whose type is named, in any case.
    Handle<CityMenuItemDisplay> GetCityDisplay(std::string_view query, int index) const;

private:
    void OnShow() override;
    void Reload() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    AssetReference m_shopSceneRef;
    AssetReference m_mergeSceneRef;
};

/// Lets a guide point at a building of the city menu.
class CityMenuSearchFilter final : public ButtonSearchFilter {
public:
    static void Describe(Type<CityMenuSearchFilter>& type);

    bool CanGetButton(std::string_view query, int index) const override;
    Handle<Button> GetButton(std::string_view query, int index) const override;
    bool CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const override;

private:
    Handle<CityMenu> m_target;
};

} // namespace Velmor
