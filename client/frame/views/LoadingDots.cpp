/*
 * Steps a dot count through 1, 2 and 3 by adding up frame times.
 */
#include "client/frame/views/LoadingDots.h"

#include "platform/scene/FrameTime.h"

namespace Velmor {

void LoadingDots::Advance(float period) {
    if (timer >= period) {
        // Starting from 3, 3 % 3 + 1 gives 1, then come 2 and 3.
        count = count % 3 + 1;
        timer = 0;
    }
    timer += FrameTime::Delta();
}

} // namespace Velmor
