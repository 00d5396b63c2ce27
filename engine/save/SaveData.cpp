/*
 * Guards access to the current sections, testing the ban on static use first, so that it is
 * reported even when nothing is loaded.
 */
#include "engine/save/SaveData.h"

namespace Velmor {

void SaveData<>::CheckInstanceUse(bool loaded) {
    if (ThrowErrorIfStaticInstanceUsed) {
        throw InvalidOperationException("Not allowed to use static SaveData instance on server ");
    }
    if (!loaded) {
        throw InvalidOperationException(
            "PlayerSave hasn't been loaded yet, don't use SaveDate instance until SaveManager is loaded!");
    }
}

} // namespace Velmor
