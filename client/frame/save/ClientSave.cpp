/*
 * Holds the sections of the client-only save together and makes them the current instances. Init
 * has to run before other code reaches this save's sections through Instance(). The account
 * creation time may arrive before or after the save, and ends in the same field either way.
 */
#include "client/frame/save/ClientSave.h"

#include "client/frame/save/SaveManager.h"
#include "core/Type.h"

namespace Velmor {
namespace {

PerRun<std::optional<DateTime>> s_pendingCreationTime;

template <class Section>
void MakeCurrent(const Ref<Section>& section) {
    // The old instance is cleared first, since the last step sets a section only where there is
    // none.
    Section::ClearInstance();
    section->Init();
    Section::AddInstanceIfNull(section);
}

} // namespace

void ClientSave::Describe(Type<ClientSave>& type) {
    // The chat section is stored as m_clientAllianceSaveData, unlike its member's name. With
    // another key, saves that hold this one would lose their chat data.
    type.Field("m_accountCreationTime", &ClientSave::m_accountCreationTime)
        .Field("m_customerSaveData", &ClientSave::m_customerSaveData)
        .Field("m_promptSaveData", &ClientSave::m_promptSaveData)
        .Field("m_startFlowSaveData", &ClientSave::m_startFlowSaveData)
        .Field("m_clientAllianceSaveData", &ClientSave::m_chatSaveData)
        .Field("m_hasPushedAttributionConversionData", &ClientSave::m_hasPushedAttributionConversionData)
        .Field("m_bubblePositions", &ClientSave::m_bubblePositions);
}

void ClientSave::SetAccountCreationTime(DateTime creationTime) {
    if (SaveManager::ClientSaveInstanceIsNull()) {
        *s_pendingCreationTime = creationTime;
    } else {
        SaveManager::ClientSaveInstance().m_accountCreationTime = creationTime;
    }
}

void ClientSave::Init() {
    // A time that was waiting wins over the one in the save; without one, the save's own stays.
    m_accountCreationTime = s_pendingCreationTime->value_or(m_accountCreationTime);
    MakeCurrent(m_customerSaveData);
    MakeCurrent(m_promptSaveData);
    MakeCurrent(m_startFlowSaveData);
    MakeCurrent(m_chatSaveData);
}

void ClientSave::CleanUp() {
    m_customerSaveData->CleanUpData();
    m_promptSaveData->CleanUpData();
    m_startFlowSaveData->CleanUpData();
    m_chatSaveData->CleanUpData();
}

} // namespace Velmor
