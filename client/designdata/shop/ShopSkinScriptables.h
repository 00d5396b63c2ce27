/*
 * Declares the assets for the looks of floor and walls. Both kinds derive from one base through
 * ScriptableOf, which pairs each with its own base data type, while a single table in that base
 * holds the skins of both. Their constructors set the skin type, so code that holds only a base
 * pointer can tell them apart.
 */
#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/shop/ShopSkinData.h"

namespace Velmor {

enum class SkinType { NONE, Floor, Wallpaper };
BOOST_DESCRIBE_ENUM(SkinType, NONE, Floor, Wallpaper)

/// The asset of a look for the shop's floor or walls.
class IShopSkinScriptable : public BaseDataScriptable {
public:
    static inline IdentifierDictionary<Ptr<const IShopSkinScriptable>> Instances;

    static void Describe(Type<IShopSkinScriptable>& type);

    Ptr<const ShopSkinData> GetShopSkinData() const { return Cast<ShopSkinData>(GetBaseData()); }
    SkinType GetSkinType() const { return m_skinType; }
    const SpriteReference& GetDisplaySpriteRef() const { return m_displaySpriteRef; }
    bool ShouldHideInMenu() const { return m_shouldHideInMenu; }

    void ClearInitialized() override;

    SpriteReference m_displaySpriteRef;
    // No field in Describe fills this, so it stays NONE unless a constructor of a concrete kind
    // sets it.
    SkinType m_skinType = SkinType::NONE;
    bool m_shouldHideInMenu = false;

protected:
    void CustomInit() override;
};

template <class TBaseData, class TScriptable>
using ShopSkinScriptableOf = ScriptableOf<TBaseData, TScriptable, IShopSkinScriptable>;

// Its Instances is a reference to the base's table and not a second one.
class ShopSkinScriptable final : public ShopSkinScriptableOf<ShopSkinData, ShopSkinScriptable> {
public:
    /// The assets of skins of every kind.
    static inline auto& Instances = IShopSkinScriptable::Instances;
};

class FloorSkinScriptable final : public ShopSkinScriptableOf<FloorSkinData, FloorSkinScriptable> {
public:
    static void Describe(Type<FloorSkinScriptable>& type);

    FloorSkinScriptable() { m_skinType = SkinType::Floor; }

    TextureReference m_floorTexture;
};

class WallpaperScriptable final : public ShopSkinScriptableOf<WallpaperData, WallpaperScriptable> {
public:
    static void Describe(Type<WallpaperScriptable>& type);

    WallpaperScriptable() { m_skinType = SkinType::Wallpaper; }

    TextureReference m_wallpaperTexture;
};

} // namespace Velmor
