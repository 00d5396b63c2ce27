#pragma once

#include <filesystem>

namespace Velmor {

/// Measures a shop of 18 by 18 tiles with every wall, 60 pieces of furniture and 8 walking figures, at 540 by 960, and
/// prints shop_draw_calls, shop_frame_cpu_p99_ms, shop_idle_frame_allocations and shop_frame_ratio.
void PrintShopFigures();

/// Writes the same shop from four sides, at 540 by 960 and at 1080 by 1920, into `folder`.
void WriteShopPictures(const std::filesystem::path& folder);

} // namespace Velmor
