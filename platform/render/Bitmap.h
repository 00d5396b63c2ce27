#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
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

    /// A transparent picture.
    static Bitmap Blank(PixelSize size, int channels = 4);

    /// Throws ArgumentOutOfRangeException.
    Color At(int x, int y) const;
    /// The next smaller mipmap.
    Bitmap Halved() const;
    /// Where a pixel starts in `pixels`.
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.width + x) * channels; }
};

// These two throw IOException, and any thread may call them. A grey file is read as one channel.
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);
/// The same for the bytes of a file, such as a download; `name` is for the message. A picture of more than `mostPixels`
/// is refused before any of it is decoded, since a few bytes can stand for a picture of gigabytes.
Bitmap ReadPngFromMemory(std::string_view bytes, const std::string& name, size_t mostPixels = SIZE_MAX);

} // namespace Velmor
