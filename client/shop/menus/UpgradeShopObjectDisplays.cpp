/*
 * Shows what an upgrade changes on a piece of furniture: the capacity of a container, the tier of
 * a workbench, or the look unlocked at a level. The container and workbench displays share a
 * pattern, in which Setup calls SetupCurrentOnly for the icon and present value, then adds the
 * next value and the footprint. The next value is hidden at the top level. Each display releases
 * its sprite when it is destroyed.
 */
#include "client/shop/menus/UpgradeShopObjectDisplays.h"

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/ui/text/TextLocalizer.h"
#include "core/Lists.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

/// The tiles that the piece covers, as columns by rows.
std::string FootprintOf(const UpgradableShopObject& shopObject) {
    // The size is the highest tile index plus one in each direction, which presumes that local
    // tiles count from 0. Tiles (0,0), (1,0) and (2,1) give "3x2", so gaps in the shape are not
    // visible; a piece without tiles gives "0x0".
    int columns = 0;
    int rows = 0;
    for (const Point& tile : shopObject.mainFloorShopObject->LocalOccupiedGridTiles) {
        columns = std::max(columns, tile.x + 1);
        rows = std::max(rows, tile.y + 1);
    }
    return Format("{0}x{1}", columns, rows);
}

void ShowCraftIcon(const UpgradableShopObject& shopObject, const Handle<Image>& icon) {
    ContentLoader::SetSprite(
        SpriteContainer::Instance()->GetCraftingSprite(FurnitureToCraft(shopObject.mainFloorShopObject->FurnitureType)),
        icon);
}

} // namespace

// A container and a workbench of the same craft share a category, and so the same icon. Other
// furniture gets NONE, so a new craft needs its cases here.
Resource::CraftCategory FurnitureToCraft(FurnitureType furnitureType) {
    using Category = Resource::CraftCategory;
    switch (furnitureType) {
        case FurnitureType::ContainerArcana:
        case FurnitureType::WorkbenchArcana: return Category::Arcana;
        case FurnitureType::ContainerAlchemy:
        case FurnitureType::WorkbenchAlchemy: return Category::Alchemy;
        case FurnitureType::ContainerTrinket:
        case FurnitureType::WorkbenchTrinket: return Category::Jewelry;
        default: return Category::NONE;
    }
}

void UpgradeContainerDisplay::Describe(Type<UpgradeContainerDisplay>& type) {
    type.Base<Component>()
        .Field("m_containerIcon", &UpgradeContainerDisplay::m_containerIcon)
        .Field("m_currentContainerSize", &UpgradeContainerDisplay::m_currentContainerSize)
        .Field("m_nextContainerSize", &UpgradeContainerDisplay::m_nextContainerSize)
        .Field("m_tileSize", &UpgradeContainerDisplay::m_tileSize);
}

void UpgradeContainerDisplay::Setup(const UpgradableShopObject& shopObject) {
    // The result is dereferenced at once, so the display must only be given furniture that has
    // capacity levels.
    const std::vector<int>& levels =
        *ShopContainerData::instance->GetCapacityLevels(shopObject.mainFloorShopObject->FurnitureType);
    SetupCurrentOnly(shopObject);
    // The upgrade level is an index into the capacities. With capacities 10, 20 and 30, level 1
    // shows 20 and next 30, while level 2 is the last and has no next.
    const bool hasNext = shopObject.upgradeLevel < CountOf(levels) - 1;
    m_nextContainerSize->Owner()->SetActive(hasNext);
    if (hasNext) {
        m_nextContainerSize->UpdateText(levels.at(shopObject.upgradeLevel + 1));
    }
    m_tileSize->SetText(FootprintOf(shopObject));
}

// Touches only the icon and the current size. The next size and the footprint keep what they had,
// so a caller that uses this alone must not rely on them.
void UpgradeContainerDisplay::SetupCurrentOnly(const UpgradableShopObject& shopObject) {
    const std::vector<int>& levels =
        *ShopContainerData::instance->GetCapacityLevels(shopObject.mainFloorShopObject->FurnitureType);
    ShowCraftIcon(shopObject, m_containerIcon);
    // A level beyond the list throws here instead of showing a wrong size.
    m_currentContainerSize->SetText(ToText(levels.at(shopObject.upgradeLevel)));
}

void UpgradeContainerDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_containerIcon);
}

void UpgradeWorkbenchDisplay::Describe(Type<UpgradeWorkbenchDisplay>& type) {
    type.Base<Component>()
        .Field("m_workbenchIcon", &UpgradeWorkbenchDisplay::m_workbenchIcon)
        .Field("m_currentTier", &UpgradeWorkbenchDisplay::m_currentTier)
        .Field("m_nextTier", &UpgradeWorkbenchDisplay::m_nextTier)
        .Field("m_tileSize", &UpgradeWorkbenchDisplay::m_tileSize);
}

void UpgradeWorkbenchDisplay::Setup(const UpgradableShopObject& shopObject) {
    SetupCurrentOnly(shopObject);
    const Ptr<const ShopObjectUpgradeBuyable> gold = shopObject.mainFloorShopObject->upgradeBuyableGold;
    // The list holds one entry for each upgrade step, not for each level, so nothing is subtracted
    // as it is for containers: 4 entries allow a next tier from levels 0 to 3, and level 4 is the
    // top. Without a gold buyable there is no next tier.
    const bool hasNext = gold && shopObject.upgradeLevel < CountOf(gold->costIncreasePerLevel);
    m_nextTier->Owner()->SetActive(hasNext);
    if (hasNext) {
        m_nextTier->UpdateText(shopObject.upgradeLevel + 1);
    }
    m_tileSize->SetText(FootprintOf(shopObject));
}

// The tier is the upgrade level itself, with no table behind it, so no level can be out of range
// here.
void UpgradeWorkbenchDisplay::SetupCurrentOnly(const UpgradableShopObject& shopObject) {
    ShowCraftIcon(shopObject, m_workbenchIcon);
    m_currentTier->SetText(ToText(shopObject.upgradeLevel));
}

void UpgradeWorkbenchDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_workbenchIcon);
}

void ShopObjectCosmeticCard::Describe(Type<ShopObjectCosmeticCard>& type) {
    type.Base<Component>()
        .Field("m_levelText", &ShopObjectCosmeticCard::m_levelText)
        .Field("m_img", &ShopObjectCosmeticCard::m_img)
        .Field("m_bgImg", &ShopObjectCosmeticCard::m_bgImg)
        .Field("m_defaultColor", &ShopObjectCosmeticCard::m_defaultColor)
        .Field("m_unlockedColor", &ShopObjectCosmeticCard::m_unlockedColor);
}

// The caller decides whether the cosmetic is unlocked; the card only picks the background colour
// from that and does not compare levels.
void ShopObjectCosmeticCard::Setup(const LevelCosmetic& cosmetic, bool isUnlocked) {
    // Levels are stored from 0 but shown from 1, so a requirement of 2 reads as 3.
    m_levelText->SetText(ToText(cosmetic.m_upgradeLevelReq + 1));
    ContentLoader::SetSprite(cosmetic.m_displaySpriteRef, m_img);
    m_bgImg->SetColor(isUnlocked ? m_unlockedColor : m_defaultColor);
}

void ShopObjectCosmeticCard::OnDestroy() {
    // Pairs with the SetSprite call in Setup, so the card does not hold on to its sprite after it
    // is gone.
    ContentLoader::ReleaseSprite(m_img);
}

} // namespace Velmor
