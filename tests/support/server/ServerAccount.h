#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "engine/data/liveops/MailBoxLiveData.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class PlayerSave;
class ChallengePass;
class Alliance;
struct AllianceBigOrderValidationData;
struct AllianceIdValidationData;
struct BaseValidationData;
struct ChangeNameAllianceData;
struct BuyableValidationData;
struct RedeemAdValidationData;
struct ChallengePassRewardValidationData;
struct ClickGridItemValidationData;
struct DragGridItemValidationData;
struct GenericValidationData;
struct MailBoxValidationData;
struct PlayerLoginData;
struct RedeemCodeValidationData;
struct SearchAllianceData;

/// The one player of the loopback server, and the rules that it runs for them. Their save is kept as text, so it shares
/// nothing with the game's, and is made when it is first needed.
class ServerAccount {
public:
    static constexpr int PlayerId = 7;
    static constexpr int AllianceId = 70;

    /// A copy of the stored save, which is not current.
    Ref<PlayerSave> Save();
    /// Changes the stored save behind the client's back.
    void Edit(const std::function<void(PlayerSave&)>& change);
    void Reset() { m_storedSave.clear(); }

    Ref<BaseResponse> Login(const PlayerLoginData& request);
    Ref<BaseResponse> GetSave();
    Ref<BaseResponse> Move(const DragGridItemValidationData& request);
    Ref<BaseResponse> Merge(const DragGridItemValidationData& request);
    Ref<BaseResponse> OpenChest(const ClickGridItemValidationData& request);

    // The city's big orders and the alliance's doors, by the rules that the offline backend runs.
    Ref<BaseResponse> ClaimOrder(const AllianceBigOrderValidationData& request);
    Ref<BaseResponse> UnclaimOrder(const AllianceBigOrderValidationData& request);
    Ref<BaseResponse> SwitchOrder(const AllianceBigOrderValidationData& request);
    Ref<BaseResponse> CompleteOrder(const AllianceBigOrderValidationData& request);
    /// The player's own opens its doors.
    Ref<BaseResponse> OpenAlliance(const BaseValidationData& request);
    /// Moves the player into a neighbours' alliance, or opens their own for any other.
    Ref<BaseResponse> JoinAlliance(const AllianceIdValidationData& request);
    /// Every neighbours' alliance but the player's, the first time and later alike.
    std::vector<Ref<Alliance>> SuggestAlliances(const SearchAllianceData& request) const;
    /// The neighbours' alliances whose names hold the text.
    std::vector<Ref<Alliance>> FindAlliances(const SearchAllianceData& request) const;
    Ref<BaseResponse> RenameAlliance(const ChangeNameAllianceData& request);
    /// Answers with the alliance as it is.
    Ref<BaseResponse> KeepAlliance(const BaseValidationData& request);

    // The live operations, by the rules that the offline backend runs.
    Ref<BaseResponse> RecentChallengePasses();
    Ref<BaseResponse> ActivateChallengePass(const GenericValidationData& request);
    Ref<BaseResponse> DeactivateChallengePass(const GenericValidationData& request);
    Ref<BaseResponse> RedeemPassReward(const ChallengePassRewardValidationData& request);
    Ref<BaseResponse> BuyChallengePass(const GenericValidationData& request);
    Ref<BaseResponse> UpdateDailyBuffs(const BaseValidationData& request);
    Ref<BaseResponse> GetMails(const BaseValidationData& request);
    Ref<BaseResponse> ReadMail(const MailBoxValidationData& request);
    Ref<BaseResponse> ClaimMail(const MailBoxValidationData& request);
    Ref<BaseResponse> DeleteMail(const MailBoxValidationData& request);
    Ref<BaseResponse> ClaimRedeemCode(const RedeemCodeValidationData& request);

    Ref<BaseResponse> PurchaseResourceBuyable(const BuyableValidationData& request);
    Ref<BaseResponse> PurchaseTrustPackBuyable(const BuyableValidationData& request);
    Ref<BaseResponse> ShowRelicOffer(const BaseValidationData& request);
    /// Records the watch; what the video pays is the game's to apply, as offline.
    Ref<BaseResponse> RedeemAd(const RedeemAdValidationData& request);

    /// Delivered at the player's next fetch of mail.
    void SendMail(std::string title, std::string message);

    std::string playerName = "Guest";
    struct Neighbours {
        int id = 0;
        std::string name;
        int members = 0;
    };
    /// The other alliances on the server, each with room for ten.
    std::vector<Neighbours> neighbours = {{71, "Harbour Folk", 6}, {72, "Mossy Gate", 3}};
    /// The shipped pass, running from a day ago for a week from now. It is made anew at each question, as the game
    /// makes its design objects anew at each of its starts, which the account outlives.
    Ref<const ChallengePass> CurrentChallengePass();

private:
    std::optional<DateTime> m_challengePassStart;
    /// Gives no answer to refuse.
    using Rule = std::function<Ref<BaseResponse>(PlayerSave&)>;

    /// Answers with the save's alliance as `change` leaves it; a batch or order that is not there refuses.
    Ref<BaseResponse> ChangeAlliance(const BaseValidationData& request,
                                     const std::function<void(PlayerSave&, Alliance&)>& change);
    /// Runs the rule if the request was made against the stored save, and stores the outcome as the next row version.
    Ref<BaseResponse> Act(const BaseValidationData& request, const Rule& rule);
    Ref<PlayerSave> NewSave() const;
    void Store(const Ref<PlayerSave>& save);

    std::string m_storedSave;
    /// The four of the offline backend, until they are first asked for, and those sent since.
    std::vector<MailBoxLiveDataCrossSave> m_mails;
    bool m_mailsFilled = false;
};

} // namespace Velmor
