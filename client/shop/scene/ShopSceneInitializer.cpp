/*
 * Brings the shop scene up in order and plays its entry sound. Waking subscribes to the
 * scene-loaded event, whose handler plays the sound. InitializeScene finishes the grid first,
 * hands it to the customers, then gives the server a limited time to answer before it carries on.
 * The haggle operations all end in one function that changes the saved energy.
 */
#include "client/shop/scene/ShopSceneInitializer.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/customers/HaggleManager.h"
#include "platform/assets/Authoring.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"

namespace Velmor {

void ShopSceneInitializer::Describe(Type<ShopSceneInitializer>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_shopGridManagerMB", &ShopSceneInitializer::m_shopGridManagerMB)
        .Field("m_customerManagerMB", &ShopSceneInitializer::m_customerManagerMB)
        .OptionalField("m_enterShopSceneSound", &ShopSceneInitializer::m_enterShopSceneSound)
        .Operation("removetenhaggle", &ShopSceneInitializer::removetenhaggle)
        .Operation("removefifty", &ShopSceneInitializer::removefifty)
        .Operation("addtenhaggle", &ShopSceneInitializer::addtenhaggle)
        .Operation("addeightyhaggle", &ShopSceneInitializer::addeightyhaggle);
}

void ShopSceneInitializer::OnWake() {
    SceneInitBehaviour::OnWake();
    SceneLoader::OnSceneLoaded->Add(this, &ShopSceneInitializer::PlaySound);
}

void ShopSceneInitializer::PlaySound() {
    // Unsubscribes first, so one wake gives one sound and later scene loads don't repeat it.
    SceneLoader::OnSceneLoaded->Remove(this, &ShopSceneInitializer::PlaySound);
    SoundManager::Play(m_enterShopSceneSound);
}

Routine ShopSceneInitializer::InitializeScene() {
    // Awaited to its end, because the customer setup below takes this grid.
    co_await m_shopGridManagerMB->StartRoutine(m_shopGridManagerMB->Setup());
    m_customerManagerMB->Setup(m_shopGridManagerMB);
    // Counts down from 3 by each frame's length: frames of 0.5 s allow six waits at most. An
    // answer ends the loop early.
    float left = CustomerAnswerSeconds;
    while (m_customerManagerMB->WaitingForServer() && left > 0) {
        co_await NextFrame();
        left -= FrameTime::Delta();
    }
    // Still waiting here means the time ran out, so the active base customers are spawned without
    // the answer.
    if (m_customerManagerMB->WaitingForServer()) {
        m_customerManagerMB->SpawnActiveBaseCustomers();
    }
    World::GetHost().SetVsync(false);
    co_await NextFrame();
}

void ShopSceneInitializer::AddHaggle(int amount) {
    // A rise waits for the icons that fly to the counter.
    if (amount > 0) {
        HaggleEnergyDisplay::HoldOnHud();
    }
    // A negative amount, such as -10, takes this same call but skips both display steps.
    SaveData<CustomerSaveData>::Instance().haggleManager->AddHaggleEnergy(amount);
    if (amount > 0) {
        HaggleEnergyDisplay::FlyToHud();
    }
}

} // namespace Velmor
