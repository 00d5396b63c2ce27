#pragma once

#include "client/merge/items/GridItemMB.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "engine/state/board/items/IBuildable.h"

namespace Velmor {

/// What the files of the board's tutorial ask of an item's view.
namespace MergeMapTutorialItems {

template <class T>
Ptr<T> ItemAs(const GridItemMB& view) {
    return dynamic_cast<T*>(view.m_gridItem.Get());
}

inline IBuildable* BuildableOf(const GridItemMB& view) {
    return dynamic_cast<IBuildable*>(view.m_gridItem.Get());
}

inline bool IsMergeGoal(MergeTutorialType goal) {
    return goal == MergeTutorialType::MergeItem || goal == MergeTutorialType::MergeBonus;
}

} // namespace MergeMapTutorialItems

} // namespace Velmor
