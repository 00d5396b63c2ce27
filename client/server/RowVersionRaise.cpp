/*
 * Counts a request into the stored row version and can undo that through a shared flag: with 7
 * stored, Make gives 8, the first TakeBack 7, and a second changes nothing.
 */
#include "client/server/RowVersionRaise.h"

#include <utility>

#include "client/frame/settings/PlayerSettings.h"

namespace Velmor {

RowVersionRaise RowVersionRaise::Make() {
    PlayerSettings::SetPlayerSaveRowVersion(PlayerSettings::PlayerSaveRowVersion() + 1);
    RowVersionRaise raise;
    raise.m_stands = MakeRef<bool>(true);
    return raise;
}

void RowVersionRaise::TakeBack() const {
    if (m_stands && std::exchange(*m_stands, false)) {
        PlayerSettings::SetPlayerSaveRowVersion(PlayerSettings::PlayerSaveRowVersion() - 1);
    }
}

} // namespace Velmor
