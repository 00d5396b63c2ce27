/*
 * Runs a series of checks over the loaded design data and gathers what breaks a rule as problems,
 * each with a file and line. Run builds one DesignCheck, whose constructor maps design objects to
 * their places, and calls the steps in turn. The steps share m_problems and add to it through
 * Expect, for one design object, or Need, for something the data as a whole lacks. The settings
 * blocks come first, because later steps dereference those settings, and the starter save comes
 * last, because it is built from data that must have passed already.
 */
#include "client/designdata/check/DesignCheck.h"

#include "client/designdata/BaseDataScriptableCollection.h"
#include "core/Lists.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/Buyable.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {
namespace {

// Looked up by asset name alone. A missing entry ends the run early, so a settings object that a
// later step dereferences has to be listed here.
constexpr std::array SettingsBlocks{"ButterflyData",
                                    "CraftData",
                                    "CustomerData",
                                    "DailyMissionStreakData",
                                    "DiscoveryBookData",
                                    "GridData",
                                    "HaggleData",
                                    "MergeMarketData",
                                    "OrderData",
                                    "PlayerLevelData",
                                    "PrestigeLevelData",
                                    "ResearchData",
                                    "ShopContainerData",
                                    "ShopGridData",
                                    "TrustCharacterUnlockPath",
                                    "WorkManagerData"};
// Each of these must be the Name of a resource whose type is Currency; the same name on a resource
// of another type does not count.
constexpr std::array Currencies{"silver", "gem", "experience", "expansionorb", "blueprint", "floortile"};
constexpr std::array Materials{"alchemyherbs", "iron", "magepaper"};
constexpr std::array MergeTypes{"gold", "gem", "expansionorb", "instantworker", "adchest", "dailychest", "worldchest"};
constexpr std::array Buyables{"speed_up_gem_buyable", "speed_up_mansion_buyable", "refresh_buyable"};
constexpr std::array AdRewards{"speed_up_griditem_adreward"};
constexpr std::array Missions{"TutorialMission_04_01a_ClearClipArea", "Mission_Trust_Rirarid_07_Unlock"};
constexpr std::array ShopObjects{"SO_Cauldron_U1",   "SO_MageDesk_U1",  "SO_TinkerTable_U1",
                                 "SO_PotionRack_U1", "SO_Bookshelf_U1", "SO_DisplayCase_U1"};

// The offline mails give the first two, and the third is reported for attribution.
constexpr int MailedItemId = 1;
// This and the ids beside it are looked up as keys of the instance tables, not by name, so
// renumbering the design data breaks them while renaming does not.
constexpr int MailedResourceId = 9;
constexpr int AttributionMissionId = 108;

} // namespace

// Returns an empty list when the data passes.
ContentProblems DesignCheck::Run() {
    DesignCheck check;
    check.CheckSettingsBlocks();
    // Going on without a settings block would dereference a missing instance in steps such as
    // CheckMissions or CheckRooms, so the run ends with just the missing blocks reported.
    if (!check.m_problems.empty()) {
        return check.m_problems;
    }
    // These steps do not depend on each other's outcome. Each runs even if an earlier one found
    // problems, so one run shows as much as possible.
    for (const auto step : {&DesignCheck::CheckNames, &DesignCheck::CheckChains, &DesignCheck::CheckPictures,
                            &DesignCheck::CheckProducers, &DesignCheck::CheckBuildings, &DesignCheck::CheckStandIns,
                            &DesignCheck::CheckAreas, &DesignCheck::CheckStarterItems, &DesignCheck::CheckBoardOffers,
                            &DesignCheck::CheckMissions, &DesignCheck::CheckNeighbours, &DesignCheck::CheckCity,
                            &DesignCheck::CheckCrafting, &DesignCheck::CheckFurniture, &DesignCheck::CheckRooms}) {
        (check.*step)();
    }
    // Making a save relies on much of the above.
    if (check.m_problems.empty()) {
        // Skipped after any problem, since a save that fails for a reason already listed would
        // only add a second, vaguer message.
        check.CheckStarterSave();
    }
    return check.m_problems;
}

DesignCheck::DesignCheck() {
    // Keyed by the address of the design object, because Expect receives a design object and that
    // is what has to lead back to the asset's file and line. Assets without a design object have
    // nothing to look up and are left out.
    for (const Ref<BaseDataScriptable>& asset : BaseDataScriptableCollection::Instance()->m_baseDataScriptables) {
        if (asset->HasBaseData()) {
            m_places[asset->GetBaseData().Get()] = asset->Place();
        }
    }
}

void DesignCheck::Need(bool isThere, std::string_view what) {
    if (!isThere) {
        // There is no object to blame for something that is absent, so null is passed and Report
        // falls back to its general place.
        Report(nullptr, Format("The game needs {0}", what));
    }
}

void DesignCheck::Report(Ptr<const BaseData<>> design, std::string message) {
    const auto place = m_places.find(design.Get());
    m_problems.push_back({place != m_places.end() ? place->second : SourcePlace{"design", 1}, std::move(message)});
}

void DesignCheck::CheckSettingsBlocks() {
    for (const std::string_view name : SettingsBlocks) {
        Need(!BaseDataScriptableCollection::Named(name).empty(), Format("the settings \"{0}\"", name));
    }
}

void DesignCheck::CheckNames() {
    // Reports each missing name separately, so with two of three names absent there are two
    // problems. Names must match exactly.
    const auto needAll = [this](const auto& names, std::string_view kind, const auto& designs) {
        for (const std::string_view name : names) {
            Need(Any(designs, [name](const auto& design) { return design->Name == name; }),
                 Format("the {0} \"{1}\"", kind, name));
        }
    };
    // Filters by type first: if "iron" were registered as a currency, the material "iron" would
    // still be reported as missing.
    const auto resourcesOf = [](ResourceType type) {
        return Where(Resource::instances.Values(), [type](const auto& resource) { return resource->type == type; });
    };
    needAll(Currencies, "currency", resourcesOf(ResourceType::Currency));
    needAll(Materials, "material", resourcesOf(ResourceType::Material));
    needAll(Buyables, "buyable", Buyable::instances.Values());
    needAll(AdRewards, "ad reward", AdReward::instances.Values());
    needAll(Missions, "mission", MissionDescription::instances.Values());
    needAll(ShopObjects, "shop object", ShopObjectData::instances.Values());
    for (const std::string type : MergeTypes) {
        // A merge type has no object of its own; it exists as soon as one grid item belongs to it.
        Need(!GridItemData::GetGridItemsOfMergeType(type).empty(), Format("the merge type \"{0}\"", type));
    }
    Need(GridItemData::instances.ContainsKey(MailedItemId), Format("an item with the id {0}", MailedItemId));
    Need(Resource::instances.ContainsKey(MailedResourceId), Format("a resource with the id {0}", MailedResourceId));
    Need(MissionDescription::instances.ContainsKey(AttributionMissionId),
         Format("a mission with the id {0}", AttributionMissionId));
}

// This also proves the starter avatar's ids and the starting shop's layout.
void DesignCheck::CheckStarterSave() {
    try {
        // Creating the save is itself the test: an Exception thrown on the way becomes one problem
        // below instead of leaving Run.
        const Ref<PlayerSave> save = PlayerSave::CreateNewSaveClient(1);
        for (const auto& buyable : Buyable::instances.Values()) {
            // A price above 0 passes without a look at the inventory. A price of 0 passes only if
            // CanRemoveResource accepts it for the new save. A missing resource fails at once,
            // before the inventory is asked about it.
            const ResourceAmount& cost = buyable->baseCost;
            Expect(cost.resource && (cost.amount > 0 || save->resourceSaveData->inventory->CanRemoveResource(cost)),
                   *buyable, "needs a price, and if it is free, in a resource that a new player has a record of");
        }
    } catch (const Exception& error) {
        Report(nullptr, Format("No new game can be started: {0}", error.what()));
    }
    // Stands after the handler so that it also runs when creating the save has failed half way;
    // otherwise the trial save could stay current.
    PlayerSave::UnloadInstances();
}

} // namespace Velmor
