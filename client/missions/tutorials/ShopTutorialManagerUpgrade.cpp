// The shop tutorial's upgrade: the run-down stand-in of a piece of furniture, made new by one press.
#include <algorithm>

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

/// How long the stand-in of a piece of furniture looks for the piece.
constexpr float FindPlacedObjectSeconds = 5;

} // namespace

void ShopTutorialManager::LoadFakeObjects(const ShopTutorial& tutorial) {
    const TutorialSaveData& progress = TutorialSaveData::Instance();
    for (int index = 0; index < std::ssize(tutorial.m_steps); ++index) {
        const ShopTutorialStep& step = tutorial.m_steps[index];
        if (!progress.HasCompletedStep(tutorial.m_id, index) && step.m_fakeUpgradeObject &&
            step.m_fakeStartShopObject.IsValid()) {
            std::erase(m_failedFakeObjects, step.m_fakeUpgradeObject);
            std::erase(m_restoredFakeObjects, step.m_fakeUpgradeObject);
            StartRoutine(LoadFakeObject(step.m_fakeUpgradeObject, step.m_fakeStartShopObject));
        }
    }
}

// Matches by base id, so with several placed pieces of one design the first in the list is taken.
Handle<TilePlaceableMB> ShopTutorialManager::FindPlacedObject(const MainFloorShopObjectScriptable& design) const {
    if (!m_shopGridManagerMB || !m_shopGridManagerMB->TilePlaceableController()) {
        return nullptr;
    }
    const int id = design.GetBaseData()->Id;
    for (const Handle<TilePlaceableMB>& placed : m_shopGridManagerMB->TilePlaceableController()->TilePlaceableMBs()) {
        if (placed && placed->LogicPlaceable && placed->LogicPlaceable->BasePlaceableId == id) {
            return placed;
        }
    }
    return nullptr;
}

Routine ShopTutorialManager::LoadFakeObject(Ptr<const MainFloorShopObjectScriptable> design, AssetReference fake) {
    Handle<TilePlaceableMB> placed;
    float waited = 0;
    // Tries once per frame, as the piece may not be placed yet. At 0.02 seconds per frame that is
    // about 250 tries before the 5 seconds are up.
    while (!(placed = FindPlacedObject(*design)) && waited < FindPlacedObjectSeconds) {
        co_await NextFrame();
        waited += FrameTime::Delta();
    }
    // Nothing has been hidden so far, so this exit has nothing to undo.
    if (!placed || IsRestored(design)) {
        m_failedFakeObjects.push_back(design);
        co_return;
    }
    placed->SetVisibility(false, false);
    placed->SetCollidersEnabled(false);
    const Handle<Transform> at = placed->GetTransform();
    const Task<Handle<SceneObject>> load =
        AssetCatalogueManager::InstantiateAsync(fake, at->Position(), at->Rotation(), nullptr);
    co_await load.Completion();
    if (load.Error() || !load.Result()) {
        // Without its stand-in the piece shows as it is.
        Log::Error(Format("ShopTutorialManager could not load the stand-in {0}", fake));
        // The piece itself may have gone during the load, so its handle is tested again.
        if (placed) {
            placed->SetVisibility(true, false);
            placed->SetCollidersEnabled(true);
        }
        m_failedFakeObjects.push_back(design);
        co_return;
    }
    if (IsRestored(design)) {
        // Its step was passed over while it loaded.
        AssetCatalogueManager::ReleaseInstance(load.Result());
        if (placed) {
            placed->SetVisibility(true, false);
            placed->SetCollidersEnabled(true);
        }
        co_return;
    }
    m_fakeStartShopObjects[design] = load.Result();
}

bool ShopTutorialManager::IsRestored(Ptr<const MainFloorShopObjectScriptable> design) const {
    return std::ranges::find(m_restoredFakeObjects, design) != m_restoredFakeObjects.end();
}

void ShopTutorialManager::RestoreFurniture(const ShopTutorialStep& step) {
    if (!step.m_fakeUpgradeObject) {
        return;
    }
    m_restoredFakeObjects.push_back(step.m_fakeUpgradeObject);
    if (const Handle<TilePlaceableMB> placed = FindPlacedObject(*step.m_fakeUpgradeObject)) {
        placed->SetVisibility(true, false);
        placed->SetCollidersEnabled(true);
    }
    if (const Handle<SceneObject> fake = FakeObjectFor(step.m_fakeUpgradeObject)) {
        fake->SetActive(false);
        AssetCatalogueManager::ReleaseInstance(fake);
    }
    // The object is released, so its entry must not be found again.
    m_fakeStartShopObjects.erase(step.m_fakeUpgradeObject);
}

// Ends at once if the real piece is not placed; no button is shown then.
Routine ShopTutorialManager::Upgrade(ShopTutorialStep step) {
    const Handle<TilePlaceableMB> placed = FindPlacedObject(*step.m_fakeUpgradeObject);
    if (!placed) {
        co_return;
    }
    const Ptr<const MainFloorShopObjectScriptable> design = step.m_fakeUpgradeObject;
    // LoadFakeObjects starts no load for an invalid reference, so waiting for one here would never
    // end.
    if (step.m_fakeStartShopObject.IsValid()) {
        // A stand-in that cannot be made is done without.
        co_await While([this, design] {
            return !m_fakeStartShopObjects.Find(design) &&
                   std::ranges::find(m_failedFakeObjects, design) == m_failedFakeObjects.end();
        });
    }
    const Handle<SceneObject> fake = FakeObjectFor(design);
    // Copied before the waits, so the dust has its place even if the piece is gone by the time of
    // the press.
    const Vector3 position = placed->GetTransform()->Position();
    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        camera->MoveToTarget(position, {.targetDistance = m_objectCameraDistance,
                                        .speed = m_cameraSpeed,
                                        .saveCurrentValues = true,
                                        .useFasterSpeed = false,
                                        .waitUntilCanMove = false,
                                        .waitUntilCanMoveSeconds = 0.5f});
        co_await WaitForCamera();
    }
    ShowHelpText(step);
    // Shown only after the camera has arrived, and hidden right after the press so that one press
    // counts.
    m_fakeUpgradeParent->Owner()->SetActive(true);
    co_await WaitForRaycastButtonClick(m_fakeUpgradeButton);

    SoundManager::Play(m_buttonClickSound);
    m_fakeUpgradeParent->Owner()->SetActive(false);
    HideHelpText();
    PlayUpgrade(position, placed, fake);
    co_await Seconds(step.m_afterParticleBeforeShopObjectSwitchSeconds);
    SwapInRealFurniture(design, placed, fake);
    co_await Seconds(step.m_waitAfterUpgradeSeconds);

    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        camera->BackToCameraController(false, 0, -1);
        co_await WaitForCamera();
    }
}

void ShopTutorialManager::PlayUpgrade(Vector3 position, const Handle<TilePlaceableMB>& placed,
                                      const Handle<SceneObject>& fake) {
    if (const Handle<ParticleManager>& particles = ParticleManager::Instance()) {
        ParticleManager::PlayParticle(particles->m_dustOffObjectRef, position);
    }
    for (const Handle<SceneObject>& figure : {placed ? placed->Owner() : Handle<SceneObject>(), fake}) {
        // A figure without an Animator among its children is passed over.
        if (const Handle<Animator> animator = figure ? figure->FindInChildren<Animator>() : nullptr) {
            animator->SetTrigger("Upgrade");
        }
    }
}

void ShopTutorialManager::SwapInRealFurniture(Ptr<const MainFloorShopObjectScriptable> design,
                                              const Handle<TilePlaceableMB>& placed, const Handle<SceneObject>& fake) {
    if (placed) {
        // Its colliders stay off, as after an upgrade in the shop.
        placed->SetVisibility(true, false);
    }
    if (fake) {
        fake->SetActive(false);
        AssetCatalogueManager::ReleaseInstance(fake);
    }
    m_fakeStartShopObjects.erase(design);
}

} // namespace Velmor
