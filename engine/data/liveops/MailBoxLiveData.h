#pragma once

#include "engine/data/base/LiveData.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"

namespace Velmor {

/// The content of a mail, of which the player's save keeps a copy.
struct MailBoxLiveDataCrossSave {
    static void Describe(Type<MailBoxLiveDataCrossSave>& type);

    std::string ToString() const;

    /// The Id of its MailBoxLiveData, by which the mail is known everywhere.
    int liveDataId = 0;
    std::string title;
    std::string message;
    /// Absent in a mail to everybody.
    std::optional<int> toPlayerId;
    RedeemCodeAmountData redeemCodeAmountData;
    std::string ImageId;
};

/// A mail as the server holds it.
class MailBoxLiveData final : public LiveData<MailBoxLiveData> {
public:
    static void Describe(Type<MailBoxLiveData>& type);

    static std::vector<Ref<const MailBoxLiveData>> AllMail();
    /// Registers the server's list in place of the present one, unless the Ids and versions are the same.
    static void SetInstancesIfDifferent(const std::vector<Ref<const MailBoxLiveData>>& mails);

    bool DataOK() const { return true; }

    MailBoxLiveDataCrossSave mailBoxLiveDataCrossSave;
    /// No longer delivered.
    bool archived = false;
};

} // namespace Velmor
