#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/world/MaterialSlot.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// The bit of a layer that renderers are drawn in, by its name. There are at most 32 names in a run.
std::uint32_t RenderLayerBit(std::string_view name);

/// An object named after the model, with an object below it for each of the model's nodes, in the same tree and
/// placement, named as they are, and a MeshRenderer on each node that has a mesh.
Handle<SceneObject> MakeModel(std::string_view key, Ptr<Transform> parent = nullptr);

/// Shows a mesh in the world, lit, while it is enabled. Renderers that show the same mesh share its draw calls, however
/// their materials differ. Each part of the mesh has a material of its own, made from the model's colour with the Lit
/// shader, unless the template gives it one; a material from a template is drawn with the Lit shader unless it names
/// another.
class MeshRenderer : public Component, public Enrolled {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// The mesh of that node in the model, with the model's materials.
    void SetMesh(std::string_view model, std::string_view node);
    void SetMesh(MeshRef mesh, const std::vector<ModelMaterial>& materials);
    const MeshRef& GetMesh() const { return m_mesh; }

    /// One for each part of the mesh.
    size_t MaterialCount() const { return m_materials.size(); }
    const Material& SharedMaterial(size_t index = 0) const { return m_materials.at(index).Get(); }
    void SetSharedMaterial(size_t index, Ref<Material> material);
    /// This renderer's own copy, made at the first call, so that what is set shows here alone.
    Material& GetMaterial(size_t index = 0) { return m_materials.at(index).Own(); }
    /// Sets the picture of a part, or of every part.
    void SetMainTexture(const Sprite* texture, std::optional<size_t> part = std::nullopt);

    /// Drawn merged with the other merged meshes of its pass rather than as a copy of its own: for small meshes that
    /// move apart and are seldom many of a kind, such as the parts of characters. See DrawList::AddLitMesh.
    bool IsMerged() const { return m_merged; }
    void SetMerged(bool merged) { m_merged = merged; }

    std::uint32_t LayerBit() const { return m_layerBit; }
    void SetLayer(std::string_view name);
    /// In the world; empty without a mesh.
    Box WorldBounds() const;
    /// The mesh's box in its object's space.
    const Extent& LocalExtent() const;

    /// What it adds to a pass: a copy of each part that shows.
    void Draw(DrawList& list, Vector3 eye, Vector3 forward) const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_model;
    std::string m_node;
    std::vector<Ref<Material>> m_authoredMaterials;
    /// That of the first part.
    Ptr<const Sprite> m_mainTexture;
    std::string m_layer = "Default";
    std::uint32_t m_layerBit = 1;
    bool m_merged = false;

    MeshRef m_mesh;
    std::vector<MaterialSlot> m_materials;
    /// For each part: drawn over what is opaque, like a blob shadow.
    std::vector<bool> m_overlays;
};

} // namespace Velmor
