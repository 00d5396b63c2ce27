#pragma once

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "engine/base/StateEvent.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/resources/Inventory.h"
#include "platform/desktop/Process.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {

/// The save store with the offline backend, on the shared design set.
class SaveStoreTest : public ClientTest {
protected:
    SaveStoreTest() { AddTestDesign(); }
    ~SaveStoreTest() override {
        world.reset();
        BaseData<>::ResetAll();
    }

    /// Ends the run without warning, and starts one on these files as far as the start screen goes before the login.
    void Boot(FileStore& store) {
        world.emplace(WorldSetup{host, store, audio, FindContentFolder()});
        PlayerSettings::Init();
        SaveManager::LoadClientSaveFromDisk();
    }
    void Start(FileStore& store) {
        Boot(store);
        SaveManager::Load();
    }
    void Start() { Start(files); }

    static int Gems(const PlayerSave& save = SaveManager::SaveInstance()) {
        return save.resourceSaveData->inventory->GetAmount(Resource::GetInstance(TestResource::Gem));
    }
    static void AddGems(int amount, PlayerSave& save = SaveManager::SaveInstance()) {
        save.resourceSaveData->inventory->AddResource(Amount(TestResource::Gem, amount));
    }

private:
    ScopedValue<bool> m_events{CallEventState::CallEvents, true};
    ScopedValue<bool> m_staticInstances{SaveData<>::ThrowErrorIfStaticInstanceUsed, false};
};

} // namespace Velmor
