/*
 * Stamps the showing and buying of start offers in local time, and names the fields under which
 * the start and chat sections are saved.
 */
#include "client/frame/save/ClientSaveSections.h"

#include "core/Type.h"
#include "core/time/Clock.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

void ClientStartFlowSaveData::Describe(Type<ClientStartFlowSaveData>& type) {
    type.Field("m_lastTimeShown", &ClientStartFlowSaveData::m_lastTimeShown)
        .Field("m_buyablesLastBoughtDict", &ClientStartFlowSaveData::m_buyablesLastBoughtDict);
}

void ClientStartFlowSaveData::UpdateLastTimeShown(std::optional<DateTime> time) {
    m_lastTimeShown = time.value_or(Clock::Current().LocalNow());
}

DateTime ClientStartFlowSaveData::GetWhenBuyableLastBought(const Buyable& buyable) const {
    // The check comes first because a const lookup cannot add an entry for a buyable that was
    // never bought.
    return m_buyablesLastBoughtDict.contains(buyable.Id) ? m_buyablesLastBoughtDict.at(buyable.Id) : DateTime();
}

void ClientStartFlowSaveData::UpdateBuyableLastBought(const Buyable& buyable) {
    // Overwrites the earlier purchase, so one time is kept for each buyable.
    m_buyablesLastBoughtDict[buyable.Id] = Clock::Current().LocalNow();
}

void ClientChatSaveData::Describe(Type<ClientChatSaveData>& type) {
    // A timestamp of 0 means a chat that was never opened, as the HasOpened methods test for more
    // than 0.
    type.Field("m_lastSeenAllianceActivityTimestamp", &ClientChatSaveData::m_lastSeenAllianceActivityTimestamp)
        .Field("m_lastSeenGlobalChatActivityTimestamp", &ClientChatSaveData::m_lastSeenGlobalChatActivityTimestamp);
}

} // namespace Velmor
