/*
 * Turns model data into lit draws. MakeModel or OnWake leads to SetMesh, which fills one material
 * slot and one overlay flag for each mesh part; Draw then walks the parts by the same index, so
 * the two lists must keep equal length and order. A renderer joins MeshPainter's roster once it
 * both has a mesh and is enabled, whichever comes last, and leaves it when disabled. Layer names
 * become bits that a camera's mask is tested against.
 */
#include "platform/world/MeshRenderer.h"

#include <fmt/format.h>

#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Models.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"
#include "platform/world/MeshPainter.h"

namespace Velmor {
namespace {

const TextureRef NoTexture;

} // namespace

std::uint32_t RenderLayerBit(std::string_view name) {
    // Bits go by the order of first mention within a run. Default takes place 0 and so bit 1,
    // which is what m_layerBit starts with; the third name takes place 2 and bit 4.
    static const PerRun<std::vector<std::string>> names;
    if (names->empty()) {
        names->emplace_back("Default");
    }
    auto found = std::ranges::find(*names, name);
    if (found == names->end()) {
        if (names->size() == 32) {
            throw ArgumentOutOfRangeException(fmt::format("There is no room for the layer \"{}\".", name));
        }
        found = names->emplace(names->end(), name);
    }
    return std::uint32_t{1} << (found - names->begin());
}

Handle<SceneObject> MakeModel(std::string_view key, Ptr<Transform> parent) {
    const std::shared_ptr<const ModelData> model = LoadModel(key);
    const Handle<SceneObject> root = SceneObject::Create(std::string(key), parent);
    std::vector<Ptr<Transform>> made;
    for (const ModelNode& node : model->nodes) {
        // Parents must come before their children in the node list, as made holds only the nodes
        // done so far and at() throws for a later one. A negative parent hangs the node from the
        // root.
        const Ptr<Transform> above = node.parent < 0 ? root->GetTransform().Get() : made.at(node.parent);
        const Handle<SceneObject> object = SceneObject::Create(node.name, above);
        Transform& transform = *object->GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        if (node.mesh >= 0) {
            object->Add<MeshRenderer>()->SetMesh(model->meshes.at(node.mesh), model->materials);
        }
        made.push_back(object->GetTransform().Get());
    }
    return root;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Component>()
        .Field("model", &MeshRenderer::m_model)
        .Field("mesh", &MeshRenderer::m_node)
        .OptionalField("materials", &MeshRenderer::m_authoredMaterials)
        .OptionalField("mainTexture", &MeshRenderer::m_mainTexture)
        .Property(
            "layer", [](const MeshRenderer& self) { return self.m_layer; },
            [](MeshRenderer& self, const std::string& name) { self.SetLayer(name); });
}

void MeshRenderer::SetMesh(std::string_view model, std::string_view node) {
    const std::shared_ptr<const ModelData> data = LoadModel(model);
    const int found = data->FindNode(node);
    // Both checks come before the members change, so a failed lookup leaves the old mesh and names
    // in place.
    if (found < 0 || data->nodes[found].mesh < 0) {
        throw KeyNotFoundException(fmt::format("The model \"{}\" has no mesh \"{}\".", model, node));
    }
    m_model = model;
    m_node = node;
    SetMesh(data->meshes.at(data->nodes[found].mesh), data->materials);
}

void MeshRenderer::SetMesh(MeshRef mesh, const std::vector<ModelMaterial>& materials) {
    m_mesh = std::move(mesh);
    m_materials.clear();
    m_overlays.clear();
    for (const Mesh::Part& part : m_mesh->Parts()) {
        const ModelMaterial& source = materials.at(part.material);
        const size_t index = m_materials.size();
        MaterialSlot& slot = m_materials.emplace_back();
        // Authored materials go to parts by position: with two authored and three parts, the third
        // gets one made from the model. Extra ones are ignored.
        if (index < m_authoredMaterials.size()) {
            // This changes the authored material itself, so whatever else shares it sees Lit as
            // well.
            if (m_authoredMaterials[index]->GetShader() == Material::Shader::Sprite) {
                m_authoredMaterials[index]->SetShader(Material::Shader::Lit);
            }
            slot.Share(m_authoredMaterials[index]);
        } else {
            auto material =
                MakeRef<Material>(source.name, source.avatar ? Material::Shader::Avatar : Material::Shader::Lit);
            const Vector4& color = source.color;
            material->SetColor(Material::BaseColor, {color.r, color.g, color.b, color.a});
            slot.Share(std::move(material));
        }
        m_overlays.push_back(source.blended);
    }
    // Comes after the slots are filled, since it writes to the first one. Own takes a copy there,
    // so a shared authored material keeps its texture.
    if (m_mainTexture) {
        SetMainTexture(m_mainTexture.Get(), 0);
    }
    // OnEnable passes over a renderer without a mesh, so one that gets its mesh while enabled must
    // enrol here. Add ignores one that is already on the roster.
    if (IsActiveAndEnabled()) {
        MeshPainter::Current().Renderers().Add(*this);
    }
}

void MeshRenderer::SetSharedMaterial(size_t index, Ref<Material> material) {
    m_materials.at(index).Share(std::move(material));
}

void MeshRenderer::SetMainTexture(const Sprite* texture, std::optional<size_t> part) {
    for (size_t index = 0; index < m_materials.size(); ++index) {
        if (!part || *part == index) {
            m_materials[index].Own().SetTexture("_MainTex", texture);
        }
    }
}

void MeshRenderer::SetLayer(std::string_view name) {
    // RenderLayerBit may throw, so it goes first and a refused name leaves both fields unchanged.
    m_layerBit = RenderLayerBit(name);
    m_layer = name;
}

const Extent& MeshRenderer::LocalExtent() const {
    static const Extent none;
    return m_mesh ? m_mesh->Bounds() : none;
}

Box MeshRenderer::WorldBounds() const {
    return LocalExtent().Transformed(GetTransform()->LocalToWorld()).ToBox();
}

void MeshRenderer::Draw(DrawList& list, Vector3 eye, Vector3 forward) const {
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    const float depth = glm::dot(Vector3(toWorld * Vector4(m_mesh->Bounds().Centre(), 1)) - eye, forward);
    for (size_t part = 0; part < m_materials.size(); ++part) {
        const Material& material = m_materials[part].Get();
        const LitInstance instance = LitInstance::Of(toWorld, material);
        if (instance.color[3] == 0) {
            continue;
        }
        const Sprite* texture = material.MainTexture();
        // The overlay flag wins over alpha. Otherwise an alpha of 254 is Blended and 255 is
        // Opaque; 0 has been skipped above.
        const LitQueue queue = m_overlays[part]          ? LitQueue::Overlay
                               : instance.color[3] < 255 ? LitQueue::Blended
                                                         : LitQueue::Opaque;
        list.AddLitMesh(m_mesh, part, texture ? texture->texture : NoTexture, instance, queue, depth, m_merged);
    }
}

void MeshRenderer::OnWake() {
    if (!m_model.empty()) {
        SetMesh(m_model, m_node);
    }
}

void MeshRenderer::OnEnable() {
    if (m_mesh) {
        MeshPainter::Current().Renderers().Add(*this);
    }
}

void MeshRenderer::OnDisable() {
    MeshPainter::Current().Renderers().Remove(*this);
}

} // namespace Velmor
