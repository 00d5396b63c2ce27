/*
 * Lists the stored fields of the live data and replaces the registered passes and buffs with the
 * ones held in the two lists.
 */
#include "client/frame/save/LiveDataSave.h"

#include "core/Type.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"

namespace Velmor {
namespace {

template <class T>
void RegisterOnly(const std::vector<Ref<const T>>& objects) {
    // Clearing comes first, so that entries of an earlier list do not linger; an empty list leaves
    // none registered.
    T::ClearInstancesStatic();
    for (const Ref<const T>& object : objects) {
        object->AddToBaseData();
    }
}

} // namespace

void LiveDataSave::Describe(Type<LiveDataSave>& type) {
    type.Field("challengePasses", &LiveDataSave::challengePasses).Field("dailyBuffs", &LiveDataSave::dailyBuffs);
}

void LiveDataSave::SetupDictionaries() const {
    RegisterOnly(challengePasses);
    RegisterOnly(dailyBuffs);
}

} // namespace Velmor
