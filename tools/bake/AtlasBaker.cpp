/*
 * Turns folders of SVG drawings into atlas pages and a text index. Each drawing is read into a
 * Drawing, checked by ReadRoot, rendered, premultiplied and trimmed, then packed and written with
 * its sprite record. The drawings, their pictures and their places on the pages are parallel lists
 * joined by index alone, so nothing may reorder one of them once rendering has begun. Both the
 * finished atlas and the single renderings are cached pieces, so an edit to one drawing need not
 * render the others again.
 */
#include "tools/bake/AtlasBaker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/Errors.h"
#include "core/Files.h"
#include "tools/bake/Chores.h"
#include "tools/bake/PagePacker.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr int Margin = 4;
constexpr float LargestSide = 2040;
constexpr float LargeSide = 512;

/// An SVG file, and what its root says about the sprite.
struct Drawing {
    fs::path file;
    std::string source;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    Insets border;
    /// The part that is left once the picture has been trimmed.
    Rect content = UnitRect;
};

[[noreturn]] void Reject(const Drawing& drawing, std::ptrdiff_t offset, std::string_view problem) {
    const auto line = std::ranges::count(std::string_view(drawing.source).substr(0, offset), '\n') + 1;
    throw FormatException(fmt::format("{}:{}: {}", drawing.file.string(), line, problem));
}

std::vector<float> Numbers(const Drawing& drawing, pugi::xml_node root, const char* attribute, size_t count) {
    // A missing attribute reads as empty text, gives no numbers and is rejected. So is "0 0 64
    // 64px": reading stops at the unit, before the end of the text.
    std::string text = root.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers(std::istream_iterator<float>(stream), {});
    if (numbers.size() != count || !stream.eof()) {
        Reject(drawing, root.offset_debug(), fmt::format("{} must be {} numbers", attribute, count));
    }
    return numbers;
}

void ReadRoot(Drawing& drawing) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(drawing.source.c_str()); !parsed) {
        Reject(drawing, parsed.offset, parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    const std::vector<float> box = Numbers(drawing, root, "viewBox", 4);
    drawing.size = {box[2], box[3]};
    if (std::min(box[2], box[3]) < 1 || std::max(box[2], box[3]) > LargestSide) {
        Reject(drawing, root.offset_debug(), fmt::format("the viewBox's sides must be from 1 to {}", LargestSide));
    }
    if (root.attribute("data-pivot")) {
        const std::vector<float> pivot = Numbers(drawing, root, "data-pivot", 2);
        // SVG measures y downwards from the viewBox's corner, the pivot upwards as a fraction:
        // with a viewBox of 0 0 100 200, the pivot 50,150 becomes 0.5, 0.25.
        drawing.pivot = {(pivot[0] - box[0]) / box[2], 1 - (pivot[1] - box[1]) / box[3]};
    }
    if (root.attribute("data-slice")) {
        const std::vector<float> slice = Numbers(drawing, root, "data-slice", 4);
        drawing.border = {slice[0], slice[1], slice[2], slice[3]};
        if (std::ranges::min(slice) < 0 || Rect{0, 0, box[2], box[3]}.Shrunk(drawing.border).IsEmpty()) {
            Reject(drawing, root.offset_debug(), "data-slice leaves no middle to stretch");
        }
    }
}

Bitmap Rasterise(const Drawing& drawing, const BakeCache& cache) {
    const std::string width = fmt::format("--width={}", std::ceil(drawing.size.x));
    const std::string height = fmt::format("--height={}", std::ceil(drawing.size.y));
    // The key holds the source and the size but not the baker's fingerprint, and the piece is the
    // plain rendering; premultiplying and trimming come later and can change without a new one.
    const fs::path piece =
        cache.Piece(Fingerprint().With(width).With(height).With(drawing.source), [&](const fs::path& folder) {
            RunProgram({"rsvg-convert", width, height, "--output", folder / "picture.png", drawing.file});
        });
    return ReadPng(piece / "picture.png");
}

void Premultiply(Bitmap& picture) {
    for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        for (size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            picture.pixels[channel] = (picture.pixels[channel] * picture.pixels[pixel + 3] + 127) / 255;
        }
    }
}

/// Cuts off the empty margin but for a rim to filter into, and gives the fraction that is left.
Rect Trim(Bitmap& picture) {
    constexpr int Rim = 2;
    const glm::ivec2 size(picture.size.width, picture.size.height);
    // The corners start crossed over, so the first visible pixel sets both. In a fully transparent
    // picture they stay so, and taking the lesser below leaves at most 3 by 3 pixels instead of a
    // negative size.
    glm::ivec2 min = size - 1;
    glm::ivec2 max(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (picture.pixels[picture.Offset(x, y) + 3] != 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x, y});
            }
        }
    }
    min = glm::max(glm::min(min, max) - Rim, 0);
    // `max` becomes exclusive here. Visible columns 10 to 20 of 64 give 8 and 23, so 15 columns
    // are kept and the fraction runs from 0.125 to about 0.36.
    max = glm::min(max + 1 + Rim, size);

    Bitmap trimmed = Bitmap::Blank({max.x - min.x, max.y - min.y});
    for (int y = min.y; y < max.y; ++y) {
        std::copy_n(&picture.pixels[picture.Offset(min.x, y)], trimmed.Offset(0, 1),
                    &trimmed.pixels[trimmed.Offset(0, y - min.y)]);
    }
    picture = std::move(trimmed);
    return Rect::FromCorners(Vector2(min) / Vector2(size), Vector2(max) / Vector2(size));
}

std::string SpriteRecord(const Drawing& drawing, const Rect& uv) {
    const Insets& border = drawing.border;
    return fmt::format("sprite \"{}\" {} {} {} {} {} {} {} {} {} {}\n", drawing.file.stem().string(), drawing.size.x,
                       drawing.size.y, drawing.pivot.x, drawing.pivot.y, border.left, border.top, border.right,
                       border.bottom, IndexText(drawing.content), IndexText(uv));
}

bool IsSmall(const Drawing& drawing) {
    return std::max(drawing.size.x, drawing.size.y) < LargeSide;
}

/// When one page is not enough, the large pictures get pages of their own. They are the rarely seen ones, and a page
/// takes no memory until something on it is drawn.
PackedPages Pack(std::span<const Bitmap> smallFirst, size_t smallCount) {
    PackedPages packed = PackPages(smallFirst, Margin);
    if (packed.pages.size() > 1) {
        packed = PackPages(smallFirst.first(smallCount), Margin);
        PackedPages large = PackPages(smallFirst.subspan(smallCount), Margin);
        // The new places go behind the small ones' to keep the order of the pictures. Their page
        // numbers shift by the count of small pages, so this must run before the large pages are
        // moved in: with 2 small pages, large page 0 becomes 2.
        for (const PackedPages::Place& place : large.places) {
            packed.places.push_back({packed.pages.size() + place.page, place.uv});
        }
        std::ranges::move(large.pages, std::back_inserter(packed.pages));
    }
    return packed;
}

void BakeAtlas(const std::string& name, std::vector<Drawing>& drawings, const BakeCache& cache,
               const fs::path& folder) {
    // ReadRoot must come first, since both the partition and the rendering go by the size it sets.
    std::ranges::for_each(drawings, ReadRoot);
    std::ranges::stable_partition(drawings, IsSmall);
    std::vector<Bitmap> pictures(drawings.size());
    // Each call touches only the entries at its own index, so no lock is needed.
    ForEachInParallel(drawings.size(), [&](size_t i) {
        pictures[i] = Rasterise(drawings[i], cache);
        Premultiply(pictures[i]);
        drawings[i].content = Trim(pictures[i]);
    });
    const PackedPages packed = Pack(pictures, std::ranges::count_if(drawings, IsSmall));

    std::vector<std::string> records(packed.pages.size());
    ForEachInParallel(packed.pages.size(), [&](size_t page) {
        const Bitmap& pixels = packed.pages[page];
        const std::string file = fmt::format("{}.{}.png", name, page);
        const std::string halfFile = fmt::format("{}.{}.half.png", name, page);
        WritePng(pixels, folder / file);
        WritePng(pixels.Halved(), folder / halfFile);
        records[page] =
            fmt::format("page \"{}\" \"{}\" {} {}\n", file, halfFile, pixels.size.width, pixels.size.height);
    });
    for (size_t i = 0; i < drawings.size(); ++i) {
        // Appending to the page's own record puts each sprite behind the page it lies on, which is
        // how the index ties them together.
        records[packed.places[i].page] += SpriteRecord(drawings[i], packed.places[i].uv);
    }
    WriteWholeFile(folder / (name + ".index"), fmt::to_string(fmt::join(records, "")));
}

} // namespace

std::vector<fs::path> BakeAtlases(const fs::path& artFolder, const BakeCache& cache, Fingerprint baker) {
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const fs::path& file : FilesBelow(artFolder, ".svg")) {
        // ui/icons/ok.svg goes to the atlas ui; a drawing that lies loose in the art folder goes
        // to one named after itself.
        const std::string atlas = file.lexically_relative(artFolder).begin()->stem();
        atlases[atlas].push_back({.file = file, .source = ReadWholeFile(file)});
    }
    std::vector<fs::path> pieces;
    for (auto& [name, drawings] : atlases) {
        Fingerprint fingerprint = baker.With(name);
        for (const Drawing& drawing : drawings) {
            // The stem goes in because the index names sprites by it: a renamed drawing has to
            // bake anew even if its content is the same.
            fingerprint = fingerprint.With(drawing.file.stem().native()).With(drawing.source);
        }
        pieces.push_back(
            cache.Piece(fingerprint, [&](const fs::path& folder) { BakeAtlas(name, drawings, cache, folder); }));
    }
    return pieces;
}

} // namespace Velmor
