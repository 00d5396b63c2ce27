/*
 * Shows one skin of the skin menu in one of five states. SetItemInternal stores the skin's data,
 * derives the state from the save and then switches the labels and overlays to match. The state is
 * a snapshot: a purchase or a new level shows only after the item is set again. The sprite loaded
 * with the item is released on destruction.
 */
#include "client/shop/menus/ShopSkinMenuDisplay.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Errors.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Fetched from the save on each call, so no reference outlives a reload.
BuyableContainer& Purchases() {
    return *BuyableSaveData::Instance().buyableContainer;
}

} // namespace

void ShopSkinMenuDisplay::Describe(Type<ShopSkinMenuDisplay>& type) {
    using Display = ShopSkinMenuDisplay;
    type.Base<MenuItemDisplay<>>()
        .Field("m_nameText", &Display::m_nameText)
        .Field("m_iconImg", &Display::m_iconImg)
        .Field("m_costDisplay", &Display::m_costDisplay)
        .Field("m_unlockedText", &Display::m_unlockedText)
        .Field("m_prestigeText", &Display::m_prestigeText)
        .Field("m_lockedText", &Display::m_lockedText)
        .Field("m_purchasedOverlay", &Display::m_purchasedOverlay)
        .Field("m_availableForPurchaseOverlay", &Display::m_availableForPurchaseOverlay)
        .Field("m_lockedOverlay", &Display::m_lockedOverlay);
}

// The checks run from strongest to weakest: ownership comes first, so a bought skin stays
// Purchased even if its requirement is not passed now. The requirement type only matters once both
// other answers are no. A skin with a player level requirement of 12 that is neither owned nor
// passed thus ends as PlayerLevelLock.
ShopSkinMenuDisplay::DisplayState ShopSkinMenuDisplay::StateOf(const Velmor::ShopSkinData& skin) {
    const ShopGridData& grid = *ShopGridData::instance;
    // The two default skins are recognised by address, so the argument must be the shared data
    // object and not a copy. They count as owned without any purchase on record.
    const bool isDefault = &skin == grid.m_defaultFloorSkin.Get() || &skin == grid.m_defaultWallpaper.Get();
    if (isDefault || Purchases().NonConsumableHasBeenPurchased(skin.buyable)) {
        return DisplayState::Purchased;
    }
    if (ShopGridLogic::HasPassedSkinRequirement(&skin, PlayerData::Instance(),
                                                *AllianceSaveData::Instance().alliance)) {
        return DisplayState::AvailableForPurchase;
    }
    switch (skin.levelRequirementType) {
        case ShopLevelRequirement::Prestige: return DisplayState::PrestigeLevelLock;
        case ShopLevelRequirement::Carpenter: return DisplayState::CarpenterLevelLock;
        case ShopLevelRequirement::Player: return DisplayState::PlayerLevelLock;
        // Reached when the requirement is not passed but its type is none of the three above,
        // which means that the design data and this switch disagree. A new requirement type needs
        // a case here and a state of its own.
        default: throw InvalidOperationException(Format("You shouldn't get here! {0}", skin));
    }
}

std::string ShopSkinMenuDisplay::ObjectNameSuffix() const {
    return m_item->GetBaseData()->Name;
}

void ShopSkinMenuDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_iconImg);
}

void ShopSkinMenuDisplay::SetItemInternal(const Ptr<const IShopSkinScriptable>& asset) {
    // The member has the same name as its type and hides it inside the class, which is why StateOf
    // spells its parameter type with the namespace. It must be set before UpdateDisplay, which
    // reads the cost and the level from it.
    ShopSkinData = asset->GetShopSkinData();
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(*ShopSkinData));
    m_state = StateOf(*ShopSkinData);
    ContentLoader::SetSprite(asset->GetDisplaySpriteRef(), m_iconImg);
    UpdateDisplay(m_state);
}

// Everything is switched off first and each state turns on only what it needs, so nothing remains
// from the item shown before. The owned and for-sale cases return early; the three locked cases
// break and share the locked overlay at the end.
void ShopSkinMenuDisplay::UpdateDisplay(DisplayState state) {
    m_lockedText->SetText("");
    m_purchasedOverlay->SetActive(false);
    m_availableForPurchaseOverlay->SetActive(false);
    m_lockedOverlay->SetActive(false);
    m_costDisplay->Owner()->SetActive(false);
    m_unlockedText->Owner()->SetActive(false);
    m_prestigeText->Owner()->SetActive(false);
    switch (state) {
        case DisplayState::Purchased:
            m_unlockedText->Owner()->SetActive(true);
            m_purchasedOverlay->SetActive(true);
            return;
        case DisplayState::AvailableForPurchase:
            m_costDisplay->Owner()->SetActive(true);
            // The cost is worked out against the purchases made so far. This state needs a skin
            // with a buyable, since the pointer is used without a test.
            m_costDisplay->SetCost(ShopSkinData->buyable->Cost(Purchases()));
            m_availableForPurchaseOverlay->SetActive(true);
            return;
        case DisplayState::PlayerLevelLock:
            // The text names the level that is required, not the one that the player has.
            m_lockedText->SetText(GeneralLocalizations::UnlocksAtPlayerLevel(ShopSkinData->levelRequirement));
            break;
        case DisplayState::CarpenterLevelLock:
            m_lockedText->SetText(LocalizationExtensions::GetUnlocksAtLevel(InvestmentBuildingType::Carpenter,
                                                                            ShopSkinData->levelRequirement));
            break;
        case DisplayState::PrestigeLevelLock:
            m_lockedText->SetText(GeneralLocalizations::UnlocksAtPrestigeLevel(ShopSkinData->levelRequirement));
            break;
    }
    m_lockedOverlay->SetActive(true);
}

} // namespace Velmor
