/*
 * Shows explanations page by page in a popup and lists them in a menu by category. A button or a
 * menu entry calls DisplayInPopup on a topic, which opens the window for its size and passes
 * itself to InfoPopup::Setup. Each page change ends in ShowStep, which clears the old page before
 * it loads the new picture asynchronously. The load number, the waiting flag and the current
 * instance go together: ReleaseInstance resets them, so a late picture can be recognised and input
 * is not left blocked.
 */
#include "client/missions/guide/InfoSetting.h"

#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Template.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

/// Input waits for a page's picture no longer than this.
constexpr float LongestPictureWait = 2;

// The switch has no default, so compilers can warn when a new window type is not handled; a value
// outside the enum gives an empty key.
std::string_view WindowKeyFor(InfoWindowType type) {
    switch (type) {
        case InfoWindowType::Regular: return "InfoPopup_Regular";
        case InfoWindowType::Small: return "InfoPopup_Small";
    }
    return "";
}

MenuFilterOption OptionFor(InfoCategory category) {
    MenuFilterOption option;
    option.m_filter = category;
    option.m_displayString = LocalizationExtensions::GetLocalized(category);
    option.m_textspriteString = SpriteContainer::GetInfoCategoryTextSprite(category);
    return option;
}

} // namespace

void InfoStep::Describe(Type<InfoStep>& type) {
    type.Field("m_infoString", &InfoStep::m_infoString).OptionalField("m_infoObject", &InfoStep::m_infoObject);
}

void InfoSetting::Describe(Type<InfoSetting>& type) {
    type.Base<Component>()
        .Field("m_category", &InfoSetting::m_category)
        .Field("m_windowType", &InfoSetting::m_windowType)
        .Field("m_displayName", &InfoSetting::m_displayName)
        .Field("m_displaySprite", &InfoSetting::m_displaySprite)
        .Field("m_steps", &InfoSetting::m_steps)
        .Field("m_sortingValue", &InfoSetting::m_sortingValue);
}

// An invalid reference is not looked up at all. The result is null in that case, for an unknown
// key, and for a template that holds no InfoSetting.
Handle<InfoSetting> InfoSetting::Named(const AssetReference& setting) {
    const Ptr<const Template> found = setting.IsValid() ? Assets::Find<Template>(setting.Key()) : nullptr;
    return found ? found->Original()->Find<InfoSetting>() : nullptr;
}

void InfoSetting::DisplayInPopup() {
    WindowManager::Show<InfoPopup>(
        [setting = Handle(this)](InfoPopup& popup) {
            // The popup is set up in a callback, and the topic may be gone by then; the handle is
            // therefore tested before use.
            if (setting) {
                popup.Setup(setting, false);
            }
        },
        {.windowKey = std::string(WindowKeyFor(m_windowType))});
}

void InfoSettingCollection::Describe(Type<InfoSettingCollection>& type) {
    type.Base<Component>().Field("m_settings", &InfoSettingCollection::m_settings);
}

void InfoPopup::Describe(Type<InfoPopup>& type) {
    type.Base<Window>()
        .Field("m_rightArrowButton", &InfoPopup::m_rightArrowButton)
        .Field("m_leftArrowButton", &InfoPopup::m_leftArrowButton)
        .Field("m_infoText", &InfoPopup::m_infoText)
        .Field("m_indexText", &InfoPopup::m_indexText)
        .Field("m_infoObjectParent", &InfoPopup::m_infoObjectParent)
        .Field("m_forcedToFinishBackgroundButton", &InfoPopup::m_forcedToFinishBackgroundButton)
        .Operation("OnArrowButtonClicked", &InfoPopup::OnArrowButtonClicked)
        .Operation("ForceToFinishBackgroundClicked", &InfoPopup::ForceToFinishBackgroundClicked);
}

// The setting must not be null, since ShowStep reads its pages at once. Forcing turns on the tap
// area and turns off closing by the fade background; these two are always opposites.
void InfoPopup::Setup(Handle<InfoSetting> infoSetting, bool forcedToFinish) {
    const Handle<SceneObject>& background = m_forcedToFinishBackgroundButton->Owner();
    background->GetTransform()->SetAsFirstSibling();
    m_canHideWithFadeBackground = !forcedToFinish;
    background->SetActive(forcedToFinish);
    m_currentSetting = std::move(infoSetting);
    m_index = 0;
    ShowStep();
}

void InfoPopup::OnArrowButtonClicked(int change) {
    // The index may leave the range here, because ShowStep brings it back: on the last of 3 pages,
    // index 2 plus 1 becomes 3 and then 2 again.
    m_index += change;
    ShowStep();
}

void InfoPopup::ForceToFinishBackgroundClicked() {
    // With 3 pages, taps at index 0 and 1 turn the page and the tap at index 2 closes the popup.
    if (m_index >= CountOf(m_currentSetting->m_steps) - 1) {
        Hide();
    } else {
        OnArrowButtonClicked(1);
    }
}

void InfoPopup::ShowStep() {
    // Comes first so that the old picture goes and a pending load is outdated, even if the new
    // page has no picture or the topic no pages.
    ReleaseInstance();
    const std::vector<InfoStep>& steps = m_currentSetting->m_steps;
    const int count = CountOf(steps);
    // A topic without pages shows none rather than reading past its end.
    m_index = std::clamp(m_index, 0, std::max(count - 1, 0));
    // With 3 pages, index 0 shows only the right arrow, index 1 both and index 2 only the left.
    // The label counts from one, so index 0 reads "1 / 3". A single page has no arrows and no
    // number.
    m_rightArrowButton->Owner()->SetActive(count > 1 && m_index < count - 1);
    m_leftArrowButton->Owner()->SetActive(count > 1 && m_index > 0);
    m_indexText->SetText(count > 1 ? Format("{0} / {1}", m_index + 1, count) : "");
    if (count == 0) {
        Log::Warning(Format("InfoPopup | The topic {0} has no page", m_currentSetting->Owner()->Name()));
        m_infoText->SetText("");
        return;
    }
    const InfoStep& step = steps.at(m_index);
    m_infoText->SetText(step.m_infoString.GetLocalizedString());
    // A page of text alone ends here and never blocks input.
    if (!step.m_infoObject.IsValid()) {
        return;
    }
    // Set before the load begins: if the continuation ran at once, setting it afterwards would
    // leave the popup waiting for a picture that had already come.
    m_waitingForPicture = true;
    // The time limit lets input return even if the picture takes longer; the load itself goes on
    // and can still deliver its picture.
    EventSystemController::StartDisableInputTimer(LongestPictureWait);
    AssetCatalogueManager::InstantiateAsync(step.m_infoObject, m_infoObjectParent)
        .Then([self = Handle(this), number = ++m_loadNumber](const Task<Handle<SceneObject>>& created) {
            const Handle<SceneObject> instance = created.IsSucceeded() ? created.Result() : nullptr;
            // A late result must leave the flag and the timer alone, as they may now belong to a
            // newer page. Only its own instance is given back.
            if (!self || number != self->m_loadNumber) {
                // The page has changed since.
                AssetCatalogueManager::ReleaseInstance(instance);
                return;
            }
            self->m_waitingForPicture = false;
            EventSystemController::ClearDisableInputTimer();
            // A failed load is logged, but input has already been given back and the page stays
            // readable without its picture.
            if (created.IsFaulted()) {
                Log::Error(Format("InfoPopup | The picture cannot be made: {0}", MessageOf(created.Error())));
            }
            self->m_instance = instance;
        });
}

void InfoPopup::ReleaseInstance() {
    // Makes the number that a running load captured out of date, so its result is thrown away when
    // it arrives.
    ++m_loadNumber;
    // The timer is cleared only while this popup is waiting, so a block that something else has
    // started is not ended by mistake.
    if (m_waitingForPicture) {
        m_waitingForPicture = false;
        EventSystemController::ClearDisableInputTimer();
    }
    if (m_instance) {
        AssetCatalogueManager::ReleaseInstance(m_instance);
        m_instance = nullptr;
    }
}

void InfoPopup::OnHide() {
    Window::OnHide();
    // Hiding during a load also ends the input block and discards the picture to come. OnDestroy
    // does the same; after a hide it finds nothing left to release.
    ReleaseInstance();
}

void InfoPopup::OnDestroy() {
    ReleaseInstance();
}

void InfoPopup::SetupSample() {
    // The sample shows the first topic of the collection, and nothing if there is no collection or
    // it is empty.
    if (const Handle<InfoSettingCollection>& collection = InfoSettingCollection::Instance();
        collection && !collection->m_settings.empty()) {
        Setup(collection->m_settings.front(), false);
    }
}

void InfoButton::Describe(Type<InfoButton>& type) {
    type.Base<Component>()
        .Field("m_setting", &InfoButton::m_setting)
        .Field("m_button", &InfoButton::m_button)
        .Operation("OnButtonClicked", &InfoButton::OnButtonClicked);
}

void InfoButton::OnButtonClicked() {
    m_setting->DisplayInPopup();
}

void InfoCollectionMenuDisplay::Describe(Type<InfoCollectionMenuDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_iconImg", &InfoCollectionMenuDisplay::m_iconImg)
        .Field("m_descText", &InfoCollectionMenuDisplay::m_descText);
}

// An entry that has no item yet gets an empty suffix.
std::string InfoCollectionMenuDisplay::ObjectNameSuffix() const {
    return m_item ? m_item->Owner()->Name() : "";
}

void InfoCollectionMenuDisplay::SetItemInternal(const Handle<InfoSetting>& item) {
    ContentLoader::SetSprite(item->m_displaySprite, m_iconImg);
    m_descText->SetText(item->m_displayName.GetLocalizedString());
}

void InfoCollectionMenuDisplay::OnDestroy() {
    // Gives back the sprite that SetItemInternal requested for the icon.
    ContentLoader::ReleaseSprite(m_iconImg);
}

void InfoCollectionMenu::Describe(Type<InfoCollectionMenu>& type) {
    type.Base<OrganizedMenu<>>();
}

std::vector<MenuFilterOption> InfoCollectionMenu::CategoryOptions(const MenuFilterValue&) {
    using enum InfoCategory;
    // The order of this list is the order of the filter row. A category left out here gets no
    // option of its own.
    return {OptionFor(Merge),        OptionFor(Crafting), OptionFor(Orders),
            OptionFor(ShopBuilding), OptionFor(Avatar),   OptionFor(Misc)};
}

bool InfoCollectionMenu::IsInCategory(const Handle<InfoSetting>& setting, const MenuFilterValue& filter) {
    return setting->m_category == filter.Get<InfoCategory>();
}

void InfoCollectionMenu::OnShow() {
    // The menu receives its topics before the base class handles the show.
    Setup(InfoSettingCollection::Instance()->m_settings);
    OrganizedMenu::OnShow();
}

void InfoCollectionMenu::SetupFilterGroups() {
    // Needs at least one filter group in the menu, because at() throws if there is none. The first
    // group pairs the category options with the test that decides whether a topic belongs.
    m_filterGroups.at(0).Setup(CategoryOptions, IsInCategory);
}

void InfoCollectionMenu::SetupSortOptions() {
    // The sign is turned so that lower values come first: sorting values 1 and 5 give the keys -1
    // and -5, and the greater key belongs to the topic that leads.
    m_defaultSortOption.m_intParamFunc = [](const Handle<InfoSetting>& setting) { return -setting->m_sortingValue; };
}

void InfoCollectionMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    display.Item()->DisplayInPopup();
}

} // namespace Velmor
