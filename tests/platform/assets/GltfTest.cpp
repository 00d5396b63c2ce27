#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/Files.h"
#include "platform/assets/gltf/GltfFile.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Velmor {
namespace {

/// One triangle on the floor, as another program might export it: no normals, indices of two bytes, a node placed by a
/// matrix, a material with a base colour and one without.
std::string Exported(std::string_view indexCount = "3", std::string_view material = "0") {
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Stool", "mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 1,0,3,1]}],
        "meshes": [{"name": "Stool", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": )" +
           std::string(material) + R"(}]}],
        "materials": [{"name": "Wood", "pbrMetallicRoughness": {"baseColorFactor": [0.2158605, 0.2158605, 0.2158605, 1]}}],
        "buffers": [{"byteLength": 44,
                     "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAACAAEAAAA="}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,0,1]},
                      {"bufferView": 1, "componentType": 5123, "count": )" +
           std::string(indexCount) + R"(, "type": "SCALAR"}]})";
}

class GltfTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) const {
        const std::filesystem::path file = folder.Path() / "model.gltf";
        WriteWholeFile(file, text);
        return file;
    }

    TemporaryFolder folder;
};

TEST_F(GltfTest, AnExportedModelIsReadWithSmoothNormalsItsPlacementAndColours) {
    const ModelData model = ReadGltf(Write(Exported()));
    ASSERT_EQ(model.nodes.size(), 1);
    // Its right, glTF's -x, is ours +x.
    EXPECT_EQ(model.nodes[0].position, Vector3(-1, 0, 3));
    EXPECT_NEAR(model.nodes[0].scale.x, 2, 1e-5f);
    const Mesh& mesh = *model.meshes.at(0);
    ASSERT_EQ(mesh.Indices().size(), 3);
    // The triangle turns anticlockwise about +y, so its normal is worked out as up.
    for (const LitVertex& vertex : mesh.Vertices()) {
        EXPECT_NEAR(vertex.normal.y, 1, 1e-5f);
    }
    // A linear 0.2158605 is the screen's 0.5.
    EXPECT_NEAR(model.materials.at(0).color.r, 0.5f, 0.002f);
    EXPECT_EQ(model.Bounds().min, Vector3(-3, 0, 3));
    EXPECT_EQ(model.Bounds().max, Vector3(-1, 0, 5));
}

TEST_F(GltfTest, AModelThatReachesBeyondItsDataIsRefusedWhole) {
    // Four indices of two bytes do not fit in six; a material that is not there; indices that are no triangle; a
    // node that names a mesh beyond the list.
    std::string farMesh = Exported();
    farMesh.replace(farMesh.find(R"("mesh": 0)"), 9, R"("mesh": 7)");
    for (const std::string& text : {Exported("4"), Exported("3", "5"), Exported("2"), farMesh}) {
        EXPECT_THROW(ReadGltf(Write(text)), FormatException) << text;
    }
    EXPECT_THROW(ReadGltf(Write("{ not json")), FormatException);
    EXPECT_THROW(ReadGltf(folder.Path() / "missing.glb"), IOException);
}

TEST_F(GltfTest, WhatIsWrittenReadsBackTheSame) {
    ModelData model = ReadGltf(Write(Exported()));
    model.materials.push_back({.name = "Shade", .color = {0.2f, 0.1f, 0.3f, 0.5f}, .blended = true, .avatar = true});
    const std::filesystem::path file = folder.Path() / "again.glb";
    WriteGltf(model, file);
    const ModelData again = ReadGltf(file);
    ASSERT_EQ(again.materials.size(), 2);
    EXPECT_TRUE(again.materials[1].blended);
    EXPECT_TRUE(again.materials[1].avatar);
    EXPECT_FALSE(again.materials[0].avatar);
    EXPECT_NEAR(again.materials[1].color.b, 0.3f, 1e-4f);
    EXPECT_EQ(again.meshes.at(0)->Vertices().size(), 3);
    EXPECT_EQ(again.nodes.at(0).name, "Stool");
    EXPECT_LT(glm::distance(again.Bounds().min, Vector3(-3, 0, 3)), 1e-5f);
    EXPECT_LT(glm::distance(again.Bounds().max, Vector3(-1, 0, 5)), 1e-5f);
    EXPECT_EQ(again.meshes.at(0)->Indices(), model.meshes.at(0)->Indices());
}

} // namespace
} // namespace Velmor
