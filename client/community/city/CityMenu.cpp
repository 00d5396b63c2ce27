/*
 * Lists the buildings of the alliance's city and lets a search filter find the button of one. Each
 * time the menu is shown, it reads the investment states afresh from the alliance save and hands
 * them to the base list. A click passes the building type of its row to ShowMenu, which opens the
 * investment window. The filter keeps no button of its own and resolves them through
 * GetCityDisplay.
 */
#include "client/community/city/CityMenu.h"

#include "client/community/city/InvestmentTabMenu.h"
#include "client/designdata/liveops/CityScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void CityMenuItemDisplay::Describe(Type<CityMenuItemDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_button", &CityMenuItemDisplay::m_button)
        .Field("m_buildingIcon", &CityMenuItemDisplay::m_buildingIcon)
        .Field("m_nameText", &CityMenuItemDisplay::m_nameText)
        .Field("m_descriptionText", &CityMenuItemDisplay::m_descriptionText)
        .Field("m_levelText", &CityMenuItemDisplay::m_levelText);
}

// A display without an item gets an empty suffix.
std::string CityMenuItemDisplay::ObjectNameSuffix() const {
    return m_item ? m_item->InvestmentLevels()->ToString() : "";
}

void CityMenuItemDisplay::SetItemInternal(const InvestmentBuildingRow& item) {
    const Ptr<const InvestmentLevels> levels = item->InvestmentLevels();
    // The sprite set here is released in OnDestroy, so both calls must keep to the same image.
    ContentLoader::SetSprite(InvestmentLevelsScriptable::Instances[*levels]->m_buildingIconRef, m_buildingIcon);
    m_nameText->SetText(LocalizationExtensions::GetLocalizedBuildingName(*levels));
    m_descriptionText->SetText(Localization::GetString(Localization::CITY_SHEET, levels->Name + "_desc"));
    m_levelText->SetText(Format("{0}", item->CurrentLevel()));
}

void CityMenuItemDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_buildingIcon);
}

void CityMenu::Describe(Type<CityMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .OptionalField("m_shopSceneRef", &CityMenu::m_shopSceneRef)
        .Field("m_mergeSceneRef", &CityMenu::m_mergeSceneRef)
        .Operation("GoToMerge", &CityMenu::GoToMerge)
        .Operation("GoToShop", &CityMenu::GoToShop);
}

// The save must already hold an alliance, as it is dereferenced at once.
std::vector<InvestmentBuildingRow> CityMenu::Buildings() {
    const Alliance& alliance = *AllianceSaveData::Instance().alliance;
    return Select(InvestmentLevels::instances.Values(), [&](Ptr<const InvestmentLevels> levels) {
        return alliance.GetInvestmentState(levels->BuildingType);
    });
}

void CityMenu::ShowMenu(InvestmentBuildingType buildType) {
    // The type is captured by value, so the callback does not depend on this call's stack.
    WindowManager::Show<InvestmentTabMenu>([buildType](InvestmentTabMenu& menu) { menu.Setup(buildType); },
                                           {.reloadPrevious = true});
}

void CityMenu::OnShow() {
    // The rows go in before the base class shows itself, so that it works with the current states.
    Setup(Buildings());
    OrganizedMenu::OnShow();
}

void CityMenu::Reload() {
    // Works on the rows of the last Setup and does not call Buildings() for new ones.
    UpdateItemsWithAllFilters();
}

void CityMenu::SetupSortOptions() {
    // Sorting by the localized name means that the order can differ between languages.
    m_defaultSortOption.m_stringParamFunc = [](const InvestmentBuildingRow& row) {
        return LocalizationExtensions::GetLocalizedBuildingName(*row->InvestmentLevels());
    };
}

void CityMenu::DisplayClicked(Display& display, const Display::ClickArguments& /*arguments*/) {
    ShowMenu(display.Item()->BuildingType());
}

void CityMenu::GoToMerge() {
    SceneLoader::LoadScene(m_mergeSceneRef);
}

void CityMenu::GoToShop() {
    // The shop scene is an optional field; when it is unset, the click does nothing.
    if (m_shopSceneRef.IsValid()) {
        SceneLoader::LoadScene(m_shopSceneRef);
    }
}

// With a query the index is ignored, and the first active display that matches is taken: "bank"
// and "BANK" both find Bank. No match gives null.
Handle<CityMenuItemDisplay> CityMenu::GetCityDisplay(std::string_view query, int index) const {
    if (query.empty()) {
        return As<CityMenuItemDisplay>(GetDisplay(index));
    }
    const std::string wanted = ToLower(query);
    for (const Handle<Display>& display : m_currentDisplayInstances) {
        if (display->IsActiveAndEnabled() && ToLower(EnumName(display->Item()->BuildingType())) == wanted) {
            return As<CityMenuItemDisplay>(display);
        }
    }
    return nullptr;
}

void CityMenuSearchFilter::Describe(Type<CityMenuSearchFilter>& type) {
    type.Base<Component>().Field("m_target", &CityMenuSearchFilter::m_target);
}

bool CityMenuSearchFilter::CanGetButton(std::string_view query, int index) const {
    return m_target && m_target->GetCityDisplay(query, index);
}

Handle<Button> CityMenuSearchFilter::GetButton(std::string_view query, int index) const {
    const Handle<CityMenuItemDisplay> display = m_target ? m_target->GetCityDisplay(query, index) : nullptr;
    return display ? display->GetButton() : nullptr;
}

bool CityMenuSearchFilter::CanStillUseButton(std::string_view query, int index, const Handle<Button>& button) const {
    // Looks the button up again, so it is refused once another display has taken its place at the
    // index. The null test comes first because a failed lookup is null too, and two nulls would
    // compare equal.
    return button && GetButton(query, index) == button;
}

} // namespace Velmor
