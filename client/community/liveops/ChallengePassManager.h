#pragma once

#include <functional>

#include "client/frame/Singleton.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/base/TimeWrapper.h"

namespace Velmor {

class ChallengePass;
class ChallengePassProgress;
class MissionDescription;
struct ChallengePassResponse;

/// Asks the server for challenge passes every six hours, starts the one that is on, ends the one that is over, and pays
/// out what the player left unclaimed.
class ChallengePassManager final : public SingletonComponent<ChallengePassManager> {
public:
    static void Describe(Type<ChallengePassManager>& type);

    /// Pays every reward that is reached and not yet taken, and forgets the progress. A pass whose data is missing
    /// pays nothing.
    static void ClaimAllRewards_Client(const Ref<ChallengePassProgress>& progress);

    void PollLiveDataUpdates();
    void ActivateChallengePass(Ref<const ChallengePass> pass);
    void DeactivateChallengePass(Ref<ChallengePassProgress> progress);
    bool MissionsDone() const;

    bool IsPolling() const { return m_isPolling; }
    const Ref<const ChallengePass>& NextChallengePass() const { return m_nextChallengePass; }

    // One each, set by the button of the main screen.
    std::function<void()> OnChallengePassActivated;
    std::function<void()> OnChallengePassDeactivated;

private:
    void OnInit() override;
    void OnDestroy() override;
    void Update() override;

    void InitialLoad();
    void OnTimerTick();
    void OnMissionComplete(Ptr<const MissionDescription> mission);
    void OnPollAnswered(const ChallengePassResponse& answer);

    std::vector<Ptr<const MissionDescription>> m_missionsToComplete;
    DateTime m_lastUpdatePoll = TimeWrapper::MinValue;
    TimeSpan m_pollingIntervall = TimeSpan::FromHours(6);
    Ref<const ChallengePass> m_nextChallengePass;
    bool m_isPolling = false;
};

} // namespace Velmor
