#pragma once

#include <vector>

#include "core/Object.h"

namespace Velmor {

class ChallengePass;
class DailyBuffLiveData;

/// The live data last received from the server. The player's save names it by Id only, so whoever receives a list
/// stores it here and calls SaveManager::SaveLiveDataToDisk.
struct LiveDataSave final : Object {
    static void Describe(Type<LiveDataSave>& type);

    /// Makes these the only registered passes and buffs.
    void SetupDictionaries() const;

    std::vector<Ref<const ChallengePass>> challengePasses;
    std::vector<Ref<const DailyBuffLiveData>> dailyBuffs;
};

} // namespace Velmor
