/*
 * Connects each design class's created event to the view class that shows its items. Static
 * GridItemViewKind objects fill a table keyed by the event's address before main, and SubscribeAll
 * later reads it once for each event it lists. Each handler then passes the new item, its spawning
 * tile and the resolved class on to GridItemManager. A kind entered after SubscribeAll has run
 * changes nothing for handlers already added.
 */
#include "client/merge/items/GridItemViewKind.h"

#include "client/merge/grid/GridItemManager.h"
#include "core/Type.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/ConsumableFarm.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/board/items/WildcardItems.h"

namespace Velmor {
namespace {

/// Filled before `main`, and constant from then on.
OrderedMap<const EventBase*, GridItemViewKind::ViewClass>& ViewClasses() {
    // A local static is built on first use, so kinds defined in other source files can register in
    // whatever order their statics are initialized.
    static OrderedMap<const EventBase*, GridItemViewKind::ViewClass> viewClasses;
    return viewClasses;
}

template <class Item>
void Subscribe(const Object& owner, GridItemData::GridItemCreatedHandler<Item>& createdEvent) {
    const auto kind = ViewClasses().find(&createdEvent);
    // The table holds functions rather than type infos, so registering before main touches no type
    // info; the function is first called here. The handler captures the result and does no lookup
    // per item.
    const TypeInfo* viewClass = kind == ViewClasses().end() ? &*TypeInfo::Find("GridItemMB") : &kind->second();
    createdEvent.Add(&owner, [viewClass](Ref<Item> item, Ptr<const GridTile> spawningTile, bool isNew) {
        GridItemManager::InstantiateNewGridItem(*viewClass, std::move(item), spawningTile, isNew);
    });
}

} // namespace

GridItemViewKind::GridItemViewKind(const EventBase& createdEvent, ViewClass viewClass) {
    // Only the event's address is used, so the event itself need not be constructed yet. A second
    // kind for the same event replaces the first.
    ViewClasses()[&createdEvent] = viewClass;
}

// A design class with its own event needs a line here as well as a kind: the table alone
// subscribes to nothing.
void GridItemViewKind::SubscribeAll(const Object& owner) {
    Subscribe(owner, GridItemData::GridItemCreatedEvent);
    Subscribe(owner, TrustCharacterComponentData::TrustCharacterComponentCreatedEvent);
    Subscribe(owner, FinalTrustCharacterComponentData::FinalTrustCharacterComponentCreatedEvent);
    Subscribe(owner, HouseComponentData::HouseComponentCreatedEvent);
    Subscribe(owner, HouseData::HouseCreatedEvent);
    Subscribe(owner, FoundationData::FoundationCreatedEvent);
    Subscribe(owner, MansionData::MansionCreatedEvent);
    Subscribe(owner, ChestData::ChestCreatedEvent);
    Subscribe(owner, ScrapyardData::ScrapyardCreatedEvent);
    Subscribe(owner, ConsumableFarmData::ConsumableFarmCreatedEvent);
    Subscribe(owner, ProductionFarmData::ProductionFarmCreatedEvent);
    Subscribe(owner, GridCollectableData::GridCollectableCreatedEvent);
    Subscribe(owner, InstantWorkerData::InstantWorkerCreatedEvent);
    Subscribe(owner, InfoGridItemData::InfoGridItemCreatedEvent);
    Subscribe(owner, MagicCrystalData::MagicCrystalCreatedEvent);
}

} // namespace Velmor
