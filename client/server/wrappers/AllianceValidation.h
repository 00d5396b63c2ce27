/*
 * Declares the static calls through which game code sends alliance requests, so no wrapper object
 * has to be made or kept. The replies are optional callbacks that default to empty. Outcomes
 * arrive through them alone, as the methods return nothing. Joining and leaving also write to the
 * player settings; the other calls just send data.
 */
#pragma once

#include "client/server/ValidationWrapper.h"
#include "client/server/clients/AllianceClients.h"

namespace Velmor {

// References are all this header needs of these two types, so declarations are enough; the source
// file includes the full definitions.
class AllianceBigOrder;
class AllianceMember;

/// The player's alliance: its big orders, its name and its members, and the search for another.
class AllianceValidationWrapper : public ValidationWrapper<IAllianceClient> {
public:
    // The replies are positional: to give an error reply alone, pass {} for success first.
    static void CompleteOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                              const Reply<BaseResponse>& success = {}, const Reply<BaseResponse>& error = {});
    static void ClaimOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                           const Reply<BaseResponse>& success = {}, const Reply<BaseResponse>& error = {});
    static void UnclaimOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                             const Reply<BaseResponse>& success = {}, const Reply<BaseResponse>& error = {});
    static void SwitchOrder(const AllianceBigOrder& order, InvestmentBuildingType type,
                            const Reply<BaseResponse>& success = {}, const Reply<BaseResponse>& error = {});
    static void ChangeName(const std::string& name, const Reply<StringResponse>& success = {},
                           const Reply<StringResponse>& error = {});
    static void FirstTimeCreate_OpenAllianceToMultiplayer(const std::string& name,
                                                          const Reply<BaseResponse>& success = {},
                                                          const Reply<BaseResponse>& error = {});
    static void FirstTimeAutoJoin(const std::string& name, const Reply<BaseResponse>& success = {},
                                  const Reply<BaseResponse>& error = {});
    // This lookup and the two below take no error reply, so a caller that waits for the list must
    // cope with success not being called.
    static void GetAllianceSuggestions(const Reply<AllianceList>& success = {});
    static void FirstTimeGetAllianceSuggestions(const Reply<AllianceList>& success = {});
    static void SearchAlliances(const std::string& searchName, const Reply<AllianceList>& success = {});
    static void SetAutoJoin(bool autojoin, const Reply<BaseResponse>& success = {},
                            const Reply<BaseResponse>& error = {});
    // Clears the stored alliance ID at once, before any answer, so do not call it merely to test
    // whether joining is possible.
    static void AllianceJoin(const Alliance& allianceToJoin, const Reply<BaseResponse>& success = {},
                             const Reply<BaseResponse>& error = {});
    /// The name is for the alliance that the player has afterwards.
    static void AllianceLeave(const std::string& createdAllianceName, const Reply<BaseResponse>& success = {},
                              const Reply<BaseResponse>& error = {});
    // Reads nothing but the player ID from the member, and does so during the call.
    static void AllianceKick(const AllianceMember& memberToKick, const Reply<BaseResponse>& success = {},
                             const Reply<BaseResponse>& error = {});
    /// Checks the alliance's group on the community service.
    static void ValidateGetSocialGroup(const Reply<BaseResponse>& success = {}, const Reply<BaseResponse>& error = {});
};

} // namespace Velmor
