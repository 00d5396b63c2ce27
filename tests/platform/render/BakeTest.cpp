/*
 * Runs the baker as a separate program on small sources in a scratch folder and reads its output
 * back through SpriteLibrary and ReadGltf. A test writes sources with Draw or folder.Write and
 * calls Bake, which returns the log: empty after a good run, else the complaint to look for.
 * Folder and cache live as long as one test, so a second Bake in it can reuse pieces of the first.
 * The last two tests read the game's own baked content and run no baker.
 */
#include <fstream>
#include <set>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/serial/Json.h"
#include "platform/assets/gltf/GltfFile.h"
#include "platform/desktop/Process.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/support/Scratch.h"
#include "tests/support/Throws.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker on a content folder of its own. Its sound script only copies, and counts its runs.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // Each run of the script adds one x to the file named runs, so its length tells how many
        // sounds were really converted.
        folder.Write("script",
                     fmt::format("#!/bin/sh\nprintf x >> '{}'\ncp \"$1\" \"$2\"\n", (folder / "runs").string()));
        fs::permissions(folder / "script", fs::perms::owner_all);
    }

    void Draw(const std::string& name, std::string_view attributes, std::string_view color = "#ff0000") {
        folder.Write("content/art/" + name + ".svg",
                     fmt::format("\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50' {}>"
                                 "<rect x='22' y='12' width='46' height='38' fill='{}' opacity='0.6'/></svg>",
                                 attributes, color));
    }

    /// What the baker complained of.
    std::string Bake(std::string_view out = "out", const fs::path& baker = KETTLEWICK_BAKER) {
        // The baker runs inside the scratch folder, so content, out and script are relative to it,
        // and its error output goes to log.
        const std::string command = fmt::format(
            "cd '{}' && '{}' --sources content --out {} --typeface '{}' --sound-script script 2> log",
            folder.Path().string(), baker.string(), out, (FindContentFolder() / "baked/font/typeface.ttf").string());
        const bool failed = std::system(command.c_str()) != 0;
        // Exit status and log must agree: a failure without a word, or a success that still
        // complains, fails the test.
        EXPECT_EQ(failed, !folder.Read("log").empty());
        return folder.Read("log");
    }

    static std::string MiddleOf(const Sprite& sprite) {
        const glm::ivec2 texel = sprite.uv.Center() * sprite.texture->Size().ToVector();
        return sprite.texture->Load().At(texel.x, texel.y).ToHexRgba();
    }

    ScratchFolder folder;
    ScratchVariable cache{"XDG_CACHE_HOME", folder / "cache"};
};

TEST_F(BakeTest, BakesSpritesSoundsAndLinksAndRedoesOnlyWhatChanged) {
    Draw("board/lamps/lamp", "data-pivot='25,40' data-slice='1,2,3,4'");
    Draw("board/moth", "");
    Draw("ui/card", "");
    folder.Write("content/audio/effects/ding.abc", "ding");
    folder.Write("content/design/lamps.json", "{}");
    ASSERT_EQ(Bake(), "");

    const SpriteLibrary sprites(folder / "out");
    const Sprite& lamp = sprites.Get("lamp");
    EXPECT_EQ(lamp.size, Vector2(100, 50));
    // The pivot is written with y down and kept as a fraction with y up: 25 / 100 = 0.25 and 1 -
    // 40 / 50 = 0.2.
    EXPECT_LT(glm::distance(lamp.pivot, {0.25f, 0.2f}), 0.001f);
    EXPECT_EQ(lamp.border, (Insets{1, 2, 3, 4}));
    // The rectangle itself covers 0.22 to 0.68 across and, from the bottom, 0 to 0.76; the content
    // that is kept reaches slightly further.
    EXPECT_LT(glm::distance(lamp.content.Min(), {0.2f, 0}) + glm::distance(lamp.content.Max(), {0.7f, 0.8f}), 0.001f);
    // An opacity of 0.6 gives 0.6 * 255 = 153, which is 99 in hex, and the red is multiplied by it
    // too.
    EXPECT_EQ(MiddleOf(lamp), "99000099");
    // The lamp lies a folder deeper than the moth, but both are under board and share a texture;
    // the card under ui has another.
    EXPECT_EQ(lamp.texture, sprites.Get("moth").texture);
    EXPECT_NE(lamp.texture, sprites.Get("card").texture);
    EXPECT_EQ(folder.Read("out/baked/audio/ding.ogg") + folder.Read("out/design/lamps.json"), "ding{}");

    Draw("board/moth", "", "#0000ff");
    fs::remove_all(folder / "content/art/ui");
    ASSERT_EQ(Bake() + Bake("other"), "");
    const SpriteLibrary again(folder / "out");
    EXPECT_EQ(MiddleOf(again.Get("moth")), "00009999");
    EXPECT_FALSE(again.Find("card"));
    // This output folder is new, yet runs still holds a single x below: the sound came from the
    // cache and was not converted again.
    EXPECT_EQ(folder.Read("other/baked/audio/ding.ogg"), "ding");
    EXPECT_EQ(folder.Read("runs"), "x");
}

TEST_F(BakeTest, AChangedBakerBakesAgainWhatItsFormerSelfLeftInTheCache) {
    Draw("board/moth", "");
    folder.Write("content/models/box.model", "colour wood #a06030\npart Box\nbox 1 1 1 colour wood\n");
    const fs::path baker = folder / "baker";
    fs::copy_file(KETTLEWICK_BAKER, baker);
    const auto pieces = [&] {
        const fs::directory_iterator cached(folder / "cache/kettlewick-bake");
        return std::distance(fs::begin(cached), fs::end(cached));
    };
    ASSERT_EQ(Bake("out", baker), "");
    const auto first = pieces();
    ASSERT_EQ(Bake("out", baker), "");
    EXPECT_EQ(pieces(), first) << "The same baker finds its pieces";

    // As a change to a library that the baker is built from leaves it.
    std::ofstream(baker, std::ios::app) << '\0';
    ASSERT_EQ(Bake("out", baker), "");
    // The former pieces stay in the cache, so n of them at first become n old and n - 1 new ones:
    // 5 would grow to 9.
    EXPECT_EQ(pieces(), 2 * first - 1) << "Every piece again but the pixels of the drawing, which the library draws";
}

TEST_F(BakeTest, AModelSourceBecomesGltfWithItsBonesPartsAndColours) {
    folder.Write("content/models/room/stool.model", R"(# A stool.
colour wood #c98c58
colour cushion #e06060 avatar
bone Seat at 0 0.3 0
part Top on Seat
cylinder 0.3 0.06 0.3 colour wood
ball 0.2 0.04 0.2 colour cushion
box 0.05 0.28 0.05 at 0.1 -0.14 0.1 colour #ffffff outline 0
part Shadow
shadow 0.4 0.4
)");
    ASSERT_EQ(Bake(), "");
    const ModelData model = ReadGltf(folder / "out/baked/models/stool.glb");
    ASSERT_EQ(model.nodes.size(), 3);
    EXPECT_EQ(model.nodes[1].name, "Top");
    EXPECT_EQ(model.nodes[1].parent, 0);
    // In order: wood, cushion, the white that the box names in place, and the shadow.
    ASSERT_EQ(model.materials.size(), 4);
    EXPECT_NEAR(model.materials[0].color.r, 0xc9 / 255.0f, 0.002f);
    EXPECT_FALSE(model.materials[0].avatar);
    EXPECT_TRUE(model.materials[1].avatar); // the cushion's tones are the player's
    EXPECT_TRUE(model.materials[3].blended);
    const Extent bounds = model.Bounds();
    EXPECT_NEAR(bounds.max.y, 0.33f + 0.008f, 0.002f); // the outline stands out a little
    // The box ends at 0.3 - 0.14 - 0.28 / 2 = 0.02, so it is the shadow that brings the lowest
    // point down to 0.
    EXPECT_NEAR(bounds.min.y, 0, 0.01f);
    // Normals are smooth, of unit length, and face away from the middle of a shape.
    const Mesh& top = *model.meshes.at(model.nodes[1].mesh);
    for (const LitVertex& vertex : top.Vertices()) {
        EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
    }
    // Its three colours share one set of corners, which the game holds once, not once for each colour: all but a few
    // that no triangle needs are drawn.
    ASSERT_EQ(top.Parts().size(), 3);
    const std::set<std::uint32_t> drawn(top.Indices().begin(), top.Indices().end());
    EXPECT_LE(top.Vertices().size(), drawn.size() * 11 / 10);
}

TEST_F(BakeTest, ABakedModelIsRightHandedGltfThatReadsBackWhereTheSourceSaysAndFacesOut) {
    // A model's right is +x and its front +z; in glTF its right is -x and its front +z.
    folder.Write("content/models/room/marks.model", R"(colour paint #c0a080
part Right at 0.3 0 0
box 0.1 0.1 0.1 at 0.1 0 0 colour paint outline 0
part Front at 0 0 0.3
box 0.1 0.1 0.1 at 0 0 0.1 colour paint outline 0
)");
    ASSERT_EQ(Bake(), "");
    // The raw JSON is checked before ReadGltf is used, because a sign turned wrongly both in
    // writing and in reading would cancel out.
    const std::string file = ReadWholeFile(folder / "out/baked/models/marks.glb");
    std::uint32_t jsonLength = 0;
    // A GLB file starts with a header of 12 bytes; then come the length of the JSON chunk, its
    // type and, from byte 20, the JSON itself.
    std::memcpy(&jsonLength, file.data() + 12, 4);
    const Document gltf = ParseJson(std::string_view(file).substr(20, jsonLength));
    const Node root = gltf.Root();
    // The box of Right spans 0.05 to 0.15 in its part, which becomes -0.15 to -0.05 in the file.
    // The bounds listed are 0.01 wider each way and are matched within 0.02. The part's own offset
    // is in the node's translation, not in the positions.
    for (const auto& [index, name, offset, least, most] :
         std::vector<std::tuple<int, std::string_view, Vector3, Vector3, Vector3>>{
             {0, "Right", {-0.3f, 0, 0}, {-0.16f, -0.06f, -0.06f}, {-0.04f, 0.06f, 0.06f}},
             {1, "Front", {0, 0, 0.3f}, {-0.06f, -0.06f, 0.04f}, {0.06f, 0.06f, 0.16f}}}) {
        const Node node = *root.FindPath(fmt::format("/nodes/{}", index));
        ASSERT_EQ(node.Find("name")->AsString(), name);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(node.FindPath(fmt::format("/translation/{}", axis))->AsDouble(), offset[axis], 1e-5) << name;
        }
        const auto mesh = node.Find("mesh")->AsInteger();
        const auto accessor =
            root.FindPath(fmt::format("/meshes/{}/primitives/0/attributes/POSITION", mesh))->AsInteger();
        for (int axis = 0; axis < 3; ++axis) {
            const auto bound = [&](std::string_view end) {
                return root.FindPath(fmt::format("/accessors/{}/{}/{}", accessor, end, axis))->AsDouble();
            };
            EXPECT_NEAR(bound("min"), least[axis], 0.02) << name << " " << axis;
            EXPECT_NEAR(bound("max"), most[axis], 0.02) << name << " " << axis;
        }
    }

    const ModelData model = ReadGltf(folder / "out/baked/models/marks.glb");
    // Once read back, x has the sign of the source again: the part at 0.3 and its box at 0.1 make
    // 0.4.
    for (const auto& [name, centre] : {std::pair("Right", Vector3(0.4f, 0, 0)), {"Front", Vector3(0, 0, 0.4f)}}) {
        const int node = model.FindNode(name);
        ASSERT_GE(node, 0);
        const Mesh& mesh = *model.meshes.at(model.nodes[node].mesh);
        const Extent bounds = mesh.Bounds().Transformed(model.NodeToModel(node));
        EXPECT_LT(glm::distance(bounds.Centre(), centre), 0.01f) << name;
        // Every triangle turns anticlockwise about the way out of its box, as those of the source do.
        const Vector3 middle = mesh.Bounds().Centre();
        int outward = 0;
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const Vector3 a = mesh.Vertices()[indices[corner]].position;
            const Vector3 b = mesh.Vertices()[indices[corner + 1]].position;
            const Vector3 c = mesh.Vertices()[indices[corner + 2]].position;
            // The cross product points to the side from which the corners turn anticlockwise. A
            // triangle that faces inwards counts -1, so a single one leaves the sum 2 below the
            // number of triangles.
            outward += glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - middle) > 0 ? 1 : -1;
        }
        EXPECT_EQ(outward, std::ssize(indices) / 3) << name;
    }
}

TEST_F(BakeTest, AMistakeInAModelIsNamedWithItsLine) {
    // The file is overwritten for each case, so mistakes do not pile up. In the first case a size
    // is missing, and the word after it is read as the third number; in the third a box stands
    // before a part has begun.
    for (const auto& [source, complaint] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"part A\nbox 1 1 colour #fff", R"(a.model:2: "colour" is not a number)"},
             {"part A\nbox 1 1 1 colour wood", R"(a.model:2: the colour "wood" is not named above)"},
             {"box 1 1 1 colour #fff", R"(a.model:1: "box" is not a word of a model)"},
             {"part A on Hips", "a.model:1: a node hangs only from a bone named before it"},
             {"colour wood brown", "a.model:1: a colour is written #rrggbb"},
             {"colour wood #ffffff shiny", R"(a.model:1: a colour ends with its value, or "avatar")"}}) {
        folder.Write("content/models/a.model", std::string(source));
        EXPECT_THAT(Bake(), testing::HasSubstr(complaint)) << source;
    }
}

TEST_F(BakeTest, ABadDrawingIsNamedWithItsLine) {
    // In the third case 60 and 60 take 120 from a drawing of only 100 by 50; the last one breaks
    // the XML itself.
    for (const char* attributes : {"data-pivot='1'", "data-pivot='1,2px'", "data-slice='60,0,60,0'", "<"}) {
        Draw("board/lamp", attributes);
        EXPECT_THAT(Bake(), testing::HasSubstr("lamp.svg:2: ")) << attributes;
    }
}

TEST_F(BakeTest, ADamagedIndexIsNamedWithItsLine) {
    // A folder without an index is a failure to read, told apart from an index that is there but
    // damaged.
    EXPECT_THROW(SpriteLibrary{folder.Path()}, IOException);
    folder.Write("baked/atlases/ui.index", "page \"ui.0.png\" \"ui.0.half.png\" 8 8\nsprite \"card\" 1 2 x");
    EXPECT_THROW_WITH(SpriteLibrary{folder.Path()}, FormatException, "ui.index:2: ");
}

TEST(GameArtTest, NoTwoDrawingsShareAKey) {
    // Get finds board/lamps/lamp by the name lamp alone, so drawings of one name in different
    // folders would clash.
    EXPECT_THAT(SpriteLibrary(FindContentFolder()).DuplicateKeys(), testing::IsEmpty());
}

// The shop's street is in view whenever the shop is: its setts' joints are lines on the paving, four corners each,
// not boxes, or the street alone holds more corners than a shelf.
TEST(GameArtTest, TheStreetsJointsAreFlat) {
    const ModelData street = ReadGltf(FindContentFolder() / "baked/models/street.glb");
    size_t corners = 0;
    for (const MeshRef& mesh : street.meshes) {
        corners += mesh->Vertices().size();
    }
    EXPECT_LT(corners, 4'000u);
}

} // namespace
} // namespace Velmor
