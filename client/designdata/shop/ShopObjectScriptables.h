#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/shop/ShopObjectData.h"

namespace Velmor {

class ShopObjectUpgradeBuyableScriptable;
class UpgradableShopObject;

/// The tabs of the furniture shop, and the tabs within those.
enum class FurnitureShopCategories { None, Decorations, WorkBenches, Containers };
BOOST_DESCRIBE_ENUM(FurnitureShopCategories, None, Decorations, WorkBenches, Containers)
enum class FurnitureShopSubCategories { None, Floor, Outdoor, Wall, Carpet, ItemContainer, MaterialContainer };
BOOST_DESCRIBE_ENUM(FurnitureShopSubCategories, None, Floor, Outdoor, Wall, Carpet, ItemContainer, MaterialContainer)

/// The asset of anything that can be placed in the shop, but for room modules.
class IShopObjectDataScriptable : public BaseDataScriptable {
public:
    static constexpr std::string_view NotOfThisKind = "{0} is not a shop object!";
    static inline IdentifierDictionary<Ptr<const IShopObjectDataScriptable>> Instances;

    static void Describe(Type<IShopObjectDataScriptable>& type);

    Ptr<const ShopObjectData> GetShopObjectData() const { return Cast<ShopObjectData>(GetBaseData()); }
    FurnitureShopCategories GetCatergory() const { return m_category; }
    FurnitureShopSubCategories GetSubCatergory() const { return m_subCategory; }
    const SpriteReference& GetDisplaySpriteRef() const { return m_displaySpriteRef; }
    const SpriteReference& GetEffectSpriteRef() const { return m_effectSpriteRef; }

    void ClearInitialized() override;

    FurnitureShopCategories m_category = FurnitureShopCategories::None;
    FurnitureShopSubCategories m_subCategory = FurnitureShopSubCategories::None;
    SpriteReference m_displaySpriteRef;
    SpriteReference m_effectSpriteRef;

protected:
    void CustomInit() override;
};

template <class TBaseData, class TScriptable>
using ShopObjectScriptableOf = ScriptableOf<TBaseData, TScriptable, IShopObjectDataScriptable>;

class ShopObjectDataScriptable final : public ShopObjectScriptableOf<ShopObjectData, ShopObjectDataScriptable> {
public:
    /// The assets of shop objects of every kind.
    static inline auto& Instances = IShopObjectDataScriptable::Instances;
};

class OutdoorObjectScriptable final : public ShopObjectScriptableOf<OutdoorShopObject, OutdoorObjectScriptable> {
public:
    static void Describe(Type<OutdoorObjectScriptable>& type);
};

class CarpetScriptable final : public ShopObjectScriptableOf<CarpetShopObject, CarpetScriptable> {
public:
    static void Describe(Type<CarpetScriptable>& type);

    std::vector<Point> m_occupiedTiles;
    TemplateReference m_prefabRef;
};

class WallDecorationScriptable final : public ShopObjectScriptableOf<WallShopObject, WallDecorationScriptable> {
public:
    static void Describe(Type<WallDecorationScriptable>& type);

    std::vector<RoomWall> m_roomWalls;
};
;

/// How a piece of furniture looks from one upgrade level on.
struct LevelCosmetic {
    static void Describe(Type<LevelCosmetic>& type);

    int m_upgradeLevelReq = 0;
    TemplateReference m_prefabRef;
    SpriteReference m_displaySpriteRef;
};

class MainFloorShopObjectScriptable final
    : public ShopObjectScriptableOf<MainFloorShopObject, MainFloorShopObjectScriptable> {
public:
    static void Describe(Type<MainFloorShopObjectScriptable>& type);

    /// The last look that the piece has reached, or the first for no piece. Throws if there is none.
    const LevelCosmetic& GetHighestAvailableCosmetics(Ptr<const UpgradableShopObject> upgradableShopObject) const;

    /// One look without pictures, unless the designer gives others.
    std::vector<LevelCosmetic> m_cosmetics{1};
    std::vector<Point> m_occupiedTiles;
    Point m_actualMissionSpawnPoint;
    ShopOrientation m_actualMissionSpawnOrientation = ShopOrientation::Up;
    Ptr<const ShopObjectUpgradeBuyableScriptable> m_upgradeBuyableGold;
    Ptr<const ShopObjectUpgradeBuyableScriptable> m_upgradeBuyableGem;
};

} // namespace Velmor
