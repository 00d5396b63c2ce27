/*
 * Draws the chains of items on one PNG, each chain on a panel with its merge type as heading and a
 * picture and name for each item. The design data is loaded before the world is made, because the
 * layout of the chains decides the size of the sheet and so of the screen. The layout works in
 * cells, with rows counted from the top, and the drawing turns these into pixels. The texts must
 * be added before the drawing, which looks up the headings and names.
 */
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "platform/assets/Assets.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/TextLayout.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

constexpr int Columns = 16;
constexpr int CellWidth = 150;
constexpr int HeadingHeight = 44;
constexpr int NameHeight = 48;
// From the bottom up, a row holds the names, the pictures and the heading: 48 + 150 + 44 = 242
// pixels.
constexpr int RowHeight = HeadingHeight + CellWidth + NameHeight;

/// The items of one merge type by rank, and the cell of the first.
struct Chain {
    GridItemDataList items;
    int row = 0;
    int column = 0;
};

/// Each chain goes into the first row that has room for it.
std::vector<Chain> LayOutChains() {
    OrderedMap<std::string, GridItemDataList> byType;
    for (const auto& item : GridItemData::instances.Values()) {
        // Items without a merge type belong to no chain and are left off the sheet.
        if (!item->mergeType.empty()) {
            byType[item->mergeType].push_back(item);
        }
    }
    std::vector<Chain> chains;
    // Holds the number of cells taken in each row, which is also the column where the next chain
    // of that row starts.
    std::vector<int> filled;
    for (GridItemDataList items : byType.Values()) {
        SortBy(items, &GridItemData::rank);
        // Chains of 10, 8 and 6 items show the rule: the first opens row 0, the second would need
        // 18 cells and opens row 1, and the third fills row 0 exactly from column 10.
        int row = FindIndex(filled, [&](int cells) { return cells + CountOf(items) <= Columns; });
        if (row < 0) {
            row = CountOf(filled);
            filled.push_back(0);
        }
        // The column is read before the count grows, or the chain would start behind its own
        // cells.
        chains.push_back({items, row, filled[row]});
        filled[row] += CountOf(items);
    }
    return chains;
}

void DrawLabel(DrawList& list, const std::string& text, const Rect& box, float size, std::string_view color) {
    TextLayout label;
    label.SetFont(&Assets::DefaultFont());
    label.SetStyle({.size = size});
    label.SetBox(box);
    label.SetText(text);
    label.Draw(list, Matrix4(), {.color = Color::Parse(color).value()});
}

void DrawChain(DrawList& list, const Chain& chain, int rows) {
    const auto left = static_cast<float>(chain.column * CellWidth);
    // Here y grows upwards, so the row is turned round: of 3 rows, row 0 starts at 2 * 242 = 484.
    const auto bottom = static_cast<float>((rows - 1 - chain.row) * RowHeight);
    const auto width = static_cast<float>(CountOf(chain.items) * CellWidth);
    // The panel is added before the pictures and names that lie on it. Its inset of 4 pixels on
    // each side leaves a gap of 8 between neighbours.
    DrawSprite(list, Sprite::Plain(), {left + 4, bottom + 4, width - 8, RowHeight - 8}, Matrix4(),
               {.tint = Color::Parse("#cfe8a8").value()});
    // Any item could supply the merge type, as the chain shares one. There is always a first item,
    // since a chain is made only from a type that some item has.
    DrawLabel(list, LocalizationExtensions::GetLocalizedMergeType(*chain.items.front()),
              {left, bottom + RowHeight - HeadingHeight - 4, width, HeadingHeight}, 26, "#7b52c7");
    float x = left;
    for (const auto& item : chain.items) {
        const SpriteReference picture = GridItemScriptable::Instances[*item]->GetAssetReferenceSprite();
        DrawSprite(list, Assets::Sprites().Get(picture.Key()), {x, bottom + NameHeight, CellWidth, CellWidth},
                   Matrix4());
        DrawLabel(list, LocalizationExtensions::GetLocalizedName(*item),
                  {x + 6, bottom + 8, CellWidth - 12, NameHeight}, 19, "#5d3720");
        x += CellWidth;
    }
}

int DrawSheet(const std::filesystem::path& contentFolder, const std::filesystem::path& file) {
    BaseDataScriptableCollection::LoadAndInitialize(contentFolder / "design");
    const std::vector<Chain> chains = LayOutChains();
    // Rows start at 0, so a highest row of 2 means 3 rows and a sheet 726 pixels high.
    const int rows = 1 + std::ranges::max(Select(chains, &Chain::row));
    const PixelSize size{Columns * CellWidth, rows * RowHeight};

    HeadlessWorld world(contentFolder, size);
    AtEndOfRun(BaseDataScriptableCollection::Unload);
    Localization::AddLocalizationDictionaryToExisting(
        LocalizationDictionary::Join(TextAssetsIn(Localization::MainLabel(LanguageData::DefaultLanguageCode()))));

    DrawList list;
    list.Reset(size);
    RenderPass pass = RenderPass::InPixels(size);
    pass.clearColor = Color::Parse("#fff8e6").value();
    list.BeginPass(pass);
    for (const Chain& chain : chains) {
        DrawChain(list, chain, rows);
    }
    WritePng(Renderer(world.host, contentFolder).Capture(list), file);
    // Counts the items in the chains, so those without a merge type are not in the total.
    fmt::print("{} items in {} chains\n", Sum(chains, [](const Chain& chain) { return CountOf(chain.items); }),
               chains.size());
    return EXIT_SUCCESS;
}

Subcommand::Run Prepare(CLI::App& options) {
    // Shared with the returned function, because the path is parsed only after Prepare has ended.
    const auto file = std::make_shared<std::filesystem::path>();
    options.add_option("file", *file, "The PNG to write")->required();
    return [file](const std::filesystem::path& contentFolder) { return DrawSheet(contentFolder, *file); };
}

const Subcommand sheet("sheet", "Draw every chain of items, rank by rank, with their names", Prepare);

} // namespace
} // namespace Velmor
