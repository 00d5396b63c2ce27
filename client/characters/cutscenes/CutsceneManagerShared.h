#pragma once

#include <optional>

namespace Velmor {

/// What the files of the cutscene player share.
namespace CutsceneManagerShared {

/// Whether a cutscene plays or is on its way. It lasts for the run, so the board and the shop see the same.
struct Statics {
    bool _isPlaying = false;
    float _showDelay = 0;
    bool _waitingForDelay = false;
    std::optional<float> _showTimeout;
};
Statics& Run();

} // namespace CutsceneManagerShared
} // namespace Velmor
