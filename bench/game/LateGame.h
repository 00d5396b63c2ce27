#pragma once

#include "platform/math/Vectors.h"
#include "platform/services/files/BackgroundFileStore.h"
#include "tools/drive/Driver.h"

namespace Velmor {

/// The real game on a data folder, as the program runs it but on a simulated clock.
class LateGame {
public:
    static constexpr PixelSize Screen{540, 960};

    /// It stands at the start screen. Its clock is past every time in a late save.
    LateGame(const std::filesystem::path& content, const std::filesystem::path& data);

    /// Gives the data folder a late save with that many items.
    static void Prepare(const std::filesystem::path& content, const std::filesystem::path& data, int items);

    Driver* operator->() { return &m_driver; }

private:
    LateGame(const std::filesystem::path& data, DriveOptions options);

    BackgroundFileStore m_files;
    Driver m_driver;
};

} // namespace Velmor
