/*
 * Registers the fields of the alliance requests, so that each is described as the envelope
 * followed by its own members. The big order request can also be built from the order itself,
 * which is reduced to its number here. None of the descriptions checks a value.
 */
#include "engine/protocol/requests/AllianceRequests.h"

#include "core/Type.h"
#include "engine/state/city/AllianceBigOrder.h"

namespace Velmor {

void InvestmentValidationData::Describe(Type<InvestmentValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("BuildingType", &InvestmentValidationData::BuildingType)
        .Field("Gold", &InvestmentValidationData::Gold)
        .Field("Gems", &InvestmentValidationData::Gems);
}

// The order is named by its InGameId alone; the building type goes beside it as a field of its
// own.
void AllianceBigOrderValidationData::Describe(Type<AllianceBigOrderValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("bigOrderInGameId", &AllianceBigOrderValidationData::bigOrderInGameId)
        .Field("investmentBuildingType", &AllianceBigOrderValidationData::investmentBuildingType);
}

// Delegates to the constructor that takes a number, so both ways of building the request fill the
// same members. Nothing of bigOrder is kept but its InGameId.
AllianceBigOrderValidationData::AllianceBigOrderValidationData(const AllianceBigOrder& bigOrder,
                                                               InvestmentBuildingType buildingType)
    : AllianceBigOrderValidationData(bigOrder.InGameId, buildingType) {}

void AllianceIdValidationData::Describe(Type<AllianceIdValidationData>& type) {
    type.Base<BaseValidationData>().Field("allianceId", &AllianceIdValidationData::allianceId);
}

void AllianceJoinSettingsData::Describe(Type<AllianceJoinSettingsData>& type) {
    type.Base<BaseValidationData>().Field("autojoin", &AllianceJoinSettingsData::autojoin);
}

void ChangeNameAllianceData::Describe(Type<ChangeNameAllianceData>& type) {
    type.Base<BaseValidationData>().Field("name", &ChangeNameAllianceData::name);
}

void CreateAllianceData::Describe(Type<CreateAllianceData>& type) {
    type.Base<BaseValidationData>().Field("name", &CreateAllianceData::name);
}

// searchName is optional, so a missing name, which asks for suggestions, stays distinct from an
// empty text. allianceToSkip has no such state and is 0 when unset.
void SearchAllianceData::Describe(Type<SearchAllianceData>& type) {
    type.Base<BaseValidationData>()
        .Field("allianceToSkip", &SearchAllianceData::allianceToSkip)
        .Field("searchName", &SearchAllianceData::searchName);
}

void KickAllianceData::Describe(Type<KickAllianceData>& type) {
    type.Base<BaseValidationData>().Field("playerIdToKick", &KickAllianceData::playerIdToKick);
}

} // namespace Velmor
