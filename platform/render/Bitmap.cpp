#include "platform/render/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

constexpr png_uint_32 LargestSide = 16384;

/// Negative, which tells libpng that the bottom row comes first.
png_int_32 RowStride(const Bitmap& bitmap) {
    return -bitmap.size.width * bitmap.channels;
}

} // namespace

Bitmap Bitmap::Blank(PixelSize size, int channels) {
    Bitmap bitmap{size, channels};
    bitmap.pixels = std::vector<std::uint8_t>(bitmap.Offset(0, size.height));
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) {
        throw ArgumentOutOfRangeException(fmt::format("Pixel {},{} is outside the picture.", x, y));
    }
    const auto channel = [&](int index) { return static_cast<float>(pixels[Offset(x, y) + index % channels]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Bitmap ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        if (image.width > LargestSide || image.height > LargestSide) {
            png_image_free(&image);
            throw IOException(fmt::format("Cannot read {}: the picture is too large", file.string()));
        }
        const bool grey = image.format == PNG_FORMAT_GRAY;
        image.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
        Bitmap bitmap = Bitmap::Blank({static_cast<int>(image.width), static_cast<int>(image.height)}, grey ? 1 : 4);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), RowStride(bitmap), nullptr)) {
            return bitmap;
        }
    }
    throw IOException(fmt::format("Cannot read {}: {}", file.string(), image.message));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.width),
                    .height = static_cast<png_uint_32>(bitmap.size.height),
                    .format = bitmap.channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), RowStride(bitmap), nullptr)) {
        throw IOException(fmt::format("Cannot write {}: {}", file.string(), image.message));
    }
}

} // namespace Velmor
