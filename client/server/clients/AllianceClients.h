/*
 * Maps the alliance operations to requests under `Alliance/`. A default body passes its path, the
 * data and both reply callbacks to Post and returns the resulting task, which a caller must hand
 * on for its answer to be handled. The operations that reply with a StringResponse or an
 * AllianceList have no default, so a concrete client has to supply them. The others are virtual
 * too, so a backend can replace any of them.
 */
#pragma once

#include "client/server/clients/ServiceClient.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/requests/AllianceRequests.h"
#include "engine/protocol/responses/PlayerResponses.h"

namespace Velmor {

/// The answer to a search, which has no status. It is absent when the request has failed: show nothing then.
using AllianceList = std::optional<std::vector<Ref<Alliance>>>;

/// The player's alliance: its big orders, its name and its members, and the search for another.
class IAllianceClient : public ServiceClient {
public:
    // This is the first virtual function that is neither pure nor inline, and on common ABIs the
    // compiler emits the class's table where it is defined. An inline body here would spread the
    // table over the files that include this header.
    ~IAllianceClient() override;

    // The four order operations share one data type and one reply type, so the path alone tells
    // the server which is meant. A mix-up between them compiles without complaint.
    virtual RequestTask CompleteOrder(const Ref<AllianceBigOrderValidationData>& data,
                                      const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
        return Post("Alliance/CompleteOrder", data, success, error);
    }
    virtual RequestTask ClaimOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                                   const Reply<BaseResponse>& error) {
        return Post("Alliance/ClaimOrder", data, success, error);
    }
    virtual RequestTask UnclaimOrder(const Ref<AllianceBigOrderValidationData>& data,
                                     const Reply<BaseResponse>& success, const Reply<BaseResponse>& error) {
        return Post("Alliance/UnclaimOrder", data, success, error);
    }
    virtual RequestTask SwitchOrder(const Ref<AllianceBigOrderValidationData>& data, const Reply<BaseResponse>& success,
                                    const Reply<BaseResponse>& error) {
        return Post("Alliance/SwitchOrder", data, success, error);
    }
    // Success and error both receive a StringResponse here, not the BaseResponse of the operations
    // around it, so callbacks cannot be shared with those.
    virtual RequestTask ChangeName(const Ref<ChangeNameAllianceData>& data, const Reply<StringResponse>& success,
                                   const Reply<StringResponse>& error) = 0;
    virtual RequestTask FirstTimeCreate(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                                        const Reply<BaseResponse>& error) {
        return Post("Alliance/FirstTimeCreate", data, success, error);
    }
    virtual RequestTask FirstTimeAutoJoin(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                                          const Reply<BaseResponse>& error) {
        return Post("Alliance/FirstTimeAutoJoin", data, success, error);
    }
    // An empty list that is present means that nothing was found, which is not the same as an
    // absent one. Callers test for presence before they look at the size.
    virtual RequestTask GetAllianceSuggestions(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                               const Reply<AllianceList>& error) = 0;
    // It has the same signature as the operation above but is separate from it, so a client must
    // implement both.
    virtual RequestTask FirstTimeGetAllianceSuggestions(const Ref<SearchAllianceData>& data,
                                                        const Reply<AllianceList>& success,
                                                        const Reply<AllianceList>& error) = 0;
    virtual RequestTask SearchAlliances(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                        const Reply<AllianceList>& error) = 0;
    virtual RequestTask SetAutojoin(const Ref<AllianceJoinSettingsData>& data, const Reply<BaseResponse>& success,
                                    const Reply<BaseResponse>& error) {
        return Post("Alliance/SetAutojoin", data, success, error);
    }
    virtual RequestTask AllianceJoin(const Ref<AllianceIdValidationData>& data, const Reply<BaseResponse>& success,
                                     const Reply<BaseResponse>& error) {
        return Post("Alliance/Join", data, success, error);
    }
    /// The name is for the alliance that the player has afterwards.
    virtual RequestTask AllianceLeave(const Ref<ChangeNameAllianceData>& data, const Reply<BaseResponse>& success,
                                      const Reply<BaseResponse>& error) {
        return Post("Alliance/Leave", data, success, error);
    }
    virtual RequestTask AllianceKick(const Ref<KickAllianceData>& data, const Reply<BaseResponse>& success,
                                     const Reply<BaseResponse>& error) {
        // The other defaults here pass a bare path. This one marks its endpoint as keeping the row
        // version, and a bare path would lose that mark.
        return Post(Endpoint("Alliance/Kick").KeepingRowVersion(), data, success, error);
    }
    /// Checks the alliance's group on the community service.
    virtual RequestTask ValidateGetSocialGroup(const Ref<BaseValidationData>& data, const Reply<BaseResponse>& success,
                                               const Reply<BaseResponse>& error) {
        return Post("Alliance/ValidateGetSocialGroup", data, success, error);
    }
};

} // namespace Velmor
