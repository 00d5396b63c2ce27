#pragma once

#include <optional>

#include "core/OrderedMap.h"
#include "core/time/DateTime.h"
#include "engine/save/SaveData.h"

namespace Velmor {

class Buyable;

/// A section of the client-only save. The current one is `T::Instance()`.
template <class T>
class ClientSaveData : public SaveData<T> {
public:
    /// Runs before every write.
    virtual void CleanUpData() {}
};

/// When the offers that greet the player at the start were last shown, and last bought.
class ClientStartFlowSaveData final : public ClientSaveData<ClientStartFlowSaveData> {
public:
    static void Describe(Type<ClientStartFlowSaveData>& type);

    DateTime LastTimeShown() const { return m_lastTimeShown; }
    /// Now, unless a time is given.
    void UpdateLastTimeShown(std::optional<DateTime> time = std::nullopt);
    /// A default DateTime if it never was.
    DateTime GetWhenBuyableLastBought(const Buyable& buyable) const;
    void UpdateBuyableLastBought(const Buyable& buyable);

private:
    DateTime m_lastTimeShown;
    OrderedMap<int, DateTime> m_buyablesLastBoughtDict;
};

/// The newest activity that the player has seen in each chat, by the community service's timestamp.
class ClientChatSaveData final : public ClientSaveData<ClientChatSaveData> {
public:
    static void Describe(Type<ClientChatSaveData>& type);

    int64_t LastSeenAllianceActivityTimestamp() const { return m_lastSeenAllianceActivityTimestamp; }
    int64_t LastSeenGlobalChatActivityTimestamp() const { return m_lastSeenGlobalChatActivityTimestamp; }
    bool HasOpenedAllianceChatAtAll() const { return m_lastSeenAllianceActivityTimestamp > 0; }
    bool HasOpenedGlobalChatAtAll() const { return m_lastSeenGlobalChatActivityTimestamp > 0; }

    void UpdatemLastSeenAllianceActivityTimestamp(int64_t createdAt) {
        m_lastSeenAllianceActivityTimestamp = createdAt;
    }
    void UpdateLastSeenGlobalChatActivityTimestamp(int64_t createdAt) {
        m_lastSeenGlobalChatActivityTimestamp = createdAt;
    }

private:
    int64_t m_lastSeenAllianceActivityTimestamp = 0;
    int64_t m_lastSeenGlobalChatActivityTimestamp = 0;
};

} // namespace Velmor
