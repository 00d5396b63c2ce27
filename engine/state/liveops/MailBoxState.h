#pragma once

#include "engine/data/liveops/MailBoxLiveData.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

/// A mail in the player's box, and what has been done with it.
class MailBoxSaveState final : public EntityState<> {
public:
    static void Describe(Type<MailBoxSaveState>& type);

    const std::vector<GridItemAmount>& GridItemAmounts() const { return Gift().gridItemAmounts; }
    const std::vector<ResourceAmount>& ResourceAmounts() const { return Gift().resourceAmounts; }
    const std::vector<TokenAmount>& TokenAmounts() const { return Gift().tokenAmounts; }

    MailBoxLiveDataCrossSave mailBoxLiveCrossSave;
    bool read = false;
    bool rewardsClaimed = false;
    /// The entry stays, so that the mail is not delivered again.
    bool deleted = false;
    TrackingStatus isDirty = TrackingStatus::UNCHANGED;

private:
    const RedeemCodeAmountData& Gift() const { return mailBoxLiveCrossSave.redeemCodeAmountData; }
};

/// Every mail that the player has received.
class MailBoxState final : public SingletonState {
public:
    static void Describe(Type<MailBoxState>& type);

    std::vector<Ref<MailBoxSaveState>> mailBoxSaveStates;
};

} // namespace Velmor
