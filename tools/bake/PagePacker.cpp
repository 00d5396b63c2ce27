/*
 * Packs pictures onto pages by keeping a skyline for each page: how high each of its columns is
 * filled. PackPages places the slots from the tallest picture to the lowest, each on the first
 * page with room, then makes the pages at the size that was used, and pastes last. Pasting has to
 * wait because texture coordinates are divided by the page's size, which is settled only when
 * every slot has its place.
 */
#include "tools/bake/PagePacker.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

/// The largest texture that every OpenGL ES 3 device takes.
constexpr int PageSide = 2048;
/// Pictures take whole cells, each of which is one texel of the smallest mipmap.
constexpr int Cell = 8;
constexpr int CellsASide = PageSide / Cell;

/// In cells.
struct Slot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// How high each column of a page is filled.
class Skyline {
public:
    /// Takes the lowest place where the slot fits, if there is one.
    bool Place(Slot& slot) {
        // Starts at the top edge, so a place counts only if it lies below that. The strict
        // comparison keeps the leftmost of equally low places.
        slot.y = CellsASide;
        for (int x = 0; x + slot.width <= CellsASide; ++x) {
            // A slot rests on the highest column beneath it.
            const int y = std::ranges::max(std::span(m_heights).subspan(x, slot.width));
            if (y < slot.y) {
                slot.x = x;
                slot.y = y;
            }
        }
        if (slot.y + slot.height > CellsASide) {
            return false;
        }
        // Gaps under the slot are lost, as only the top of each column is kept.
        std::fill_n(m_heights.begin() + slot.x, slot.width, slot.y + slot.height);
        return true;
    }

    // Empty columns are always the rightmost ones, since a slot goes as far left as its height
    // allows, so the first of them ends the used width. Three filled columns with a highest of 5
    // cells give 24x40 pixels.
    PixelSize UsedSize() const {
        const auto columns = std::ranges::find(m_heights, 0) - m_heights.begin();
        return {static_cast<int>(columns) * Cell, std::ranges::max(m_heights) * Cell};
    }

private:
    std::vector<int> m_heights = std::vector<int>(CellsASide);
};

// Rounds up to whole cells with the margin on both sides: 30 pixels and a margin of 2 need 34,
// which takes 5 cells. The throw also guarantees that a slot fits an empty page.
Slot SlotFor(const Bitmap& picture, int margin) {
    const auto cells = [margin](int pixels) { return std::max(1, (pixels + 2 * margin + Cell - 1) / Cell); };
    const Slot slot{.width = cells(picture.size.width), .height = cells(picture.size.height)};
    if (slot.width > CellsASide || slot.height > CellsASide) {
        throw ArgumentException(fmt::format("A picture of {}x{} pixels does not fit a page of {}.", picture.size.width,
                                            picture.size.height, PageSide));
    }
    return slot;
}

// Ends because a new page is opened when the others are full, and SlotFor has refused what would
// not fit there.
size_t PlaceOnFirstPageWithRoom(Slot& slot, std::vector<Skyline>& skylines) {
    for (size_t page = 0;; ++page) {
        if (page == skylines.size()) {
            skylines.emplace_back();
        }
        if (skylines[page].Place(slot)) {
            return page;
        }
    }
}

/// Gives the picture's place in texture coordinates.
Rect Paste(const Bitmap& picture, const Slot& slot, int margin, Bitmap& page) {
    // Fills the whole slot, rounding included, by repeating the picture's nearest edge pixel. In
    // that 40-pixel slot, 2 to 31 hold the picture and 32 to 39 repeat its last column.
    for (int y = 0; y < slot.height * Cell; ++y) {
        for (int x = 0; x < slot.width * Cell; ++x) {
            const size_t from = picture.Offset(std::clamp(x - margin, 0, picture.size.width - 1),
                                               std::clamp(y - margin, 0, picture.size.height - 1));
            std::copy_n(&picture.pixels[from], picture.channels,
                        &page.pixels[page.Offset(slot.x * Cell + x, slot.y * Cell + y)]);
        }
    }
    const Vector2 corner(slot.x * Cell + margin, slot.y * Cell + margin);
    return Rect::FromCorners(corner / page.size.ToVector(), (corner + picture.size.ToVector()) / page.size.ToVector());
}

} // namespace

PackedPages PackPages(std::span<const Bitmap> pictures, int margin) {
    std::vector<size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Sorts indices, so that results land in the pictures' own order. Equal heights keep their
    // order.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return pictures[i].size.height; });

    PackedPages packed{.places = std::vector<PackedPages::Place>(pictures.size())};
    std::vector<Slot> slots(pictures.size());
    std::vector<Skyline> skylines;
    for (const size_t i : tallestFirst) {
        slots[i] = SlotFor(pictures[i], margin);
        packed.places[i].page = PlaceOnFirstPageWithRoom(slots[i], skylines);
    }
    for (const Skyline& skyline : skylines) {
        // With no pictures there are no skylines, so the first picture is not asked for.
        packed.pages.push_back(Bitmap::Blank(skyline.UsedSize(), pictures.front().channels));
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        packed.places[i].uv = Paste(pictures[i], slots[i], margin, packed.pages[packed.places[i].page]);
    }
    return packed;
}

std::string IndexText(const Rect& rect) {
    return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

} // namespace Velmor
