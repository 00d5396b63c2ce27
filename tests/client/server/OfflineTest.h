/*
 * Runs client calls against the offline clients and checks that asking changes nothing. The
 * constructor seeds the random numbers, adds the design data and loads the save, and the
 * destructor undoes the last two. Tests stock the inventory with Give and send requests through
 * Ask, which compares the whole save as JSON before and after each one.
 */
#pragma once

#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/ValidationWrapper.h"
#include "core/serial/Serializer.h"
#include "engine/base/EngineMath.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/resources/Inventory.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/engine/TestDesign.h"

/// The answer of an offline client to `call`, as an `Answer`.
#define ASK(Answer, Interface, call) Ask<Answer>([&] { return Client<Interface>().call; })

namespace Velmor {

/// A new player's save on the shared test design, and the offline clients.
class OfflineTest : public ClientTest {
protected:
    static constexpr ResponseStatus OK = ResponseStatus::OK;
    static constexpr ResponseStatus Refused = ResponseStatus::VALIDATIONERROR;

    OfflineTest() {
        EngineMath::Seed(1);
        AddTestDesign();
        PlayerSettings::Init();
        SaveManager::LoadClientSaveFromDisk();
        SaveManager::Load();
    }

    // The save goes first and the design data after it, the reverse of the order in which they
    // came.
    ~OfflineTest() override {
        SaveManager::Unload();
        BaseData<>::ResetAll();
    }

    static PlayerSave& save() { return SaveManager::SaveInstance(); }
    static Alliance& alliance() { return *save().allianceData->alliance; }
    static void Give(int resourceId, int amount, ItemQuality quality = ItemQuality::None) {
        save().resourceSaveData->inventory->AddResource(Amount(resourceId, amount, quality));
    }
    static Ref<GenericValidationData> Id(int id) { return MakeRef<GenericValidationData>(id); }

    template <class Interface>
    static Interface& Client() {
        // The using-declaration makes Client public here, even where the wrapper shows it only to
        // subclasses.
        struct Door : ValidationWrapper<Interface> {
            using ValidationWrapper<Interface>::Client;
        };
        return Door::Client();
    }

    /// Sends the request, and holds it to leaving the installed save and the state events as they were.
    template <class T>
    static Ref<T> Ask(const std::function<RequestTask()>& send) {
        const auto json = [] { return ToJson(Keep(&save()), JsonDefaultSettings::GetDefaultSettings()); };
        const std::string before = json();
        // No frames are run between sending and Result(), so an answer must not depend on one.
        const Ref<T> answer = send().Result()->GetResponse<T>();
        EXPECT_EQ(json(), before);
        EXPECT_TRUE(CallEventState::CallEvents);
        return answer;
    }

private:
    // Members are set up before the constructor's body and destroyed after the destructor's, so
    // loading and unloading both run under these values.
    ScopedValue<bool> m_events{CallEventState::CallEvents, true};
    ScopedValue<bool> m_sections{SaveData<>::ThrowErrorIfStaticInstanceUsed, false};
};

} // namespace Velmor
