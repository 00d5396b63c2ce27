#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// A lock on one component, which hears of new and completed missions for as long as it is on.
class MissionLock : public Component {
public:
    static void Describe(Type<MissionLock>& type);

    bool HasLock() const { return m_hasLock; }
    // Neither does anything if the lock is in that state already.
    void AddLock();
    void RemoveLock();

protected:
    MissionLock() = default;

    // Each throws NotImplementedException unless a kind of lock overrides it.
    virtual void Lock() { ReportNotImplemented(); }
    virtual void Unlock() { ReportNotImplemented(); }
    virtual void OnMissionsChanged() { ReportNotImplemented(); }

private:
    [[noreturn]] void ReportNotImplemented() const;

    bool m_hasLock = false;
};

// These two kinds have no behaviour, so adding either throws. What the game keeps closed is listed in a
// ProgressionLockHolder.

class MissionButtonLock final : public MissionLock {
public:
    static void Describe(Type<MissionButtonLock>& type);
};

class MissionOnMouseBehaviourLock final : public MissionLock {
public:
    static void Describe(Type<MissionOnMouseBehaviourLock>& type);
};

} // namespace Velmor
