#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

/// The asset of a board item of any kind: its pictures, and where the discovery book lists it.
class IGridItemScriptable : public BaseDataScriptable {
public:
    static constexpr std::string_view NotOfThisKind = "{0} is not a gridItem!";
    static inline IdentifierDictionary<Ptr<const IGridItemScriptable>> Instances;

    static void Describe(Type<IGridItemScriptable>& type);

    /// The picture on the board.
    SpriteReference GetAssetReferenceSprite() const override { return m_spriteRef; }
    /// The picture in menus, which is the board's unless the item has one of its own.
    virtual SpriteReference GetUIAssetReferenceSprite() const;
    SpriteReference GetObstacleAssetReferenceSprite() const { return m_obstacleTile; }
    /// Several for an entry that can come out as one of several items.
    virtual std::vector<SpriteReference> GetUIAssetReferenceSprites() const { return {GetUIAssetReferenceSprite()}; }
    Ptr<const GridItemData> GetItemData() const { return Cast<GridItemData>(GetBaseData()); }

    void ClearInitialized() override;
    void MapScriptableReferencesToBaseData() override;

    Dispensable<IGridItemScriptable> m_discoveryBookBaseItem;
    SpriteReference m_obstacleTile;
    SpriteReference m_spriteRef;
    SpriteReference m_uispriteRef;

protected:
    void ListDefaults(DefaultValues& defaults) const override;
    void CustomInit() override;
};

template <class TBaseData, class TScriptable>
using GridItemScriptableOf = ScriptableOf<TBaseData, TScriptable, IGridItemScriptable>;

namespace GridItemScriptable {

/// The assets of all board items: `GridItemScriptable::Instances[*item]->GetUIAssetReferenceSprite()`.
inline auto& Instances = IGridItemScriptable::Instances;

struct ItemTypes {
    Ptr<const TypeInfo> designType;
    Ptr<const TypeInfo> assetType;
};

/// The kind of item that the fifth column of a tab-separated row of a design sheet names; neither type for another
/// word.
ItemTypes GetTypeFromStringData(std::string_view text);

} // namespace GridItemScriptable

} // namespace Velmor
