/*
 * Builds a content folder that links to the shipped one, except for the design folder, which is
 * copied so that the island's map can be widened in place without touching the original.
 */
#include "bench/game/WideBoard.h"

#include "core/Files.h"
#include "core/serial/Document.h"
#include "core/serial/Json.h"
#include "platform/desktop/Process.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr size_t Side = 40;
constexpr char OpenLand = '.';

void WriteWideMap(Node map, Document& target) {
    std::vector<std::string> rows;
    for (const Node row : map) {
        rows.emplace_back(row.AsString());
    }
    rows.resize(Side);

    target.BeginArray();
    for (std::string& row : rows) {
        // Padding goes to the right and below, so the old tiles keep their row and column. A row
        // "~ab " becomes ".ab." and 36 more dots; a row that was missing becomes 40 dots.
        row.resize(Side, OpenLand);
        std::ranges::replace_if(row, [](char mark) { return mark == ' ' || mark == '~'; }, OpenLand);
        target.String(row);
    }
    target.End();
}

// Recurses through objects only: an array is copied whole unless its key is "map".
void CopyWithWideMap(Node node, Document& target) {
    if (node.Key() == "map") {
        return WriteWideMap(node, target);
    }
    if (!node.IsObject()) {
        return target.Copy(node);
    }
    target.BeginObject();
    for (const Node member : node) {
        CopyWithWideMap(member, target.Key(member.Key()));
    }
    target.End();
}

void Widen(const fs::path& islandFile) {
    const Document island = ParseJson(ReadWholeFile(islandFile));
    Document wide;
    CopyWithWideMap(island.Root(), wide);
    WriteWholeFile(islandFile, PrintJson(wide.Root()));
}

} // namespace

void MakeWideBoardContent(const fs::path& folder) {
    fs::create_directories(folder);
    // The target must not hold these entries yet, as an existing link or file makes the copying
    // throw.
    for (const fs::path& shipped : fs::directory_iterator(FindContentFolder())) {
        if (shipped.filename() == "design") {
            fs::copy(shipped, folder / "design", fs::copy_options::recursive);
        } else {
            fs::create_directory_symlink(shipped, folder / shipped.filename());
        }
    }
    Widen(folder / "design/board/island.json");
}

} // namespace Velmor
