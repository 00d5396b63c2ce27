#pragma once

#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Image;
class Label;
class TextLocalizer;
class UpgradableShopObject;
struct LevelCosmetic;

/// The craft category whose icon a container or workbench shows; none for any other piece.
Resource::CraftCategory FurnitureToCraft(FurnitureType furnitureType);

/// What a container holds at the piece's level, and at the next.
class UpgradeContainerDisplay final : public Component {
public:
    static void Describe(Type<UpgradeContainerDisplay>& type);

    void Setup(const UpgradableShopObject& shopObject);
    void SetupCurrentOnly(const UpgradableShopObject& shopObject);

private:
    void OnDestroy() override;

    Handle<Image> m_containerIcon;
    Handle<Label> m_currentContainerSize;
    Handle<TextLocalizer> m_nextContainerSize;
    Handle<Label> m_tileSize;
};

/// The tier of the recipes that a workbench makes at the piece's level, and at the next.
class UpgradeWorkbenchDisplay final : public Component {
public:
    static void Describe(Type<UpgradeWorkbenchDisplay>& type);

    void Setup(const UpgradableShopObject& shopObject);
    void SetupCurrentOnly(const UpgradableShopObject& shopObject);

private:
    void OnDestroy() override;

    Handle<Image> m_workbenchIcon;
    Handle<Label> m_currentTier;
    Handle<TextLocalizer> m_nextTier;
    Handle<Label> m_tileSize;
};

/// One look of the piece, and the level from which it has it.
class ShopObjectCosmeticCard final : public Component {
public:
    static void Describe(Type<ShopObjectCosmeticCard>& type);

    void Setup(const LevelCosmetic& cosmetic, bool isUnlocked);

private:
    void OnDestroy() override;

    Handle<Label> m_levelText;
    Handle<Image> m_img;
    Handle<Image> m_bgImg;
    Color m_defaultColor{1, 1, 1, 1};
    Color m_unlockedColor{1, 1, 1, 1};
};

} // namespace Velmor
