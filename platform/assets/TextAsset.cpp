/*
 * Reads the file afresh at each call of Text and keeps nothing.
 */
#include "platform/assets/TextAsset.h"

#include "core/Files.h"

namespace Velmor {

std::string TextAsset::Text() const {
    return ReadWholeFile(m_file);
}

} // namespace Velmor
