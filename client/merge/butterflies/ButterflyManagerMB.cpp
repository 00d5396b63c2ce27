/*
 * Keeps the flying views in step with the butterflies in the save and asks the server for new ones
 * when the logic allows it. A timer tick drives it: a request raises the waiting flag, OnSpawned
 * merges the answer into the shared state, and CreateButterflyInstances then matches views to that
 * state. Views are pooled and reused once switched off, while the ad butterfly has a single view
 * of its own. Init must run first, since it fetches the state and subscribes to the events that
 * OnStartSceneChange lets go of.
 */
#include "client/merge/butterflies/ButterflyManagerMB.h"

#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/frame/time/Timer.h"
#include "client/merge/butterflies/AdButterflyPopup.h"
#include "client/merge/grid/Board.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/math/Random.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleEmitter.h"

namespace Velmor {
namespace {

constexpr int SpawnTimeoutTicks = 30;

/// An answer brings fresh copies of the butterflies, and a caught one's number may be given out again.
bool IsSame(const Butterfly& one, const Butterfly& other) {
    // Number 3 expiring at noon and number 3 expiring at one o'clock are two butterflies, while
    // two copies of number 3 expiring at noon are one.
    return one.ButterflyId == other.ButterflyId && one.expirationTime == other.expirationTime;
}

} // namespace

void ButterflyColorPair::Describe(Type<ButterflyColorPair>& type) {
    type.Field("m_colorType", &ButterflyColorPair::m_colorType).Field("m_color", &ButterflyColorPair::m_color);
}

void ButterflyManagerMB::Describe(Type<ButterflyManagerMB>& type) {
    type.Base<Component>()
        .Field("m_butterflyTemplate", &ButterflyManagerMB::m_butterflyTemplate)
        .Field("m_adButterflyTemplate", &ButterflyManagerMB::m_adButterflyTemplate)
        .Field("m_butterflyColorPairs", &ButterflyManagerMB::m_butterflyColorPairs)
        .Field("m_butterflyExpirePoint", &ButterflyManagerMB::m_butterflyExpirePoint)
        .Field("m_adbutterflyAdReward", &ButterflyManagerMB::m_adbutterflyAdReward)
        .Field("m_disableButterflyStateValidator", &ButterflyManagerMB::m_disableButterflyStateValidator)
        .Field("m_spawnPointMin", &ButterflyManagerMB::m_spawnPointMin)
        .Field("m_spawnPointMax", &ButterflyManagerMB::m_spawnPointMax);
}

void ButterflyManagerMB::Init() {
    m_butterfliesState = GridSaveData::Instance().butterflies;
    SceneLoader::OnStartSceneChange->Add(this, &ButterflyManagerMB::OnStartSceneChange);
    Timer::OnTimerTick->Add(this, &ButterflyManagerMB::TimerTick);
    StateManager::OnStateChanged->Add(this, &ButterflyManagerMB::StateManager_OnStateChanged);
    // Run once by hand, so the first butterflies need not wait for the next tick.
    TimerTick();
}

void ButterflyManagerMB::CreateButterflyInstances() {
    const std::vector<Ref<Butterfly>>& butterflies = m_butterfliesState->butterflies;
    // Outdated views are switched off before new butterflies are shown, so that TakeSpareView can
    // reuse them in the same pass. A view in its closing burst does not count as in the air and
    // finishes undisturbed.
    for (const Handle<ButterflyMB>& view : m_butterflyInstances) {
        if (view->IsInTheAir() &&
            !Any(butterflies, [&](const auto& one) { return IsSame(*one, *view->Butterfly()); })) {
            view->Owner()->SetActive(false);
        }
    }
    for (const Ref<Butterfly>& butterfly : butterflies) {
        if (!butterfly->Expired() && !butterfly->OutsideOfScreen && butterfly->ButterflyId > 0) {
            ShowButterfly(butterfly);
        }
    }
    ShowAdButterfly();
}

void ButterflyManagerMB::TimerTick() {
    if (m_waitingForServer) {
        // The counter is tested before it is lowered: starting from 30, thirty ticks keep the flag
        // up and the next one clears it. That tick does nothing more, so a new request goes out on
        // a later one.
        m_waitingForServer = m_serverTimeoutTicks-- > 0;
    } else if (IsCatchUnderWay()) {
        return;
    } else if (const Ref<InvestmentBuildingState> lighthouse = Lighthouse();
               lighthouse && ButterflyLogic::CanSpawnButterflies(*m_butterfliesState, *lighthouse, Board::Missions())) {
        RequestButterflies();
    } else if (m_butterflyInstances.empty()) {
        CreateButterflyInstances();
    }
}

void ButterflyManagerMB::StateManager_OnStateChanged() {
    const bool visible = !m_disableButterflyStateValidator.GetStatesAreValid();
    for (const Handle<ButterflyMB>& view : m_butterflyInstances) {
        // Spare views are told as well. SetVisible leaves the object itself switched off, so they
        // remain spare.
        view->SetVisible(visible);
    }
    if (m_adButterflyInstance) {
        m_adButterflyInstance->SetVisible(visible);
    }
}

void ButterflyManagerMB::OnStartSceneChange() {
    // Each subscription made in Init is undone here; one added there needs its counterpart in this
    // list.
    SceneLoader::OnStartSceneChange->Remove(this, &ButterflyManagerMB::OnStartSceneChange);
    Timer::OnTimerTick->Remove(this, &ButterflyManagerMB::TimerTick);
    StateManager::OnStateChanged->Remove(this, &ButterflyManagerMB::StateManager_OnStateChanged);
}

Ref<InvestmentBuildingState> ButterflyManagerMB::Lighthouse() {
    const Ref<Alliance>& alliance = AllianceSaveData::Instance().alliance;
    return alliance ? alliance->GetInvestmentState(InvestmentBuildingType::Lighthouse) : nullptr;
}

bool ButterflyManagerMB::IsCatchUnderWay() const {
    if (m_adButterflyInstance &&
        (m_adButterflyInstance->WaitingForServer() || WindowManager::GetExistingWindow<AdButterflyPopup>(true))) {
        return true;
    }
    return Any(m_butterflyInstances, [](const auto& view) { return view->WaitingForServer(); });
}

void ButterflyManagerMB::RequestButterflies() {
    // Raised before the call, so an answer that arrives within it can lower the flag again.
    m_waitingForServer = true;
    m_serverTimeoutTicks = SpawnTimeoutTicks;
    MergeGridValidation::SpawnButterflies(
        [self = Keep(this)](const SpawnedButterfliesResponse& answer) { self->OnSpawned(answer); });
}

void ButterflyManagerMB::OnSpawned(const SpawnedButterfliesResponse& answer) {
    m_waitingForServer = false;
    // The server does not know which have flown off.
    for (const Ref<Butterfly>& butterfly : answer.butterflies) {
        // The marks are copied before the answer is merged, while the old butterflies can still be
        // compared. Without this, one that had left the view would be launched a second time.
        butterfly->OutsideOfScreen = Any(m_butterfliesState->butterflies, [&](const auto& known) {
            return known->OutsideOfScreen && IsSame(*known, *butterfly);
        });
    }
    ButterflyLogic::SpawnButterfliesClient(*m_butterfliesState, answer.butterflies, answer.nextSpawn,
                                           answer.adButterfly, answer.lastAdButterflySpawn);
    // The state above is updated in any case; views are made only if this component still exists
    // and the board's state is present.
    if (IsAlive() && StateManager::HasState("GridTileManager")) {
        CreateButterflyInstances();
    }
}

void ButterflyManagerMB::ShowButterfly(const Ref<Butterfly>& butterfly) {
    const Handle<ButterflyMB> flying = FirstOrDefault(m_butterflyInstances, [&](const auto& view) {
        return view->IsInTheAir() && IsSame(*view->Butterfly(), *butterfly);
    });
    if (flying) {
        // Fly marks the copy that its view holds. Left on the old copy, the view would set its
        // mark where the save no longer looks.
        flying->Rebind(butterfly);
        return;
    }
    const Handle<ButterflyMB> view = TakeSpareView();
    view->m_butteflyGlow->SetColor(GlowOf(*butterfly));
    Launch(*view, butterfly);
}

void ButterflyManagerMB::ShowAdButterfly() {
    const Ref<Butterfly>& butterfly = m_butterfliesState->adButterfly;
    if (!butterfly || butterfly->Expired() ||
        !AdsLogic::CooldownHasPassedForAd(m_adbutterflyAdReward->m_baseData, *AdsSaveData::Instance().adsState)) {
        return;
    }
    if (!m_adButterflyInstance) {
        m_adButterflyInstance = Clone(m_adButterflyTemplate, GetTransform());
    } else if (m_adButterflyInstance->Butterfly() == butterfly) {
        return;
    } else if (m_adButterflyInstance->IsInTheAir() && IsSame(*m_adButterflyInstance->Butterfly(), *butterfly)) {
        m_adButterflyInstance->Rebind(butterfly);
        return;
    }
    Launch(*m_adButterflyInstance, butterfly);
}

Handle<ButterflyMB> ButterflyManagerMB::TakeSpareView() {
    // A spare is not reserved in any way: until the caller launches it, a second call would return
    // the same view.
    Handle<ButterflyMB> view =
        FirstOrDefault(m_butterflyInstances, [](const auto& spare) { return !spare->Owner()->IsActiveSelf(); });
    if (!view) {
        view = Clone(m_butterflyTemplate, GetTransform());
        m_butterflyInstances.push_back(view);
    }
    return view;
}

void ButterflyManagerMB::Launch(ButterflyMB& view, const Ref<Butterfly>& butterfly) const {
    const Vector3 expirePoint = m_butterflyExpirePoint->Position();
    // Viewport point (0, 1) is the top left corner. If it lies at (-10, 6) in the world, the
    // default spawn range gives a start with x from -35 to -20 and y from 6 to 11, outside the
    // view.
    const Vector2 corner(TargetCamera::Instance()->GetCamera()->ViewportToWorld({0, 1, 0}));
    const Vector2 offset{Random::Between(m_spawnPointMin.x, m_spawnPointMax.x),
                         Random::Between(m_spawnPointMin.y, m_spawnPointMax.y)};
    // Position and butterfly are set while a spare is still switched off, so it does not appear at
    // the end of its last flight.
    view.GetTransform()->SetPosition(Vector3(corner + offset, expirePoint.z));
    view.SetButterfly(butterfly, Vector2(expirePoint));
    view.Owner()->SetActive(true);
    // Comes last because a view from the pool may still be disabled from its burst; this enables
    // it, or hides it if the current state calls for that.
    view.SetVisible(!m_disableButterflyStateValidator.GetStatesAreValid());
}

Color ButterflyManagerMB::GlowOf(const Butterfly& butterfly) const {
    const auto& lists = ButterflyDataScriptable::First()->m_butterflySpawnLists;
    // The index must lie within the spawn lists, as at() throws otherwise; a negative one turns
    // into a huge number through the cast.
    const ButterflyColor kind = lists.at(static_cast<size_t>(butterfly.spawnListIndex)).m_butterflyColor;
    const auto pair = std::ranges::find(m_butterflyColorPairs, kind, &ButterflyColorPair::m_colorType);
    // A kind with no matching pair gets the default colour.
    return pair == m_butterflyColorPairs.end() ? Color() : pair->m_color;
}

} // namespace Velmor
