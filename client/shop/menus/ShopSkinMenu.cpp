/*
 * Offers the floor skins and wallpapers, split by a type filter, and passes the chosen one to a
 * callback. Setup only stores that callback; the list itself is built in OnShow, so the hidden
 * skins are sorted out again at each showing. A click is checked against the skin's requirement
 * before anything else happens.
 */
#include "client/shop/menus/ShopSkinMenu.h"

#include "client/frame/views/SpriteContainer.h"
#include "core/Lists.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

using Skin = Ptr<const IShopSkinScriptable>;

MenuFilterOption OptionFor(SkinType type) {
    MenuFilterOption option;
    option.m_filter = type;
    option.m_textspriteString = SpriteContainer::GetShopSkinTextSprite(type);
    return option;
}

// The options are fixed, so the filter value passed in is ignored.
std::vector<MenuFilterOption> SkinTypeOptions(const MenuFilterValue&) {
    return {OptionFor(SkinType::Floor), OptionFor(SkinType::Wallpaper)};
}

bool IsOfType(const Skin& skin, const MenuFilterValue& filter) {
    return skin->GetSkinType() == filter.Get<SkinType>();
}

} // namespace

void ShopSkinMenu::Describe(Type<ShopSkinMenu>& type) {
    type.Base<OrganizedMenu<>>();
}

void ShopSkinMenu::OnShow() {
    // The base is named because this class's own Setup, which takes the callback, hides the
    // inherited one.
    OrganizedMenu::Setup(
        Where(IShopSkinScriptable::Instances.Values(), [](const Skin& skin) { return !skin->ShouldHideInMenu(); }));
}

void ShopSkinMenu::SetupFilterGroups() {
    m_filterGroups.at(0).Setup(SkinTypeOptions, IsOfType);
}

void ShopSkinMenu::SetupSortOptions() {
    // Skins that reward less prestige get the greater key: 10 and 50 become -10 and -50.
    m_defaultSortOption.m_intParamFunc = [](const Skin& skin) { return -skin->GetShopSkinData()->rewardedPrestige; };
}

void ShopSkinMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    const Skin skin = display.Item();
    if (!ShopGridLogic::HasPassedSkinRequirement(skin->GetShopSkinData(), PlayerData::Instance(),
                                                 *AllianceSaveData::Instance().alliance)) {
        // A skin whose requirement is not passed leaves the menu open and calls nothing.
        return;
    }
    if (const SelectCallback callback = m_itemSelectedCallback) {
        callback(skin);
    }
    Hide();
}

} // namespace Velmor
