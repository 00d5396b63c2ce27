/*
 * Reads a clip's length from its file on the first request and remembers it for later ones.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundFile.h"

namespace Velmor {

double AudioClip::LengthSeconds() const {
    if (!m_lengthSeconds) {
        const SoundFile file(m_file);
        m_lengthSeconds = static_cast<double>(file.FrameCount()) / file.FramesPerSecond();
    }
    return *m_lengthSeconds;
}

} // namespace Velmor
