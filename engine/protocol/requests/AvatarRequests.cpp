/*
 * Registers the fields of an avatar request and of the parts inside it. The request holds the
 * envelope, the body and the hair directly, and its list of parts holds elements that are
 * described on their own.
 */
#include "engine/protocol/requests/AvatarRequests.h"

#include "core/Type.h"

namespace Velmor {

// There is no Base here, because a part is not a request: it sits in ChosenParts, and the envelope
// belongs to the request around it.
void ChosenAvatarPartValidationData::Describe(Type<ChosenAvatarPartValidationData>& type) {
    type.Field("avatarPartId", &ChosenAvatarPartValidationData::avatarPartId)
        .Field("avatarSwatchId", &ChosenAvatarPartValidationData::avatarSwatchId)
        .Field("primaryDecalId", &ChosenAvatarPartValidationData::primaryDecalId)
        .Field("secondaryDecalId", &ChosenAvatarPartValidationData::secondaryDecalId);
}

// A member added to the request must be registered here as well, since the constructor and the
// description list the members separately.
void PlayerAvatarValidationData::Describe(Type<PlayerAvatarValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("AnimalType", &PlayerAvatarValidationData::AnimalType)
        .Field("ChosenParts", &PlayerAvatarValidationData::ChosenParts)
        .Field("SkinSwatchId", &PlayerAvatarValidationData::SkinSwatchId)
        .Field("SkinPrimaryDecalId", &PlayerAvatarValidationData::SkinPrimaryDecalId)
        .Field("SkinSecondaryDecalId", &PlayerAvatarValidationData::SkinSecondaryDecalId)
        .Field("HairStyleId", &PlayerAvatarValidationData::HairStyleId)
        .Field("HairSwatchId", &PlayerAvatarValidationData::HairSwatchId)
        .Field("TorsoType", &PlayerAvatarValidationData::TorsoType)
        .Field("LegType", &PlayerAvatarValidationData::LegType)
        .Field("HeadType", &PlayerAvatarValidationData::HeadType);
}

} // namespace Velmor
