#pragma once

#include <optional>
#include <string>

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

    /// What is wrong with the letter's gift, or none. A letter with a fault is set aside: it stays in the box, so that
    /// it is written back as it came and not delivered again, but it is not shown, counted or paid.
    std::optional<std::string> Fault() const;
    /// A letter that shows in the box and may be paid: one without a fault.
    static bool IsSound(const Ref<MailBoxSaveState>& mail) { return mail && !mail->Fault(); }

    MailBoxLiveDataCrossSave mailBoxLiveCrossSave;
    bool read = false;
    bool rewardsClaimed = false;
    /// The entry stays, so that the mail is not delivered again.
    bool deleted = false;
    TrackingStatus isDirty = TrackingStatus::UNCHANGED;

private:
    const RedeemCodeAmountData& Gift() const { return mailBoxLiveCrossSave.redeemCodeAmountData; }
    /// Tells the log of a letter with a fault, at whichever door it comes in.
    void CheckAfterRead() const;
};

/// Every mail that the player has received.
class MailBoxState final : public SingletonState {
public:
    static void Describe(Type<MailBoxState>& type);

    std::vector<Ref<MailBoxSaveState>> mailBoxSaveStates;
};

} // namespace Velmor
