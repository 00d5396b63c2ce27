#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

class ProgressionLockElement;
class ProgressionLockHolder;

/// Keeps the locks of all holders in step with the player's missions. With the tutorial switched off, nothing is
/// locked.
class ProgressionLockManager final : public SingletonComponent<ProgressionLockManager> {
public:
    static void Describe(Type<ProgressionLockManager>& type);

    void AddGuideHolder(const Handle<ProgressionLockHolder>& holder);
    /// Its elements stay as they are.
    void RemoveGuideHolder(const Handle<ProgressionLockHolder>& holder);
    /// Guides call this when one of them has been completed.
    void UpdateActualElementsAndLocks();

private:
    void OnInit() override;

    void UpdateActualElements();
    void UpdateProgressionLockElements();

    std::vector<Handle<ProgressionLockHolder>> m_lockHolders;
    /// Those that were last found to be locked.
    std::vector<Ref<ProgressionLockElement>> m_actualLockElements;
};

} // namespace Velmor
