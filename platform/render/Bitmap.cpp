/*
 * Holds pictures as tightly packed 8-bit rows, samples and halves them, and moves them to and from
 * PNG through libpng's simplified interface. Both readers begin an image in their own way and then
 * share one finishing step, which checks the size, picks one or four channels and only then
 * allocates. Reading and writing use the same negative stride, so rows in memory run from the
 * bottom up in both directions.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>

#include <fmt/format.h>
#include <png.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

// At four channels the largest picture takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr png_uint_32 LargestSide = 16384;

/// Negative, which tells libpng that the bottom row comes first.
png_int_32 RowStride(const Bitmap& bitmap) {
    // libpng counts a stride in components, which here are bytes: an RGBA picture 3 pixels wide
    // gives -12.
    return -bitmap.size.width * bitmap.channels;
}

} // namespace

Bitmap Bitmap::Blank(PixelSize size, int channels) {
    Bitmap bitmap{size, channels};
    // The offset of the row just past the top is the size of the whole picture: 2 by 3 pixels with
    // 4 channels take 24 bytes. The vector fills them with zeros.
    bitmap.pixels = std::vector<std::uint8_t>(bitmap.Offset(0, size.height));
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) {
        throw ArgumentOutOfRangeException(fmt::format("Pixel {},{} is outside the picture.", x, y));
    }
    // The remainder makes a grey picture answer with its one byte for all four channels, alpha
    // too, while with four channels it changes nothing.
    const auto channel = [&](int index) { return static_cast<float>(pixels[Offset(x, y) + index % channels]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Blank({std::max(size.width / 2, 1), std::max(size.height / 2, 1)}, channels);
    // A side of one pixel has no neighbour, so the step is zero and the same pixel is counted
    // twice. With an odd side above one, the last row or column is left out: a width of 5 gives 2,
    // from columns 0 to 3.
    const size_t right = size.width > 1 ? Offset(1, 0) : 0;
    const size_t up = size.height > 1 ? Offset(0, 1) : 0;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const std::uint8_t* from = &pixels[Offset(2 * x, 2 * y)];
            // Each channel is averaged by itself. The 2 added before the division rounds to
            // nearest, so a sum of 7 gives 2 and not 1. `to` simply runs on, as the loops visit
            // pixels in the order they are stored.
            for (const std::uint8_t* end = from + channels; from != end; ++from) {
                *to++ = (from[0] + from[right] + from[up] + from[up + right] + 2) / 4;
            }
        }
    }
    return half;
}

namespace {

/// `image` has begun to be read, or has failed to.
Bitmap FinishReadingPng(png_image& image, bool begun, const std::string& name,
                        size_t mostPixels = static_cast<size_t>(LargestSide) * LargestSide) {
    if (begun) {
        // The sides are checked before memory is taken for the pixels. Leaving here skips the
        // finishing call, which would have released libpng's state, so it must be freed by hand.
        if (image.width > LargestSide || image.height > LargestSide ||
            static_cast<size_t>(image.width) * image.height > mostPixels) {
            png_image_free(&image);
            throw IOException(fmt::format("Cannot read {}: the picture is too large", name));
        }
        // Only plain 8-bit grey stays at one channel. Grey with alpha, for instance, has another
        // format and is converted to RGBA.
        const bool grey = image.format == PNG_FORMAT_GRAY;
        image.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
        Bitmap bitmap = Bitmap::Blank({static_cast<int>(image.width), static_cast<int>(image.height)}, grey ? 1 : 4);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), RowStride(bitmap), nullptr)) {
            return bitmap;
        }
    }
    // A failed start and a failed finish both end here, and in either case libpng has left its
    // reason in the message.
    throw IOException(fmt::format("Cannot read {}: {}", name, image.message));
}

} // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool begun = png_image_begin_read_from_file(&image, file.c_str());
    return FinishReadingPng(image, begun, file.string());
}

Bitmap ReadPngFromMemory(std::string_view bytes, const std::string& name, size_t mostPixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // libpng keeps a pointer to these bytes and reads them again while finishing, so they must
    // stay alive until this function returns.
    const bool begun = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    return FinishReadingPng(image, begun, name, mostPixels);
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.size.width),
                    .height = static_cast<png_uint_32>(bitmap.size.height),
                    .format = bitmap.channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The zero asks for no conversion to 8 bits, as the pixels have 8 already.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), RowStride(bitmap), nullptr)) {
        throw IOException(fmt::format("Cannot write {}: {}", file.string(), image.message));
    }
}

} // namespace Velmor
