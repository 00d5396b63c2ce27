#pragma once

#include "client/designdata/board/BoardFeatureScriptables.h"
#include "client/frame/state/StateValidator.h"
#include "client/merge/butterflies/ButterflyMB.h"
#include "platform/math/Color.h"

namespace Velmor {

class AdRewardScriptable;
class InvestmentBuildingState;
struct SpawnedButterfliesResponse;

struct ButterflyColorPair {
    static void Describe(Type<ButterflyColorPair>& type);

    ButterflyColor m_colorType = ButterflyColor::Green;
    Color m_color;
};

/// Asks the server for butterflies when they are due, and gives each one view from a pool.
class ButterflyManagerMB final : public Component {
public:
    static void Describe(Type<ButterflyManagerMB>& type);

    void Init();
    /// Brings the views in line with the save.
    void CreateButterflyInstances();
    bool WaitingForServer() const { return m_waitingForServer; }

private:
    void TimerTick();
    void StateManager_OnStateChanged();
    void OnStartSceneChange();

    /// An alliance answer replaces the alliance, and its buildings with it, so it is looked up each time.
    static Ref<InvestmentBuildingState> Lighthouse();
    bool IsCatchUnderWay() const;
    void RequestButterflies();
    void OnSpawned(const SpawnedButterfliesResponse& answer);
    void ShowButterfly(const Ref<Butterfly>& butterfly);
    void ShowAdButterfly();
    Handle<ButterflyMB> TakeSpareView();
    void Launch(ButterflyMB& view, const Ref<Butterfly>& butterfly) const;
    Color GlowOf(const Butterfly& butterfly) const;

    Handle<ButterflyMB> m_butterflyTemplate;
    Handle<AdButterflyMB> m_adButterflyTemplate;
    std::vector<ButterflyColorPair> m_butterflyColorPairs;
    Handle<Transform> m_butterflyExpirePoint;
    Ptr<const AdRewardScriptable> m_adbutterflyAdReward;
    /// The states in which butterflies are hidden.
    StateValidator m_disableButterflyStateValidator;
    // Where a flight may start, from the top left corner of the view.
    Vector2 m_spawnPointMin{-25, 0};
    Vector2 m_spawnPointMax{-10, 5};

    bool m_waitingForServer = false;
    int m_serverTimeoutTicks = 0;
    Ref<ButterfliesState> m_butterfliesState;
    std::vector<Handle<ButterflyMB>> m_butterflyInstances;
    Handle<AdButterflyMB> m_adButterflyInstance;
};

} // namespace Velmor
