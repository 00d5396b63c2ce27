/*
 * Plays the server's part for alliance requests while offline. Requests about orders, members and
 * joining go through ChangeAlliance, which edits the alliance in the server's copy of the save and
 * answers with a clone of it. Renaming and the settings are answered without touching the copy,
 * and searches and suggestions invent alliances that are stored nowhere. The array at the end
 * registers the client for IAllianceClient.
 */
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/ValidationWrapper.h"
#include "client/server/clients/AllianceClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Lists.h"
#include "engine/base/EngineMath.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/AllianceMember.h"

namespace Velmor::Offline {
namespace {

using OrderRequest = Ref<AllianceBigOrderValidationData>;

/// Answers with the copy's alliance as `change` leaves it. A batch, order or member that is not there refuses.
RequestTask ChangeAlliance(const Reply<BaseResponse>& success, const Reply<BaseResponse>& error,
                           const std::function<void(ServerSave&, Alliance&)>& change) {
    // Captures by reference, `change` included, so the rule has to run before ChangeAlliance
    // returns.
    const auto rule = [&](ServerSave& copy) {
        Alliance& alliance = *copy.save.allianceData->alliance;
        change(copy, alliance);
        BaseResponse answer(OK);
        // A deep clone keeps the answer apart from the copy: whatever the receiver does to it
        // cannot alter the alliance held here, and later requests do not show up in it.
        answer.alliance = alliance.DeepClone();
        return answer;
    };
    return DecideOrRefuse(success, rule, error);
}

AllianceBatchOrder& BatchOf(const Alliance& alliance, const OrderRequest& request) {
    return *alliance.GetBatchOrder(request->investmentBuildingType);
}

// An order is sought only within the batch of the requested building type, so the request must
// name both the type and the order's id.
AllianceBigOrder& OrderOf(const Alliance& alliance, const OrderRequest& request) {
    return *BatchOf(alliance, request).GetBigOrder(request->bigOrderInGameId);
}

/// There is no other alliance to join, so the player's own opens its doors.
void OpenToOthers(ServerSave& copy, Alliance& alliance) {
    // Only an alliance with room for one at most gets new room, taken from the town hall's current
    // upgrade. With a CityCapacity of 20, a maxMembers of 1 becomes 20, while a maxMembers of 5
    // stays 5.
    if (alliance.maxMembers <= 1) {
        alliance.maxMembers = alliance.CurrentUpgrade(InvestmentBuildingType::TownHall).CityCapacity;
    }
    alliance.autojoin = true;
    // Asked after the changes above, so the mission is judged by the alliance as it now stands.
    if (alliance.MultiplayerAlliance()) {
        MissionLogic::CompleteAllianceJoinMission(copy.missions);
    }
}

std::vector<Ref<Alliance>> MadeUpSuggestions(const char* name) {
    constexpr int Seats = 10;
    std::vector<Ref<Alliance>> alliances;
    // A new limit is drawn before each addition, which favours short lists. Draws of 3, 2 and 1
    // give two alliances: 0 < 3 adds one, 1 < 2 adds another, and 2 < 1 stops. A first draw of 0
    // gives an empty list.
    while (CountOf(alliances) < EngineMath::Random(0, 5)) {
        alliances.push_back(Alliance::CreateNewAlliance());
    }
    for (const Ref<Alliance>& alliance : alliances) {
        alliance->Name = name;
        alliance->maxMembers = Seats;
        alliance->currentMembers = EngineMath::Random(1, Seats);
    }
    return alliances;
}

/// Runs the player's own alliance, the only one there is offline. Searches find made-up ones.
class AllianceMockClient final : public IAllianceClient {
public:
    RequestTask CompleteOrder(const OrderRequest& data, const Reply<BaseResponse>& success,
                              const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, [&](ServerSave& copy, Alliance& alliance) {
            // The batch and the order are looked up as arguments, so a missing one refuses before
            // the completion has changed anything.
            CityLogic::CompleteBigOrder(alliance, BatchOf(alliance, data), OrderOf(alliance, data), copy.inventory,
                                        copy.missions, *copy.save.dailyLiveOpsSaveData, copy.claim,
                                        PlayerSettings::PlayerID());
            // Purging comes last, so that the clone in the answer is taken from the list without
            // the deleted orders.
            alliance.PurgeDeletedOrders();
        });
    }

    RequestTask ClaimOrder(const OrderRequest& data, const Reply<BaseResponse>& success,
                           const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, [&](ServerSave&, Alliance& alliance) {
            OrderOf(alliance, data).claimedByPlayer = PlayerSettings::PlayerID();
        });
    }

    // A claimedByPlayer of 0 stands for an order that nobody holds; SwitchOrder releases orders
    // the same way.
    RequestTask UnclaimOrder(const OrderRequest& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error,
                              [&](ServerSave&, Alliance& alliance) { OrderOf(alliance, data).claimedByPlayer = 0; });
    }

    RequestTask SwitchOrder(const OrderRequest& data, const Reply<BaseResponse>& success,
                            const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, [&](ServerSave&, Alliance& alliance) {
            const int player = PlayerSettings::PlayerID();
            // Completed orders do not count as held, so a finished one keeps the name of the
            // player who claimed it.
            const auto isHeld = [&](const auto& order) {
                return order->claimedByPlayer == player && !order->completed;
            };
            const auto orders = BatchOf(alliance, data).LiveOrders();
            // The old order is released before the new one is claimed. The other way round, two
            // orders would match isHeld and First could pick the new one and clear it again. If
            // player 7 holds A and asks for B, A goes to 0 and then B to 7. The old order is
            // sought in the batch of the new one.
            First(orders, isHeld)->claimedByPlayer = 0;
            OrderOf(alliance, data).claimedByPlayer = player;
        });
    }

    RequestTask AllianceKick(const Ref<KickAllianceData>& data, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, [&](ServerSave&, Alliance& alliance) {
            alliance.RemoveMember(*alliance.GetMember(data->playerIdToKick));
            // Members marked DELETED would otherwise stay in the list and be cloned into the
            // answer.
            std::erase_if(alliance.members,
                          [](const auto& member) { return member->IsDirty == TrackingStatus::DELETED; });
        });
    }

    // The alliance id in the request is ignored, since joining works on the player's own alliance.
    // The two first-time requests below do the same.
    RequestTask AllianceJoin(const Ref<AllianceIdValidationData>&, const Reply<BaseResponse>& success,
                             const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, OpenToOthers);
    }
    RequestTask FirstTimeCreate(const Ref<ChangeNameAllianceData>&, const Reply<BaseResponse>& success,
                                const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, OpenToOthers);
    }
    RequestTask FirstTimeAutoJoin(const Ref<ChangeNameAllianceData>&, const Reply<BaseResponse>& success,
                                  const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, OpenToOthers);
    }
    // Leaving changes nothing: the answer is OK and carries the same alliance as before.
    RequestTask AllianceLeave(const Ref<ChangeNameAllianceData>&, const Reply<BaseResponse>& success,
                              const Reply<BaseResponse>& error) override {
        return ChangeAlliance(success, error, [](ServerSave&, Alliance&) {});
    }

    // Echoes the requested name back as accepted; the alliance in the copy keeps its old one.
    RequestTask ChangeName(const Ref<ChangeNameAllianceData>& data, const Reply<StringResponse>& success,
                           const Reply<StringResponse>& error) override {
        return Answer(success, error, StringResponse(OK, data->name));
    }
    RequestTask SetAutojoin(const Ref<AllianceJoinSettingsData>&, const Reply<BaseResponse>& success,
                            const Reply<BaseResponse>& error) override {
        return Accept(success, error);
    }
    RequestTask ValidateGetSocialGroup(const Ref<BaseValidationData>&, const Reply<BaseResponse>& success,
                                       const Reply<BaseResponse>& error) override {
        return Accept(success, error);
    }

    RequestTask SearchAlliances(const Ref<SearchAllianceData>& data, const Reply<AllianceList>& success,
                                const Reply<AllianceList>& error) override {
        // The vector starts with three empty references, and the loop takes each by reference to
        // fill it in place. A search for "Oak" finds three alliances called "Oak_FAKE"; a search
        // without a name finds three called "_FAKE".
        std::vector<Ref<Alliance>> found(3);
        for (Ref<Alliance>& alliance : found) {
            alliance = Alliance::CreateNewAlliance();
            alliance->Name = data->searchName.value_or("") + "_FAKE";
        }
        return Answer(success, error, found);
    }

    RequestTask GetAllianceSuggestions(const Ref<SearchAllianceData>&, const Reply<AllianceList>& success,
                                       const Reply<AllianceList>& error) override {
        return Answer(success, error, MadeUpSuggestions("FakeAlliance"));
    }
    RequestTask FirstTimeGetAllianceSuggestions(const Ref<SearchAllianceData>&, const Reply<AllianceList>& success,
                                                const Reply<AllianceList>& error) override {
        return Answer(success, error, MadeUpSuggestions("FirstTime_FakeAlliance"));
    }
};

} // namespace

// Nothing reads these values. The array exists because initialising it runs the Add call, which
// needs no caller elsewhere in the file.
[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IAllianceClient, AllianceMockClient>(),
};

} // namespace Velmor::Offline
