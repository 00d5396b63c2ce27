/*
 * Lets two kinds of item merge with items of other merge types, by one shared rule.
 */
#include "engine/state/board/items/WildcardItems.h"

#include "core/Type.h"

namespace Velmor {
namespace {

// Asking `other` to merge with itself tells whether it can merge at all. A second wildcard fails
// this, since its merge type does not differ from its own.
bool StandsInFor(const GridItem& wildcard, Ptr<const GridItem> other) {
    return other->MergeType() != wildcard.MergeType() && other->CanMerge(other);
}

} // namespace

void MagicCrystal::Describe(Type<MagicCrystal>& type) {
    type.Base<GridItem>().Namespace(StateNamespace).AfterRead(&MagicCrystal::CheckDesignIs<Velmor::MagicCrystalData>);
}

bool MagicCrystal::CanMerge(Ptr<const GridItem> other) const {
    return StandsInFor(*this, other);
}

void InfoGridItem::Describe(Type<InfoGridItem>& type) {
    type.Base<GridItem>().Namespace(StateNamespace).AfterRead(&InfoGridItem::CheckDesignIs<Velmor::InfoGridItemData>);
}

bool InfoGridItem::CanMerge(Ptr<const GridItem> other) const {
    return StandsInFor(*this, other);
}

} // namespace Velmor
