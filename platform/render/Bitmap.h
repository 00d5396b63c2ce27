#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vectors.h"

namespace Velmor {

/// A picture in memory, bottom row first, as everything here has y up.
struct Bitmap {
    PixelSize size;
    /// 4 for red, green, blue and alpha; 1 for a grey value that stands for all four.
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    Color At(int x, int y) const;
};

// The host's folder implements these two. They throw IOException, and any thread may call them.
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Velmor
