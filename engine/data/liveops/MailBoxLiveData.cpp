/*
 * Describes mails and their content, and lists or replaces the registered mails through
 * LiveDataRegistry. The content is a struct of its own inside MailBoxLiveData, so that it can be
 * copied without the version and the archived flag.
 */
#include "engine/data/liveops/MailBoxLiveData.h"

#include "core/Format.h"
#include "core/Type.h"
#include "engine/data/liveops/LiveDataRegistry.h"

namespace Velmor {

void MailBoxLiveDataCrossSave::Describe(Type<MailBoxLiveDataCrossSave>& type) {
    type.Field("liveDataId", &MailBoxLiveDataCrossSave::liveDataId)
        .Field("title", &MailBoxLiveDataCrossSave::title)
        .Field("message", &MailBoxLiveDataCrossSave::message)
        .Field("toPlayerId", &MailBoxLiveDataCrossSave::toPlayerId)
        .Field("redeemCodeAmountData", &MailBoxLiveDataCrossSave::redeemCodeAmountData)
        .Field("ImageId", &MailBoxLiveDataCrossSave::ImageId);
}

// Leaves out redeemCodeAmountData, so two mails that differ only in their rewards give the same
// text.
std::string MailBoxLiveDataCrossSave::ToString() const {
    return Format("MailBoxLiveDataCrossSave {0} {1} {2} {3} {4}", liveDataId, title, message, toPlayerId, ImageId);
}

void MailBoxLiveData::Describe(Type<MailBoxLiveData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.LiveData.LiveOps")
        .Field("Version", &MailBoxLiveData::Version)
        .Field("mailBoxLiveDataCrossSave", &MailBoxLiveData::mailBoxLiveDataCrossSave)
        .Field("archived", &MailBoxLiveData::archived);
}

// Archived mails are included, so a caller that delivers mail has to test the flag itself.
std::vector<Ref<const MailBoxLiveData>> MailBoxLiveData::AllMail() {
    return LiveDataRegistry::Registered<MailBoxLiveData>();
}

// Of two mails with one Id, the first in the list stays.
void MailBoxLiveData::SetInstancesIfDifferent(const std::vector<Ref<const MailBoxLiveData>>& mails) {
    LiveDataRegistry::ReplaceIfDifferent(mails, LiveDataRegistry::Duplicates::FirstWins);
}

} // namespace Velmor
