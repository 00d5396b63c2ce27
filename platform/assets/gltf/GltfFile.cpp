/*
 * Converts between glTF files and ModelData. ReadGltf loads a file with tinygltf, and ReadModel
 * then takes materials, meshes and nodes from it in that order, checking the indices that join
 * them. WriteGltf goes the other way and gathers all vertex and index data in one buffer. Both
 * directions mirror x, turn the triangles' corners over, flip v and convert colours, so a change
 * to one of these steps on one side needs its match on the other.
 */
#include "platform/assets/gltf/GltfFile.h"

#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <span>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

// glTF keeps colours in linear light; the game mixes them as the screen shows them.
float ToLinear(float channel) {
    // The sRGB curve: a straight line near black and a power above it. 0.5 gives (0.555 /
    // 1.055)^2.4, about 0.214. Callers leave alpha as it is.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The inverse of ToLinear: about 0.214 gives 0.5 again. The limits are the same point on the
// curve, as 0.04045 / 12.92 is 0.0031308.
float FromLinear(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

// A glTF model faces +z with its right towards -x, in a right-handed space; ours faces +z with its right towards +x.
// The one is the other seen in a mirror across x, which also turns each triangle's corners the other way round.
Vector3 Mirrored(Vector3 vector) {
    // Doing it twice gives the vector back, so reading and writing share it.
    return {-vector.x, vector.y, vector.z};
}

// The mirror keeps a turn about x and reverses those about y and z. A quarter turn about y, with w
// and y at 0.707, gets y = -0.707, a quarter turn the other way.
Quaternion Mirrored(const Quaternion& turn) {
    return {turn.w, turn.x, -turn.y, -turn.z};
}

// Corners 0, 1, 2 become 0, 2, 1. As with Mirrored, a second pass restores them, so it serves both
// directions.
void TurnCornersOver(std::span<std::uint32_t> triangles) {
    for (size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        std::swap(triangles[corner + 1], triangles[corner + 2]);
    }
}

Vector4 ColorFromLinear(const std::vector<double>& linear) {
    // Anything but four numbers counts as opaque white.
    if (linear.size() != 4) {
        return {1, 1, 1, 1};
    }
    return {FromLinear(static_cast<float>(linear[0])), FromLinear(static_cast<float>(linear[1])),
            FromLinear(static_cast<float>(linear[2])), static_cast<float>(linear[3])};
}

/// Reads any accessor as floats, `width` of them to an element; normalised integers become 0 to 1.
std::vector<float> ReadFloats(const tinygltf::Model& model, int accessorIndex, int width) {
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    // glTF also allows sparse accessors and ones without a buffer view. Both are refused, because
    // the loop below copies straight from one view.
    if (tinygltf::GetNumComponentsInType(accessor.type) != width || accessor.sparse.isSparse ||
        accessor.bufferView < 0) {
        throw FormatException("A model's accessor has a form that the game does not read.");
    }
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means tightly packed: three floats then step by 12 bytes. Interleaved vertices
    // give a larger step.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(componentSize * width);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The view may claim more than the buffer holds, so the nearer end counts.
    const size_t end = std::min(buffer.size(), view.byteOffset + view.byteLength);
    // The last element needs only its own bytes, not a full stride: 10 elements of 12 bytes at
    // stride 32 end at 9 * 32 + 12 = 300. A count of 0 is tested first, since count - 1 would wrap
    // around.
    if (componentSize <= 0 ||
        (accessor.count > 0 &&
         start + stride * (accessor.count - 1) + static_cast<size_t>(componentSize * width) > end)) {
        throw FormatException("A model's accessor reaches beyond its buffer.");
    }
    std::vector<float> values(accessor.count * width);
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* at = buffer.data() + start + element * stride;
        for (int component = 0; component < width; ++component) {
            const unsigned char* item = at + component * componentSize;
            float value = 0;
            switch (accessor.componentType) {
                // Copied bytewise, because the data need not be aligned for a float.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, item, sizeof value); break;
                // Brings 0 to 255 into 0 to 1, so 51 gives 0.2. Shorts are divided by 65535 in the
                // same way.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *item / 255.0f; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t number = 0;
                    std::memcpy(&number, item, sizeof number);
                    value = number / 65535.0f;
                    break;
                }
                default:
                    throw FormatException("A model's accessor holds numbers of a kind that the game does not read.");
            }
            values[element * width + component] = value;
        }
    }
    return values;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessorIndex, size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // Without indices the corners are taken in order: six of them make the triangles 0, 1, 2 and
    // 3, 4, 5.
    if (accessorIndex < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Indices are single numbers packed without a stride, so count * size is their whole length.
    if (accessor.type != TINYGLTF_TYPE_SCALAR || size <= 0 ||
        start + accessor.count * size > std::min(buffer.size(), view.byteOffset + view.byteLength)) {
        throw FormatException("A model's indices reach beyond their buffer.");
    }
    for (size_t i = 0; i < accessor.count; ++i) {
        std::uint32_t index = 0;
        // A shorter index fills only the low bytes and the rest stay zero: the two bytes 2C 01
        // give 300.
        std::memcpy(&index, buffer.data() + start + i * size, size); // little-endian, as glTF is
        // Tested against the part's own corners, before AddPart shifts it. Later code uses these
        // indices without a check.
        if (index >= vertexCount) {
            throw FormatException("A model's index names a corner that it does not have.");
        }
        indices.push_back(index);
    }
    return indices;
}

/// Where a file has no normals, each corner takes the mean of its triangles'.
void AddSmoothNormals(std::span<LitVertex> vertices, std::span<const std::uint32_t> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        LitVertex& a = vertices[indices[i]];
        LitVertex& b = vertices[indices[i + 1]];
        LitVertex& c = vertices[indices[i + 2]];
        // Left at full length, which is twice the triangle's area, so larger triangles weigh more
        // in the mean. Positions are already mirrored and corners turned over; the two changes of
        // sign cancel, and the normal stays on the file's side of the surface.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }
    for (LitVertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A corner that no triangle uses, or only ones without area, has a sum of zero. It gets a
        // normal pointing up, which avoids a division by zero.
        vertex.normal = length > 0 ? vertex.normal / length : Vector3(0, 1, 0);
    }
}

/// The part's triangles, on the `count` corners from `first`; returns them as they index those corners.
std::vector<std::uint32_t> AddPart(const tinygltf::Model& model, const tinygltf::Mesh& mesh,
                                   const tinygltf::Primitive& primitive, size_t first, size_t count,
                                   std::vector<std::uint32_t>& indices, std::vector<Mesh::Part>& parts) {
    // These count from the part's own first corner, as AddSmoothNormals needs them.
    std::vector<std::uint32_t> own = ReadIndices(model, primitive.indices, count);
    if (own.size() % 3 != 0) {
        throw FormatException(fmt::format("The mesh \"{}\" has a triangle with fewer than three corners.", mesh.name));
    }
    TurnCornersOver(own);
    // Must come before the loop that appends, so that firstIndex is where this part begins. A part
    // without a material has -1 and takes material 0, which ReadModel makes sure exists.
    parts.push_back(
        {.firstIndex = indices.size(), .indexCount = own.size(), .material = std::max(primitive.material, 0)});
    for (const std::uint32_t index : own) {
        // Shifts the index to the whole mesh's corners: with first = 24, corner 2 becomes 26.
        indices.push_back(static_cast<std::uint32_t>(first) + index);
    }
    return own;
}

MeshRef ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
    std::vector<LitVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mesh::Part> parts;
    // Parts of one mesh often share their corners and differ only in material: those corners are read once.
    std::map<std::map<std::string, int>, std::pair<size_t, size_t>> read;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // -1 stands for a mode that was not given, which glTF takes as triangles. Points, lines,
        // strips and fans are passed over without an error.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            continue;
        }
        // Gives the accessor's index, or -1 where the part lacks the attribute.
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") < 0) {
            throw FormatException(fmt::format("The mesh \"{}\" has no positions.", mesh.name));
        }
        // Caught here so that the message can name the mesh; ReadIndices uses the view's index
        // without asking.
        if (primitive.indices >= 0 && model.accessors.at(primitive.indices).bufferView < 0) {
            throw FormatException(fmt::format("The mesh \"{}\" has indices without data.", mesh.name));
        }
        // Corners without normals are smoothed over their own part's triangles, so those stay apart.
        if (const auto shared = read.find(primitive.attributes); shared != read.end()) {
            // The key is the whole attribute map, so corners are shared only if every attribute
            // names the same accessor.
            const auto [first, count] = shared->second;
            AddPart(model, mesh, primitive, first, count, indices, parts);
            continue;
        }
        const std::vector<float> positions = ReadFloats(model, attribute("POSITION"), 3);
        const size_t count = positions.size() / 3;
        const size_t first = vertices.size();
        // Corners start with LitVertex's defaults, which stay wherever the file lacks an
        // attribute.
        vertices.resize(first + count);
        for (size_t i = 0; i < count; ++i) {
            vertices[first + i].position = Mirrored({positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]});
        }
        if (attribute("NORMAL") >= 0) {
            const std::vector<float> normals = ReadFloats(model, attribute("NORMAL"), 3);
            // Stops at the shorter list: with fewer normals than positions, the last corners keep
            // their defaults.
            for (size_t i = 0; i < count && i * 3 + 2 < normals.size(); ++i) {
                vertices[first + i].normal = Mirrored({normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]});
            }
        }
        if (attribute("TEXCOORD_0") >= 0) {
            const std::vector<float> uvs = ReadFloats(model, attribute("TEXCOORD_0"), 2);
            for (size_t i = 0; i < count && i * 2 + 1 < uvs.size(); ++i) {
                // glTF's v runs down the picture; ours runs up.
                vertices[first + i].uv = {uvs[i * 2], 1 - uvs[i * 2 + 1]};
            }
        }
        if (const int colors = attribute("COLOR_0"); colors >= 0) {
            // glTF allows colours of three or four numbers, so the accessor decides. With three,
            // alpha becomes 1.
            const int width = tinygltf::GetNumComponentsInType(model.accessors.at(colors).type);
            const std::vector<float> values = ReadFloats(model, colors, width);
            for (size_t i = 0; i < count && (i + 1) * width <= values.size(); ++i) {
                const float* value = &values[i * width];
                vertices[first + i].color = {FromLinear(value[0]), FromLinear(value[1]), FromLinear(value[2]),
                                             width == 4 ? value[3] : 1};
            }
        }
        const std::vector<std::uint32_t> own = AddPart(model, mesh, primitive, first, count, indices, parts);
        if (attribute("NORMAL") < 0) {
            // The new corners are the last ones in the list, so the span from first holds just
            // them and fits the part's own indices. AddPart has to run before this, since it turns
            // those indices over.
            AddSmoothNormals(std::span(vertices).subspan(first), own);
        } else {
            read.emplace(primitive.attributes, std::pair(first, count));
        }
    }
    return std::make_shared<Mesh>(mesh.name, std::move(vertices), std::move(indices), std::move(parts));
}

void ReadNode(const tinygltf::Model& model, int index, int parent, ModelData& data, int depth) {
    // Without a limit, a node that is its own descendant would recurse for ever. Roots have depth
    // 0, so 65 levels pass.
    if (depth > 64) {
        throw FormatException("A model's nodes are nested too deeply, or in a circle.");
    }
    const tinygltf::Node& node = model.nodes.at(index);
    ModelNode& made = data.nodes.emplace_back();
    made.name = node.name;
    made.parent = parent;
    made.mesh = node.mesh;
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        for (int i = 0; i < 16; ++i) {
            // Both sides store columns one after another: number 12 goes to matrix[3][0], the x of
            // the position.
            matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        }
        made.position = matrix[3];
        // Each column's length is the scale along that axis, and dividing by it leaves the pure
        // rotation. A first column of (0, 2, 0) gives a scale of 2 and the direction (0, 1, 0).
        made.scale = {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                      glm::length(Vector3(matrix[2]))};
        made.rotation = glm::quat_cast(glm::mat3(Vector3(matrix[0]) / made.scale.x, Vector3(matrix[1]) / made.scale.y,
                                                 Vector3(matrix[2]) / made.scale.z));
    } else {
        if (node.translation.size() == 3) {
            made.position = {node.translation[0], node.translation[1], node.translation[2]};
        }
        if (node.rotation.size() == 4) {
            // glTF stores x, y, z, w, but the constructor takes w first.
            made.rotation = Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                       static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        }
        if (node.scale.size() == 3) {
            made.scale = {node.scale[0], node.scale[1], node.scale[2]};
        }
    }
    // Done after both branches, so that a matrix and separate values are treated alike. Scale is
    // the same in the mirror.
    made.position = Mirrored(made.position);
    made.rotation = Mirrored(made.rotation);
    // An index rather than a reference, because the recursion adds to data.nodes and may move what
    // made refers to. A parent is added before its children, so its index is the lower one.
    const int self = static_cast<int>(data.nodes.size()) - 1;
    for (const int child : node.children) {
        ReadNode(model, child, self, data, depth + 1);
    }
}

// Appends the items to the model's first buffer, with a view and an accessor of their own, and
// returns the accessor's index.
template <class T>
int AddAccessor(tinygltf::Model& model, std::span<const T> items, int componentType, int type, int target,
                bool withBounds = false) {
    tinygltf::Buffer& buffer = model.buffers.front();
    // glTF wants data to start at a multiple of its component size, here 4 bytes: a buffer of 10
    // bytes is filled up to 12. This must precede taking byteOffset.
    while (buffer.data.size() % 4 != 0) {
        buffer.data.push_back(0);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.data.size();
    view.byteLength = items.size_bytes();
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    buffer.data.insert(buffer.data.end(), bytes, bytes + items.size_bytes());
    model.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = items.size();
    // glTF demands bounds for positions, and only that call asks for them.
    if constexpr (std::is_same_v<T, Vector3>) {
        if (withBounds) {
            Extent box;
            for (const Vector3& item : items) {
                box = box.Including(item);
            }
            accessor.minValues = {box.min.x, box.min.y, box.min.z};
            accessor.maxValues = {box.max.x, box.max.y, box.max.z};
        }
    }
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

void WriteMesh(tinygltf::Model& model, const Mesh& mesh) {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector4> colors;
    for (const LitVertex& vertex : mesh.Vertices()) {
        positions.push_back(Mirrored(vertex.position));
        normals.push_back(Mirrored(vertex.normal));
        // The same flip of v as in ReadMesh, which undoes itself.
        uvs.push_back({vertex.uv.x, 1 - vertex.uv.y});
        colors.push_back(
            {ToLinear(vertex.color.r), ToLinear(vertex.color.g), ToLinear(vertex.color.b), vertex.color.a});
    }
    // All parts name these same four accessors, which lets ReadMesh read the corners once when the
    // file is loaded again.
    std::map<std::string, int> attributes{
        {"POSITION", AddAccessor<Vector3>(model, positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                          TINYGLTF_TARGET_ARRAY_BUFFER, true)},
        {"NORMAL", AddAccessor<Vector3>(model, normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                        TINYGLTF_TARGET_ARRAY_BUFFER)},
        {"TEXCOORD_0", AddAccessor<Vector2>(model, uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2,
                                            TINYGLTF_TARGET_ARRAY_BUFFER)},
        {"COLOR_0", AddAccessor<Vector4>(model, colors, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                         TINYGLTF_TARGET_ARRAY_BUFFER)}};
    tinygltf::Mesh& written = model.meshes.emplace_back();
    written.name = mesh.Name();
    for (const Mesh::Part& part : mesh.Parts()) {
        tinygltf::Primitive& primitive = written.primitives.emplace_back();
        primitive.attributes = attributes;
        primitive.material = part.material;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // Copied before turning over, so the mesh itself stays unchanged. The indices already
        // count from the whole mesh's first corner, as the shared accessors need.
        const auto indices = std::span(mesh.Indices()).subspan(part.firstIndex, part.indexCount);
        std::vector<std::uint32_t> triangles(indices.begin(), indices.end());
        TurnCornersOver(triangles);
        primitive.indices = AddAccessor<std::uint32_t>(model, std::span<const std::uint32_t>(triangles),
                                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                                       TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }
}

ModelData ReadModel(const tinygltf::Model& model);

} // namespace

ModelData ReadGltf(const fs::path& file) {
    tinygltf::TinyGLTF loader;
    // Accepts each picture without decoding it, since ModelData takes nothing from pictures.
    // Returning false would fail the load.
    loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    // Only this exact extension is read as binary; any other file is read as JSON text.
    const bool binary = file.extension() == ".glb";
    // Asked first, so that a missing file gives IOException and not the FormatException of a
    // failed load.
    if (!fs::exists(file)) {
        throw IOException(fmt::format("There is no model {}.", file.native()));
    }
    const bool read = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.native())
                             : loader.LoadASCIIFromFile(&model, &error, &warning, file.native());
    if (!read) {
        throw FormatException(fmt::format("{} is not a model that the game reads: {}", file.native(), error));
    }
    // A bad index makes at() throw std::out_of_range, which becomes a FormatException naming the
    // file.
    try {
        return ReadModel(model);
    } catch (const std::out_of_range&) {
        throw FormatException(fmt::format("{} names a part of itself that it does not have.", file.native()));
    }
}

namespace {

/// Every index in it is read with at(), so that one that reaches too far throws.
ModelData ReadModel(const tinygltf::Model& model) {
    ModelData data;
    for (const tinygltf::Material& material : model.materials) {
        // The avatar flag travels in the material's extras as the string "Avatar" under "shader",
        // where WriteGltf puts it. The value's presence and type are tested before it is read.
        data.materials.push_back({.name = material.name,
                                  .color = ColorFromLinear(material.pbrMetallicRoughness.baseColorFactor),
                                  .blended = material.alphaMode == "BLEND",
                                  .avatar = material.extras.Has("shader") && material.extras.Get("shader").IsString() &&
                                            material.extras.Get("shader").Get<std::string>() == "Avatar"});
    }
    // Gives index 0 a meaning for parts without a material.
    if (data.materials.empty()) {
        data.materials.push_back({.name = "Default"});
    }
    for (const tinygltf::Mesh& mesh : model.meshes) {
        data.meshes.push_back(ReadMesh(model, mesh));
        for (const Mesh::Part& part : data.meshes.back()->Parts()) {
            // Only the upper end needs a test, as AddPart has raised negative ones to 0.
            if (part.material >= static_cast<int>(data.materials.size())) {
                throw FormatException(fmt::format("The mesh \"{}\" names a material that is not there.", mesh.name));
            }
        }
    }
    // Only nodes that a scene leads to are read, with -1 as the parent of each root.
    for (const tinygltf::Scene& scene : model.scenes) {
        for (const int root : scene.nodes) {
            ReadNode(model, root, -1, data, 0);
        }
    }
    for (const ModelNode& node : data.nodes) {
        // A node without a mesh has -1 and passes. The cast keeps the comparison signed; unsigned,
        // -1 would be the largest number.
        if (node.mesh >= static_cast<int>(data.meshes.size())) {
            throw FormatException(fmt::format("The node \"{}\" names a mesh that is not there.", node.name));
        }
    }
    return data;
}

} // namespace

void WriteGltf(const ModelData& data, const fs::path& file) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "kettlewick-bake";
    // AddAccessor writes to this buffer, so it must exist before the first mesh.
    model.buffers.emplace_back();
    for (const ModelMaterial& material : data.materials) {
        tinygltf::Material& written = model.materials.emplace_back();
        written.name = material.name;
        written.pbrMetallicRoughness.baseColorFactor = {ToLinear(material.color.r), ToLinear(material.color.g),
                                                        ToLinear(material.color.b), material.color.a};
        // glTF takes a missing metallic factor as 1, so 0 is written to keep other programs from
        // showing metal.
        written.pbrMetallicRoughness.metallicFactor = 0;
        written.pbrMetallicRoughness.roughnessFactor = 1;
        written.alphaMode = material.blended ? "BLEND" : "OPAQUE";
        if (material.avatar) {
            written.extras =
                tinygltf::Value(tinygltf::Value::Object{{"shader", tinygltf::Value(std::string("Avatar"))}});
        }
    }
    for (const MeshRef& mesh : data.meshes) {
        WriteMesh(model, *mesh);
    }
    tinygltf::Scene& scene = model.scenes.emplace_back();
    // Nodes are written in the order of data.nodes, so mesh and parent indices hold in the file
    // unchanged.
    for (size_t index = 0; index < data.nodes.size(); ++index) {
        const ModelNode& node = data.nodes[index];
        tinygltf::Node& written = model.nodes.emplace_back();
        written.name = node.name;
        written.mesh = node.mesh;
        const Vector3 position = Mirrored(node.position);
        const Quaternion rotation = Mirrored(node.rotation);
        written.translation = {position.x, position.y, position.z};
        written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        written.scale = {node.scale.x, node.scale.y, node.scale.z};
        if (node.parent < 0) {
            scene.nodes.push_back(static_cast<int>(index));
        } else {
            // A parent has to stand before its children in data.nodes, as ReadNode leaves them;
            // at() throws for one not yet written.
            model.nodes.at(node.parent).children.push_back(static_cast<int>(index));
        }
    }
    model.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags ask for embedded pictures and buffers, indented JSON and the binary form. The form
    // does not follow the extension, and ReadGltf takes it as binary only under ".glb".
    if (!writer.WriteGltfSceneToFile(&model, file.native(), true, true, true, true)) {
        throw IOException(fmt::format("Could not write the model {}.", file.native()));
    }
}

} // namespace Velmor
