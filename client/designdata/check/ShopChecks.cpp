/*
 * Checks crafting, furniture and rooms for gaps between design objects that must agree with each
 * other, such as goods and recipes, upgrades and capacities, or paired buyables. DesignCheck::Run
 * calls the three steps once the settings blocks are known to exist, and the steps read CraftData,
 * ShopContainerData and ShopGridData on that condition. None changes the design data; findings go
 * through Expect to the asset concerned.
 */
#include <bit>

#include "client/designdata/check/DesignCheck.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "core/Lists.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/data/shop/ShopSkinData.h"

namespace Velmor {

void DesignCheck::CheckCrafting() {
    for (const auto& good : Resource::instances.Values()) {
        if (good->type == ResourceType::CraftedItem) {
            const auto makesIt = [&](const auto& recipe) { return recipe->craftedResource == good; };
            // The kinds are bits: 4 (binary 100) passes, while 0 and 6 (binary 110) fail. The cast
            // is needed because has_single_bit takes unsigned types only.
            Expect(std::has_single_bit(static_cast<unsigned>(good->subType)), *good, "needs exactly one subType");
            // Two recipes for one good are as wrong as none.
            Expect(CountIf(CraftRecipe::instances.Values(), makesIt) == 1, *good, "needs exactly one recipe");
        }
    }
    const CraftData& settings = *CraftData::instance;
    for (const auto quality : {ItemQuality::Common, ItemQuality::Uncommon, ItemQuality::Rare, ItemQuality::Epic}) {
        Expect(Contains(Select(settings.qualityConverts, &QualityConvert::quality), quality), settings,
               "needs a qualityConvert for {0}", quality);
    }
    // A slot counts as free if it needs no level above 0 and has no price, or a price of 0 or
    // less. Of a free slot at level 0, one at level 0 costing 100 and a free one at level 5, just
    // the first counts.
    const int freeSlots = CountIf(settings.craftSlotDefinitions, [](const CraftSlotDefinition& slot) {
        return slot.playerLevelNeeded <= 0 && (!slot.normalCost || slot.normalCost->amount <= 0);
    });
    Expect(freeSlots == 1, settings, "needs exactly one free slot of level 0");
}

void DesignCheck::CheckFurniture() {
    // Goes through the client assets rather than the design objects, because the cosmetics belong
    // to the asset.
    for (const auto& asset : MainFloorShopObjectScriptable::Instances.Values()) {
        const MainFloorShopObject& piece = *asset->m_baseData;
        Expect(Contains(Select(asset->m_cosmetics, &LevelCosmetic::m_upgradeLevelReq), 0), piece,
               "needs a cosmetic of level 0");
        Expect(!ContainerTypeHelpers::IsWorkbench(piece.FurnitureType) || piece.shopObjectLimit == 1, piece,
               "needs a shopObjectLimit of 1");
        // Furniture without a list of capacities skips the level test.
        if (const auto capacities = ShopContainerData::instance->GetCapacityLevels(piece.FurnitureType)) {
            for (const auto& upgrade : {piece.upgradeBuyableGold, piece.upgradeBuyableGem}) {
                // Each price buys one level, so the number of prices is the top level; without an
                // upgrade the piece stays at its start level. Three prices lead to level 3, which
                // needs four capacities, for levels 0 to 3.
                const int topLevel = upgrade ? CountOf(upgrade->costIncreasePerLevel) : piece.startLevel;
                Expect(topLevel < CountOf(*capacities), piece, "reaches level {0}, which has no capacity", topLevel);
            }
        }
    }
    for (const auto& upgrade : OfType<ShopObjectUpgradeBuyable>(Buyable::instances.Values())) {
        // The two lists run in parallel, one entry per level bought, so their lengths must match.
        Expect(upgrade->playerLevelRequirement.size() == upgrade->costIncreasePerLevel.size(), *upgrade,
               "needs a playerLevelRequirement for each of its prices");
    }
}

void DesignCheck::CheckRooms() {
    const ShopGridData& shop = *ShopGridData::instance;
    Expect(shop.m_defaultFloorSkin && shop.m_defaultWallpaper, shop, "needs a default floor skin and wallpaper");
    for (const InitTilePlaceable& start : shop.m_startMainFloorShopObjects) {
        const ShopObjectData& piece = *ShopObjectData::instances[start.m_baseDataID];
        // Applies to workbenches alone; other pieces may start at level 0.
        Expect(!ContainerTypeHelpers::IsWorkbench(piece.GetFurnitureType()) || start.m_startLevel > 0, shop,
               "starts {0} at level 0, where it crafts nothing", piece.Name);
    }
    for (const auto& room : RoomModule::instances.Values()) {
        Expect(Contains(room->LocalOccupiedGridTiles, Point(0, 0)), *room, "needs the tile 0,0");
    }
    for (const auto& skin : ShopSkinData::instances.Values()) {
        Expect(skin->buyable && skin->buyable->nonConsumable, *skin, "needs a buyable that is nonConsumable");
    }
    for (const auto& pack : OfType<FloorTileBuyable>(Buyable::instances.Values())) {
        const auto partner = pack->RelatedBuyable();
        // The link must close: if A names B but B names C, A is reported. A missing partner fails
        // before it is asked for its own.
        Expect(partner && partner->RelatedBuyable() == pack, *pack, "needs a relatedBuyable that names it in turn");
    }
}

} // namespace Velmor
