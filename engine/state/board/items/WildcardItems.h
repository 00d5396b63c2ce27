/*
 * Declares two board items with no state of their own, whose CanMerge override takes in items of a
 * foreign merge type.
 */
#pragma once

#include "engine/data/board/items/SpecialItemData.h"
#include "engine/state/board/items/GridItem.h"

// The items that complete a merge of any chain but their own.
namespace Velmor {

class MagicCrystal final : public GridItem {
public:
    static void Describe(Type<MagicCrystal>& type);

    Ptr<const Velmor::MagicCrystalData> MagicCrystalData() const {
        return Cast<Velmor::MagicCrystalData>(componentData);
    }
    // `other` is dereferenced at once, so it must not be null.
    bool CanMerge(Ptr<const GridItem> other) const override;
};

class InfoGridItem final : public GridItem {
public:
    static void Describe(Type<InfoGridItem>& type);

    Ptr<const Velmor::InfoGridItemData> InfoGridItemData() const {
        return Cast<Velmor::InfoGridItemData>(componentData);
    }
    bool CanMerge(Ptr<const GridItem> other) const override;
};

} // namespace Velmor
