/*
 * Holds what the assets of all board items share: their pictures, their link to the discovery book
 * and one static table that finds an asset from its design object. CustomInit adds an asset to
 * that table, while ClearInitialized empties it for all of them, so clearing has to be finished
 * before the first asset is added again. Separately, a word from a design sheet is matched to the
 * pair of types that represent the item.
 */
#include "client/designdata/board/GridItemScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {
namespace {

struct SheetWord {
    std::string_view word;
    std::string_view designType;
    std::string_view assetType;
};

// Words are compared exactly, including case. The type names must match registered types, since
// they are looked up as text and a misspelling would not be caught when compiling.
constexpr SheetWord SheetWords[] = {
    {"Base", "MansionData", "MansionDataScriptable"},
    {"Chest", "ChestData", "ChestScriptable"},
    {"Collectable", "GridCollectableData", "GridCollectableScriptable"},
    {"Component", "GridItemData", "GridItemComponentScriptable"},
    {"ConsumableFarm", "ConsumableFarmData", "ConsumableFarmScriptable"},
    {"DepletedFarm", "DepletedFarmData", "DepletedFarmScriptable"},
    {"FinalTrustCharacter", "FinalTrustCharacterComponentData", "FinalTrustCharacterComponentScriptable"},
    {"Foundation", "FoundationData", "FoundationScriptable"},
    {"House", "HouseData", "HouseScriptable"},
    {"HouseComponent", "HouseComponentData", "HouseComponentScriptable"},
    {"MagicCrystal", "MagicCrystalData", "MagicCrystalScriptable"},
    {"ProductionFarm", "ProductionFarmData", "ProductionFarmScriptable"},
    {"Scrapyard", "ScrapyardData", "ScrapyardScriptable"},
    {"TrustCharacter", "TrustCharacterComponentData", "TrustCharacterComponentScriptable"},
};

} // namespace

void IGridItemScriptable::Describe(Type<IGridItemScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("sprite", &IGridItemScriptable::m_spriteRef)
        .OptionalField("uiSprite", &IGridItemScriptable::m_uispriteRef)
        .OptionalField("obstacleSprite", &IGridItemScriptable::m_obstacleTile)
        .OptionalField("discoveryBookBaseItem", &IGridItemScriptable::m_discoveryBookBaseItem);
}

SpriteReference IGridItemScriptable::GetUIAssetReferenceSprite() const {
    return m_uispriteRef.IsValid() ? m_uispriteRef : m_spriteRef;
}

void IGridItemScriptable::ClearInitialized() {
    BaseDataScriptable::ClearInitialized();
    Instances.Clear();
}

void IGridItemScriptable::MapScriptableReferencesToBaseData() {
    // The optional on the design object is created only when a base item is set, and Link then
    // fills it in.
    if (m_discoveryBookBaseItem) {
        Link(Cast<GridItemData>(EditBaseData())->discoveryBookBaseItem.emplace(), m_discoveryBookBaseItem);
    }
}

void IGridItemScriptable::ListDefaults(DefaultValues& defaults) const {
    // An item that names no sprite uses its own name: an asset called "herb" looks for the sprite
    // "herb".
    defaults["sprite"] = Name();
}

void IGridItemScriptable::CustomInit() {
    // The design object is the key, so it must exist before this runs.
    Instances.Add(*GetBaseData(), this);
}

GridItemScriptable::ItemTypes GridItemScriptable::GetTypeFromStringData(std::string_view text) {
    // Index 4 is the fifth column; a row with fewer columns makes at() throw. A row with "Chest"
    // there gives ChestData and ChestScriptable, while an unlisted word yields an empty entry,
    // whose names match no type.
    const std::string_view column = Split(text, '\t').at(4);
    const SheetWord entry = FirstOrDefault(SheetWords, [&](const SheetWord& known) { return known.word == column; });
    return {TypeInfo::Find(entry.designType), TypeInfo::Find(entry.assetType)};
}

} // namespace Velmor
