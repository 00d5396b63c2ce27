#pragma once

#include "client/frame/Singleton.h"
#include "client/ui/lists/OrganizedMenu.h"
#include "client/ui/text/InfoCategory.h"
#include "client/ui/text/LocalizationString.h"
#include "client/ui/windows/Window.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class Image;
class Label;

enum class InfoWindowType { Regular, Small };
BOOST_DESCRIBE_ENUM(InfoWindowType, Regular, Small)

/// One page of an explanation.
struct InfoStep {
    static void Describe(Type<InfoStep>& type);

    LocalizationString m_infoString;
    /// The page's picture, made in the popup.
    AssetReferenceT<Template> m_infoObject;
};

/// One topic that the game explains, written as a template of its own.
class InfoSetting final : public SettingsAsset {
public:
    static void Describe(Type<InfoSetting>& type);

    /// The setting that a template of that key holds; none if there is no such template or it holds none.
    static Handle<InfoSetting> Named(const AssetReference& setting);
    /// Opens the popup of its size on the first page.
    void DisplayInPopup();

    InfoCategory m_category = InfoCategory::Merge;
    InfoWindowType m_windowType = InfoWindowType::Regular;
    LocalizationString m_displayName;
    AssetReferenceT<Sprite> m_displaySprite;
    std::vector<InfoStep> m_steps;
    /// Lower values come first in the collection.
    int m_sortingValue = 0;
};

/// Every topic, for the collection menu.
class InfoSettingCollection final : public SingletonAsset<InfoSettingCollection> {
public:
    static void Describe(Type<InfoSettingCollection>& type);

    std::vector<Handle<InfoSetting>> m_settings;
};

/// Shows a topic page by page, in either of two sizes.
class InfoPopup final : public Window {
public:
    static void Describe(Type<InfoPopup>& type);

    /// A forced popup closes only from its last page, and a tap anywhere turns the page.
    void Setup(Handle<InfoSetting> infoSetting, bool forcedToFinish);
    void OnArrowButtonClicked(int change);
    void ForceToFinishBackgroundClicked();

    int Index() const { return m_index; }
    const Handle<SceneObject>& Instance() const { return m_instance; }

    Handle<Button> m_rightArrowButton;
    Handle<Button> m_leftArrowButton;
    Handle<Label> m_infoText;
    Handle<Label> m_indexText;
    Handle<Transform> m_infoObjectParent;
    Handle<Button> m_forcedToFinishBackgroundButton;

private:
    void OnHide() override;
    void OnDestroy() override;
    void SetupSample() override;

    void ShowStep();
    void ReleaseInstance();

    int m_index = -1;
    Handle<InfoSetting> m_currentSetting;
    Handle<SceneObject> m_instance;
    /// Counts the pages shown, so that a picture that loads after its page has gone is thrown away.
    int m_loadNumber = 0;
    bool m_waitingForPicture = false;
};

/// A button that explains the topic it names.
class InfoButton final : public Component {
public:
    static void Describe(Type<InfoButton>& type);

    void OnButtonClicked();

    Handle<InfoSetting> m_setting;
    Handle<Button> m_button;
};

/// One topic of the collection.
class InfoCollectionMenuDisplay final : public MenuItemDisplay<Handle<InfoSetting>> {
public:
    static void Describe(Type<InfoCollectionMenuDisplay>& type);

    std::string ObjectNameSuffix() const override;

    Handle<Image> m_iconImg;
    Handle<Label> m_descText;

private:
    void SetItemInternal(const Handle<InfoSetting>& item) override;
    void OnDestroy() override;
};

/// Every topic that the game explains, by category.
class InfoCollectionMenu final : public OrganizedMenu<Handle<InfoSetting>> {
public:
    static void Describe(Type<InfoCollectionMenu>& type);

    /// The categories of the filter row, in order.
    static std::vector<MenuFilterOption> CategoryOptions(const MenuFilterValue& parentFilter);
    static bool IsInCategory(const Handle<InfoSetting>& setting, const MenuFilterValue& filter);

    const std::vector<Handle<InfoSetting>>& ShownSettings() const { return m_currentlyDisplayedItems; }

private:
    void OnShow() override;
    void SetupFilterGroups() override;
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;
};

} // namespace Velmor
