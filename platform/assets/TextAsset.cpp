#include "platform/assets/TextAsset.h"

#include <fstream>
#include <sstream>

#include "core/Errors.h"

namespace Velmor {

std::string TextAsset::Text() const {
    std::ifstream stream(m_file, std::ios::binary);
    if (!stream) {
        throw IOException("Cannot read " + m_file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace Velmor
