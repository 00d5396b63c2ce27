/*
 * Turns calls about the player's alliance into requests on the alliance client. Each public method
 * packs its arguments into a new data object, hands that to the client together with the replies,
 * and passes what the client returns to Register. The methods keep no state of their own. What
 * they share lies elsewhere: the alliance ID in the player settings, which is overwritten before
 * joining or leaving, and the saved alliance, whose ID goes into suggestions and searches.
 */
#include "client/server/wrappers/AllianceValidation.h"

#include "client/frame/settings/PlayerSettings.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/AllianceMember.h"

namespace Velmor {
namespace {

/// The player changes alliance by choice, so the new one is to come without word of having been removed.
void ForgetAllianceId() {
    // Overwrites whatever ID was stored; the earlier value is not kept here for a request that
    // fails.
    PlayerSettings::SetAllianceID(-1);
}

// The saved alliance must be in place before this is called, as its ID is read with no null check.
// std::nullopt stands for a lookup without a name, which is not the same as an empty name.
Ref<SearchAllianceData> SearchFor(std::optional<std::string> name) {
    return MakeRef<SearchAllianceData>(SaveData<AllianceSaveData>::Instance().alliance->Id, std::move(name));
}

} // namespace

// The four order methods build the same data from order and type. The client method called is what
// tells completing, claiming, unclaiming and switching apart, so a wrong pairing would still
// compile.
void AllianceValidationWrapper::CompleteOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                                              const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
    Register(Client().CompleteOrder(MakeRef<AllianceBigOrderValidationData>(order, type), success, error));
}

void AllianceValidationWrapper::ClaimOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                                           const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
    Register(Client().ClaimOrder(MakeRef<AllianceBigOrderValidationData>(order, type), success, error));
}

void AllianceValidationWrapper::UnclaimOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                                             const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
    Register(Client().UnclaimOrder(MakeRef<AllianceBigOrderValidationData>(order, type), success, error));
}

void AllianceValidationWrapper::SwitchOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                                            const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
    Register(Client().SwitchOrder(MakeRef<AllianceBigOrderValidationData>(order, type), success, error));
}

// Success and error both take a StringResponse, where the other calls with an error reply take a
// BaseResponse.
void AllianceValidationWrapper::ChangeName(const std::string& name, const Reply<StringResponse>& success,
                                           const Reply<StringResponse>& error) {
    Register(Client().ChangeName(MakeRef<ChangeNameAllianceData>(name), success, error));
}

void AllianceValidationWrapper::FirstTimeCreate_OpenAllianceToMultiplayer(const std::string& name,
                                                                          const Reply<BaseResponse>& success,
                                                                          const Reply<BaseResponse>& error) {
    Register(Client().FirstTimeCreate(MakeRef<ChangeNameAllianceData>(name), success, error));
}

void AllianceValidationWrapper::FirstTimeAutoJoin(const std::string& name, const Reply<BaseResponse>& success,
                                                  const Reply<BaseResponse>& error) {
    Register(Client().FirstTimeAutoJoin(MakeRef<ChangeNameAllianceData>(name), success, error));
}

void AllianceValidationWrapper::GetAllianceSuggestions(const Reply<AllianceList>& success) {
    // The empty braces are the error reply: this method offers its callers none, so they get no
    // callback for a failure.
    Register(Client().GetAllianceSuggestions(SearchFor(std::nullopt), success, {}));
}

void AllianceValidationWrapper::FirstTimeGetAllianceSuggestions(const Reply<AllianceList>& success) {
    Register(Client().FirstTimeGetAllianceSuggestions(SearchFor(std::nullopt), success, {}));
}

void AllianceValidationWrapper::SearchAlliances(const std::string& searchName, const Reply<AllianceList>& success) {
    // An empty searchName still becomes an optional that holds a value, so it does not turn into
    // the std::nullopt of the suggestion calls.
    Register(Client().SearchAlliances(SearchFor(searchName), success, {}));
}

void AllianceValidationWrapper::SetAutoJoin(bool autojoin, const Reply<BaseResponse>& success,
                                            const Reply<BaseResponse>& error) {
    Register(Client().SetAutojoin(MakeRef<AllianceJoinSettingsData>(autojoin), success, error));
}

void AllianceValidationWrapper::AllianceJoin(const Alliance& allianceToJoin, const Reply<BaseResponse>& success,
                                             const Reply<BaseResponse>& error) {
    // This runs before the request is made and is not tied to the reply, so the stored ID is
    // already -1 whether the join then succeeds or fails.
    ForgetAllianceId();
    Register(Client().AllianceJoin(MakeRef<AllianceIdValidationData>(allianceToJoin.Id), success, error));
}

void AllianceValidationWrapper::AllianceLeave(const std::string& createdAllianceName,
                                              const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
    ForgetAllianceId();
    Register(Client().AllianceLeave(MakeRef<ChangeNameAllianceData>(createdAllianceName), success, error));
}

void AllianceValidationWrapper::AllianceKick(const AllianceMember& memberToKick, const Reply<BaseResponse>& success,
                                             const Reply<BaseResponse>& error) {
    // The member is identified by player ID alone. The stored alliance ID is left as it is, since
    // the player stays in the alliance.
    Register(Client().AllianceKick(MakeRef<KickAllianceData>(memberToKick.playerId), success, error));
}

void AllianceValidationWrapper::ValidateGetSocialGroup(const Reply<BaseResponse>& success,
                                                       const Reply<BaseResponse>& error) {
    Register(Client().ValidateGetSocialGroup(MakeRef<BaseValidationData>(), success, error));
}

} // namespace Velmor
