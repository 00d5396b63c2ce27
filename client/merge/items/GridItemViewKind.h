#pragma once

#include "core/Event.h"

namespace Velmor {

/// Says which class of view shows the items that a design class announces. A view class defines one beside its
/// `Describe`: `const GridItemViewKind Kind(ChestData::ChestCreatedEvent, TypeOf<ChestMB>);`. The items of a design
/// class that none names get the plain GridItemMB.
class GridItemViewKind {
public:
    using ViewClass = const TypeInfo& (*)();

    GridItemViewKind(const EventBase& createdEvent, ViewClass viewClass);

    /// Has the registry answer every design class's event, for as long as the owner lives.
    static void SubscribeAll(const Object& owner);
};

} // namespace Velmor
