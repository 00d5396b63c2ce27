#pragma once

#include "core/Pointers.h"

namespace Velmor {

class PlayerSave;

/// A throw-away copy of the player's save, on which the offline backend runs the server's rules. State events are off
/// for as long as it lives, so no view hears of the copy.
class MockSave {
public:
    /// The copy is made by `makeCopy`, with the events already off.
    explicit MockSave(Ref<PlayerSave> (*makeCopy)());
    MockSave(const MockSave&) = delete;
    MockSave& operator=(const MockSave&) = delete;
    ~MockSave() { Dispose(); }

    PlayerSave& operator*() const { return *m_save; }
    PlayerSave* operator->() const { return &*m_save; }

    /// Puts the switch of the state events back as it was. Only the first call counts.
    void Dispose();

    Ref<PlayerSave> m_save;

private:
    bool m_restoresEvents;
};

/// A copy of the save as it was before a prediction, for the offline backend to decide the predicted request on
/// (`SaveManager::SendOnSnapshot`). Empty online, where the server keeps its own.
class MockSaveSnapshot {
public:
    MockSaveSnapshot() = default;
    explicit MockSaveSnapshot(Ref<PlayerSave> copy) : m_copy(std::move(copy)) {}

private:
    friend class SaveManager;

    Ref<PlayerSave> m_copy;
};

} // namespace Velmor
