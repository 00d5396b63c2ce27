#pragma once

#include "core/time/DateTime.h"
#include "engine/data/base/LiveData.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"

namespace Velmor {

/// A text that one player can type in, once, for a gift.
class RedeemCodeLiveData final : public LiveData<RedeemCodeLiveData> {
public:
    static void Describe(Type<RedeemCodeLiveData>& type);

    static std::vector<Ref<const RedeemCodeLiveData>> AllRedeemCodes();

    bool DataOK() const { return true; }

    RedeemCodeAmountData redeemCodeAmountData;
    std::string redeemCode;
    std::optional<int> redeemedBy;
    std::optional<DateTime> redeemTime;
};

} // namespace Velmor
