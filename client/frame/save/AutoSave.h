#pragma once

#include <map>
#include <string>

#include "platform/scene/World.h"

namespace Velmor {

/// Offline the file is the player's only copy, so this writes it about once a second while they play. With either
/// backend it looks after the writes that fail in the background.
class AutoSave final : public WorldSystem {
public:
    /// The longest that a change waits for its write, in seconds.
    static constexpr double Interval = 1;
    /// What a touch or an answer sets going may change the save this many seconds later.
    static constexpr double Aftermath = 10;

    static void Describe(Type<AutoSave>& type);

    AutoSave();

    void OnHostEvent(const HostEvent& event) override;
    void OnPhase(FramePhase phase) override;

private:
    void NoteActivity();
    bool IsDue() const;
    void Write();
    /// Only a failure of the player save is the player's to hear of; the other files are logged.
    void OnFailure(const std::string& file, const std::string& message);

    double m_activeUntil = 0;
    double m_nextWrite = 0;
    /// By file, when its last failure was. A failure is told of once, however often the write is tried again.
    std::map<std::string, double> m_lastFailures;
};

} // namespace Velmor
