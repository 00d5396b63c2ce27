/*
 * Describes two kinds of keepsake that add no saved fields to those of GridItem; after a read,
 * each has its design checked against the data type that its accessors cast to.
 */
#include "engine/state/board/items/TrustCharacterComponent.h"

#include "core/Type.h"

namespace Velmor {

void TrustCharacterComponent::Describe(Type<TrustCharacterComponent>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .AfterRead(&TrustCharacterComponent::CheckDesignIs<Velmor::TrustCharacterComponentData>);
}

void FinalTrustCharacterComponent::Describe(Type<FinalTrustCharacterComponent>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .AfterRead(&FinalTrustCharacterComponent::CheckDesignIs<Velmor::FinalTrustCharacterComponentData>);
}

} // namespace Velmor
