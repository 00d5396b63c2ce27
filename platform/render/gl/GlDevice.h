#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"

namespace Velmor {

/// Executes draw lists on the current OpenGL ES 3 context, with one shader for everything, and a cheaper one for
/// batches of nothing but pictures.
class GlDevice {
public:
    explicit GlDevice(const std::filesystem::path& shaderFolder);

    void DrawToWindow(const DrawList& list);
    Bitmap DrawToBitmap(const DrawList& list);
    /// Leaves out the passes that draw on the screen.
    void DrawToTexturesOnly(const DrawList& list);

private:
    void Upload(const DrawList& list);
    void DrawPasses(const DrawList& list, std::optional<GLuint> screen);
    void BeginPass(const RenderPass& pass, GLuint framebuffer, PixelSize size) const;
    void DrawBatch(const DrawList::Batch& batch, const RenderPass& pass, PixelSize size) const;
    void BindTextures(const DrawList::Batch& batch, const RenderPass& pass) const;
    void SetFieldsPerUv(const DrawList::Batch& batch) const;
    void PrepareMeshes(const DrawList& list);
    void DrawMeshes(std::span<const DrawList::LitBatch> batches, const RenderPass& pass);
    void DrawLitBatch(const DrawList::LitBatch& batch, const RenderPass& pass) const;

    /// The graphics card's copy of a mesh, with the vertex array that draws it.
    struct GlMesh {
        std::weak_ptr<const Mesh> original;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    GlProgram m_program;
    GLint m_viewProjection = m_program.Uniform("u_viewProjection");
    GLint m_fieldPerUv = m_program.Uniform("u_fieldPerUv");
    GLint m_cutout = m_program.Uniform("u_cutout");
    GLint m_alphaCutoff = m_program.Uniform("u_alphaCutoff");
    GlProgram m_pictureProgram;
    GLint m_pictureViewProjection = m_pictureProgram.Uniform("u_viewProjection");
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    GlTextures m_textures;

    GlProgram m_litProgram;
    GLint m_litViewProjection = m_litProgram.Uniform("u_viewProjection");
    GLint m_litHasTexture = m_litProgram.Uniform("u_hasTexture");
    GLint m_litUnlit = m_litProgram.Uniform("u_unlit");
    GLint m_litTowardsSun = m_litProgram.Uniform("u_towardsSun");
    GLint m_litSun = m_litProgram.Uniform("u_sun");
    GLint m_litSky = m_litProgram.Uniform("u_sky");
    GLint m_litEye = m_litProgram.Uniform("u_eye");
    GLint m_litViewDirection = m_litProgram.Uniform("u_viewDirection");
    GlBuffer m_instances;
    std::unordered_map<const Mesh*, GlMesh> m_meshes;
    /// The frame's merged triangles.
    GlMesh m_merged;
};

} // namespace Velmor
