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

/// Keeps a copy of the save ready for the next offline request. One that is still unused when this ends serves nobody.
class MockSaveSnapshot {
public:
    MockSaveSnapshot() = default;
    explicit MockSaveSnapshot(Ref<PlayerSave> copy) : m_copy(std::move(copy)) {}

private:
    Ref<PlayerSave> m_copy;
};

} // namespace Velmor
