#pragma once

#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/save/ClientSaveSections.h"

namespace Velmor {

/// What only this device needs to remember, and no server hears of. Its dates are in the device's local time.
class ClientSave final : public Object {
public:
    static void Describe(Type<ClientSave>& type);

    /// A time that comes before the save is loaded waits for Init.
    static void SetAccountCreationTime(DateTime creationTime);

    /// Makes its sections the current ones.
    void Init();
    /// Drops what has become useless. It runs before every write.
    void CleanUp();

    DateTime m_accountCreationTime;
    Ref<ClientCustomerSaveData> m_customerSaveData = MakeRef<ClientCustomerSaveData>();
    Ref<ClientGuideSaveData> m_promptSaveData = MakeRef<ClientGuideSaveData>();
    Ref<ClientStartFlowSaveData> m_startFlowSaveData = MakeRef<ClientStartFlowSaveData>();
    Ref<ClientChatSaveData> m_chatSaveData = MakeRef<ClientChatSaveData>();
    bool m_hasPushedAttributionConversionData = false;
    /// Where the player last put each item bubble, by its id.
    OrderedMap<int, Point> m_bubblePositions;
};

} // namespace Velmor
