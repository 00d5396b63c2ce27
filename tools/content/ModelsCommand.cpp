/*
 * Draws the glTF models of a content folder on one PNG sheet, each from two sides with its name
 * below. The models are read and sorted first, because their number sets the size of the sheet.
 * Everything then goes into one draw list: a pass that clears the background, a pass for each view
 * of a model, and a last pass in pixels for the names. The renderer turns the finished list into
 * the picture.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/gltf/GltfFile.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

// Counts models, not cells. A model takes two cells side by side, so the sheet is 4 * 300 * 2 =
// 2400 pixels wide.
constexpr int Columns = 4;
constexpr int CellWidth = 300;
constexpr int NameHeight = 44;
constexpr int RowHeight = CellWidth + NameHeight;
/// Each model is seen from the front left and from the back right, looking down as the shop's camera does. A model
/// faces +z, so the front is seen by a camera turned round to look along -z.
constexpr std::array<float, 2> Yaws{150, 330};
constexpr float Tilt = 35;
constexpr float FieldOfView = 30;

struct Shown {
    std::string key;
    ModelData model;
};

/// From the model to a cell of the sheet, as a camera at that yaw sees it.
Matrix4 CellView(const Extent& bounds, float yaw, Rect cell, PixelSize sheet) {
    // Half the diagonal of the bounds is the radius of a ball around the model, which fits the
    // view at any yaw. The lower limit keeps the distance above zero for a model without size.
    const float radius = std::max(glm::length(bounds.Size()) / 2, 0.05f);
    // At radius / sin(15°) the ball just touches the edges of the view, and 1.05 adds a margin. A
    // radius of 1 gives a distance of about 4.06, with the near plane at 0.41 and the far one at
    // 12.2, so the ball lies between them.
    const float distance = radius / std::sin(glm::radians(FieldOfView / 2)) * 1.05f;
    const Quaternion turn = Quaternion(glm::radians(Vector3(Tilt, yaw, 0)));
    const Vector3 eye = bounds.Centre() - turn * Vector3(0, 0, distance);
    const Matrix4 view = glm::inverse(glm::translate(Matrix4(), eye) * glm::mat4_cast(turn));
    const Matrix4 projection = glm::perspectiveLH_NO(glm::radians(FieldOfView), 1.0f, distance / 10, distance * 3);
    // Squeezes the whole view into the cell.
    const Vector2 size = sheet.ToVector();
    // In clip space the sheet runs from -1 to 1. On a sheet 2400 wide, a cell at x = 0 with width
    // 300 gets scale 0.125 and middle -0.875, and so covers -1 to -0.75.
    const Vector2 scale = Vector2(cell.width, cell.height) / size;
    const Vector2 middle = (Vector2(cell.x, cell.y) + Vector2(cell.width, cell.height) / 2.0f) / size * 2.0f - 1.0f;
    // Scales first and then moves. Applied after the projection, the move is multiplied by w, so
    // it comes out right once the perspective division is done.
    const Matrix4 place = glm::translate(Matrix4(), Vector3(middle, 0)) * glm::scale(Matrix4(), Vector3(scale, 1));
    return place * projection * view;
}

void DrawModel(DrawList& list, const ModelData& model, const Matrix4& viewProjection, float yaw) {
    RenderPass pass{.viewProjection = viewProjection};
    // Lies on the same line of sight as the camera in CellView, but 50 units from the centre
    // whatever the size of the model.
    pass.lighting.eye = model.Bounds().Centre() - Quaternion(glm::radians(Vector3(Tilt, yaw, 0))) * Vector3(0, 0, 50);
    list.BeginPass(pass);
    for (size_t node = 0; node < model.nodes.size(); ++node) {
        // A negative index marks a node without a mesh, which has nothing to draw itself.
        if (model.nodes[node].mesh < 0) {
            continue;
        }
        const MeshRef& mesh = model.meshes.at(model.nodes[node].mesh);
        const Matrix4 toModel = model.NodeToModel(static_cast<int>(node));
        for (size_t part = 0; part < mesh->Parts().size(); ++part) {
            const ModelMaterial& source = model.materials.at(mesh->Parts()[part].material);
            // Only the name and colour of the file's material are carried over; the mesh is added
            // with an empty texture reference.
            Material material(source.name, Material::Shader::Lit);
            material.SetColor(Material::BaseColor, {source.color.r, source.color.g, source.color.b, source.color.a});
            static const TextureRef none;
            list.AddLitMesh(mesh, part, none, LitInstance::Of(toModel, material),
                            source.blended ? LitQueue::Overlay : LitQueue::Opaque, 0);
        }
    }
    list.FinishMeshes();
}

int DrawModels(const std::filesystem::path& contentFolder, const std::filesystem::path& file) {
    std::vector<Shown> models;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "baked" / "models")) {
        models.push_back({entry.path().stem().native(), ReadGltf(entry.path())});
    }
    // A directory is listed in no particular order, so sorting gives each model the same place on
    // every run.
    std::ranges::sort(models, {}, &Shown::key);
    // Rounds up: 9 models give (9 + 3) / 4 = 3 rows. No models give 0, which the next line raises
    // to 1 so that the sheet has a height.
    const int rows = (static_cast<int>(models.size()) + Columns - 1) / Columns;
    const PixelSize size{Columns * CellWidth * 2, std::max(rows, 1) * RowHeight};
    HeadlessWorld world(contentFolder, size);

    DrawList list;
    list.Reset(size);
    RenderPass background = RenderPass::InPixels(size);
    background.clearColor = Color::Parse("#fff8e6").value();
    list.BeginPass(background);
    for (size_t index = 0; index < models.size(); ++index) {
        const int column = static_cast<int>(index) % Columns;
        // Rows are counted from the bottom, as y grows upwards. With 9 models in 3 rows, the first
        // lands in row 2 and the last in row 0.
        const int row = rows - 1 - static_cast<int>(index) / Columns;
        for (size_t angle = 0; angle < Yaws.size(); ++angle) {
            const Rect cell{static_cast<float>((column * 2 + static_cast<int>(angle)) * CellWidth),
                            static_cast<float>(row * RowHeight + NameHeight), CellWidth, CellWidth};
            const ModelData& model = models[index].model;
            DrawModel(list, model, CellView(model.Bounds(), Yaws[angle], cell, size), Yaws[angle]);
        }
    }
    // The view passes each brought their own matrix, so the names need a new pass that measures in
    // pixels again.
    list.BeginPass(RenderPass::InPixels(size));
    for (size_t index = 0; index < models.size(); ++index) {
        const int column = static_cast<int>(index) % Columns;
        const int row = rows - 1 - static_cast<int>(index) / Columns;
        TextLayout label;
        label.SetFont(&Assets::DefaultFont());
        label.SetStyle({.size = 24});
        label.SetBox({static_cast<float>(column * 2 * CellWidth), static_cast<float>(row * RowHeight + 6),
                      CellWidth * 2, NameHeight});
        label.SetText(models[index].key);
        label.Draw(list, Matrix4(), {.color = Color::Parse("#5d3720").value()});
    }
    WritePng(Renderer(world.host, contentFolder).Capture(list), file);
    fmt::print("{} models\n", models.size());
    return EXIT_SUCCESS;
}

Subcommand::Run Prepare(CLI::App& options) {
    const auto file = std::make_shared<std::filesystem::path>();
    options.add_option("file", *file, "The PNG to write")->required();
    return [file](const std::filesystem::path& contentFolder) { return DrawModels(contentFolder, *file); };
}

const Subcommand models("models", "Draw every model from two sides", Prepare);

} // namespace
} // namespace Velmor
