/*
 * Draws lists with GL. Each way of drawing first calls Upload, which brings textures, targets,
 * meshes and buffers to GL, and then DrawPasses, which takes the passes in order: meshes first,
 * then batches of quads. They share GL's state, so there is a resting state to return to between
 * passes: m_program in use, m_layout bound, the scissor, depth and stencil tests off and colours
 * writable. BeginPass and the clears rely on it. The GL context must be current throughout.
 */
#include "platform/render/gl/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/gl/GlVertices.h"

namespace Velmor {
namespace {

constexpr GLuint WindowFramebuffer = 0;

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Rounds the edges, not the width, so that neighbouring clips meet without a gap or an overlap: at
// width 101, a clip from 0.25 to 0.5 runs from pixel 25 up to 51, and one from 0.5 starts at 51.
// An inverted clip becomes empty, as GL refuses a negative size.
void SetScissor(const Rect& clip, PixelSize size) {
    const auto toPixels = [](float fraction, int length) {
        return static_cast<GLint>(std::lround(std::fmin(std::fmax(fraction, 0.0f), 1.0f) * static_cast<float>(length)));
    };
    const GLint left = toPixels(clip.x, size.width);
    const GLint bottom = toPixels(clip.y, size.height);
    glScissor(left, bottom, std::max(0, toPixels(clip.XMax(), size.width) - left),
              std::max(0, toPixels(clip.YMax(), size.height) - bottom));
}

bool ChangesMask(MaskMode mode) {
    return mode == MaskMode::Add || mode == MaskMode::Erase;
}

// Add writes 1 and Erase writes 0 where they draw, with no colour. ShowInside draws where the
// stencil is 1, and the remaining case where it is 0. Only the lowest bit is compared.
void SetStencil(MaskMode mode) {
    const GLboolean shows = !ChangesMask(mode);
    glColorMask(shows, shows, shows, shows);
    if (mode == MaskMode::Ignore) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(shows ? GL_EQUAL : GL_ALWAYS, mode == MaskMode::Add || mode == MaskMode::ShowInside, 1);
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : GL_REPLACE);
}

bool UsesMask(const DrawList::Batch& batch) {
    return batch.state.mask != MaskMode::Ignore;
}

/// Neither leaves a hole nor cuts the mask, so that picture.frag can draw it.
bool ShowsPicturesAsTheyAre(const DrawList::Batch& batch) {
    return batch.picturesOnly && batch.state.cutout.IsEmpty() && !ChangesMask(batch.state.mask);
}

void UseTextureUnits(const GlProgram& program) {
    // Uniforms go to the program in use. Sampler i reads unit i from then on, which is where
    // BindTextures puts slot i.
    program.Use();
    std::array<GLint, DrawList::TexturesPerBatch> units;
    std::iota(units.begin(), units.end(), 0);
    glUniform1iv(program.Uniform("u_textures"), units.size(), units.data());
}

} // namespace

GlDevice::GlDevice(const std::filesystem::path& shaderFolder)
    : m_program(shaderFolder / "batch.vert", shaderFolder / "batch.frag"),
      m_pictureProgram(shaderFolder / "batch.vert", shaderFolder / "picture.frag"),
      m_litProgram(shaderFolder / "lit.vert", shaderFolder / "lit.frag") {
    m_litProgram.Use();
    glUniform1i(m_litProgram.Uniform("u_texture"), 0);
    UseTextureUnits(m_pictureProgram);
    UseTextureUnits(m_program);

    // A vertex array records its index buffer when that is bound, but a vertex buffer only through
    // the attribute calls, so each vertex buffer is bound before its layout is described.
    glBindVertexArray(m_merged.layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_merged.vertices.Name());
    DescribeLitVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_merged.indices.Name());

    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Name());
    DescribeVertexLayout();

    glEnable(GL_BLEND);
    // Colours come with alpha already multiplied in, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::DrawToWindow(const DrawList& list) {
    Upload(list);
    DrawPasses(list, WindowFramebuffer);
}

Bitmap GlDevice::DrawToBitmap(const DrawList& list) {
    Upload(list);
    const TextureRef screen = Texture::RenderTarget(list.ScreenSize());
    m_textures.PrepareTarget(screen);
    DrawPasses(list, m_textures.FramebufferOf(*screen));

    Bitmap bitmap = Bitmap::Blank(screen->Size());
    // The last pass may have drawn into a texture and left its framebuffer bound. GL gives the
    // bottom row first.
    glBindFramebuffer(GL_FRAMEBUFFER, m_textures.FramebufferOf(*screen));
    glReadPixels(0, 0, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void GlDevice::DrawToTexturesOnly(const DrawList& list) {
    Upload(list);
    DrawPasses(list, std::nullopt);
}

void GlDevice::Upload(const DrawList& list) {
    m_textures.Prepare(list);
    for (const RenderPass& pass : list.Passes()) {
        if (pass.target) {
            m_textures.PrepareTarget(pass.target);
        }
    }
    PrepareMeshes(list);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.Name());
    Fill(GL_ARRAY_BUFFER, list.LitInstances());
    if (!list.MergedIndices().empty()) {
        // Index data goes to the buffer of the bound vertex array, so the merged one is bound
        // first and m_layout again afterwards.
        glBindVertexArray(m_merged.layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, m_merged.vertices.Name());
        Fill(GL_ARRAY_BUFFER, list.MergedVertices());
        Fill(GL_ELEMENT_ARRAY_BUFFER, list.MergedIndices());
    }
    m_program.Use();
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    Fill(GL_ARRAY_BUFFER, list.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void GlDevice::PrepareMeshes(const DrawList& list) {
    // The map is keyed by address, and a new mesh may get the address of one that has gone. The
    // stale copy must leave before the lookup below, or the old shape would be drawn.
    std::erase_if(m_meshes, [](const auto& entry) { return entry.second.original.expired(); });
    for (const DrawList::LitBatch& batch : list.LitBatches()) {
        // A mesh that is already known is not uploaded again, so later changes to its geometry
        // would not show.
        if (batch.IsMerged() || m_meshes.contains(batch.mesh.get())) {
            continue;
        }
        const Mesh& mesh = *batch.mesh;
        GlMesh& copy = m_meshes[&mesh];
        copy.original = batch.mesh;
        glBindVertexArray(copy.layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(LitVertex)),
                     mesh.Vertices().data(), GL_STATIC_DRAW);
        DescribeLitVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                     mesh.Indices().data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(m_layout.Name());
}

void GlDevice::DrawMeshes(std::span<const DrawList::LitBatch> batches, const RenderPass& pass) {
    m_litProgram.Use();
    glUniformMatrix4fv(m_litViewProjection, 1, GL_FALSE, &pass.viewProjection[0].x);
    const Lighting& light = pass.lighting;
    // The direction must not be zero, as it is divided by its length.
    const Vector3 towardsSun = glm::normalize(light.towardsSun);
    const Vector3 viewDirection = light.viewDirection.value_or(Vector3());
    glUniform3f(m_litTowardsSun, towardsSun.x, towardsSun.y, towardsSun.z);
    glUniform3f(m_litSun, light.sun.r, light.sun.g, light.sun.b);
    glUniform3f(m_litSky, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(m_litEye, light.eye.x, light.eye.y, light.eye.z);
    glUniform3f(m_litViewDirection, viewDirection.x, viewDirection.y, viewDirection.z);
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass: a blended batch is drawn again at exactly the depth that its first
    // round left.
    glDepthFunc(GL_LEQUAL);
    // An earlier call left depth writes off, and glClear obeys that mask.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Models are closed, so their inner faces never show, not even through what fades. A face that turns
    // anticlockwise about its outward normal looks clockwise to a camera in this left-handed world.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // DrawLitBatch binds to the active unit, and BindTextures may have left another one active.
    glActiveTexture(GL_TEXTURE0);
    // Makes the depth round happen once, at the first blended batch, for it and all that follow.
    bool depthOfBlended = false;
    for (const DrawList::LitBatch& batch : batches) {
        if (batch.queue == LitQueue::Blended && !depthOfBlended) {
            // What fades shows only its nearest faces, as a whole that grows faint: neither its inner faces nor the
            // outline round each of its shapes show through it. Their depth goes first, with no colour.
            depthOfBlended = true;
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            for (const DrawList::LitBatch& blended : std::span(&batch, batches.data() + batches.size())) {
                DrawLitBatch(blended, pass);
            }
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        // Only opaque batches write depth along with their colour. This also ends the writing that
        // the depth round turned on.
        glDepthMask(batch.queue == LitQueue::Opaque);
        glUniform1i(m_litUnlit, batch.queue == LitQueue::Overlay);
        DrawLitBatch(batch, pass);
    }
    // What follows is tested against the meshes' depth, but leaves it as it is.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    m_program.Use();
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
}

void GlDevice::DrawLitBatch(const DrawList::LitBatch& batch, const RenderPass& pass) const {
    glUniform1i(m_litHasTexture, batch.texture != nullptr);
    glBindTexture(GL_TEXTURE_2D, batch.texture && batch.texture != pass.target ? m_textures.NameOf(*batch.texture) : 0);
    glBindVertexArray(batch.IsMerged() ? m_merged.layout.Name() : m_meshes.at(batch.mesh.get()).layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.Name());
    // The draw call counts instances from 0, so the attributes are pointed at the batch's first
    // instance instead. They are stored in the bound vertex array and take the bound buffer, hence
    // the two bindings before.
    DescribeInstanceLayout(batch.firstInstance * sizeof(LitInstance));
    const size_t firstIndex = batch.IsMerged() ? batch.firstIndex : batch.mesh->Parts()[batch.part].firstIndex;
    const size_t indexCount = batch.IsMerged() ? batch.indexCount : batch.mesh->Parts()[batch.part].indexCount;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
}

void GlDevice::DrawPasses(const DrawList& list, std::optional<GLuint> screen) {
    if (screen) {
        BeginPass({.clearColor = Color::Black}, *screen, list.ScreenSize());
    }
    for (size_t index = 0; index < list.Passes().size(); ++index) {
        const RenderPass& pass = list.Passes()[index];
        if (!pass.target && !screen) {
            continue;
        }
        const PixelSize size = pass.target ? pass.target->Size() : list.ScreenSize();
        // The binary search needs the batches in order of their pass. A pass without batches still
        // gets its clear from BeginPass.
        const auto batches = std::ranges::equal_range(list.Batches(), index, {}, &DrawList::Batch::pass);
        BeginPass(pass, pass.target ? m_textures.FramebufferOf(*pass.target) : *screen, size);
        const auto meshes = std::ranges::equal_range(list.LitBatches(), index, {}, &DrawList::LitBatch::pass);
        if (!meshes.empty()) {
            DrawMeshes({meshes.begin(), meshes.end()}, pass);
        }
        if (std::ranges::any_of(batches, UsesMask)) {
            // The scissor limits glClear, so this comes before it is enabled.
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const DrawList::Batch& batch : batches) {
            DrawBatch(batch, pass, size);
        }
        // The next BeginPass sets a uniform of m_program and clears colours. The picture program
        // must therefore not stay in use, the scissor must be off, and SetStencil must make
        // colours writable again.
        m_program.Use();
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        SetStencil(MaskMode::Ignore);
    }
}

void GlDevice::BeginPass(const RenderPass& pass, GLuint framebuffer, PixelSize size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &pass.viewProjection[0].x);
    if (const std::optional<Color>& color = pass.clearColor) {
        // The screen is cleared opaque. In a texture the colour is premultiplied: (1, 0.5, 0) at
        // alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
        const float alpha = pass.target ? color->a : 1;
        glClearColor(color->r * alpha, color->g * alpha, color->b * alpha, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlDevice::DrawBatch(const DrawList::Batch& batch, const RenderPass& pass, PixelSize size) const {
    if (ShowsPicturesAsTheyAre(batch)) {
        m_pictureProgram.Use();
        // Each program keeps its own uniforms, so the matrix that BeginPass set does not reach
        // this one.
        glUniformMatrix4fv(m_pictureViewProjection, 1, GL_FALSE, &pass.viewProjection[0].x);
    } else {
        // The cutout comes in fractions of the target: 0.25 to 0.5 at a width of 800 becomes 200
        // to 400 pixels.
        const Vector2 holeMin = batch.state.cutout.Min() * size.ToVector();
        const Vector2 holeMax = batch.state.cutout.Max() * size.ToVector();
        m_program.Use();
        glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &pass.viewProjection[0].x);
        glUniform4f(m_cutout, holeMin.x, holeMin.y, holeMax.x, holeMax.y);
        // The mask is all or nothing at each pixel, so shapes that change it get a cutoff at half
        // alpha.
        glUniform1f(m_alphaCutoff, ChangesMask(batch.state.mask) ? 0.5f : 0.0f);
        SetFieldsPerUv(batch);
    }
    SetScissor(batch.state.clip, size);
    SetStencil(batch.state.mask);
    BindTextures(batch, pass);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::BindTextures(const DrawList::Batch& batch, const RenderPass& pass) const {
    for (size_t slot = 0; slot < batch.textures.size(); ++slot) {
        const TextureRef& texture = batch.textures[slot];
        glActiveTexture(GL_TEXTURE0 + slot);
        // GL cannot read a texture while drawing into it.
        glBindTexture(GL_TEXTURE_2D, texture && texture != pass.target ? m_textures.NameOf(*texture) : 0);
    }
}

void GlDevice::SetFieldsPerUv(const DrawList::Batch& batch) const {
    std::array<Vector2, DrawList::TexturesPerBatch> fieldPerUv;
    for (size_t slot = 0; slot < batch.textures.size(); ++slot) {
        const TextureRef& texture = batch.textures[slot];
        if (texture && texture->DistanceRange() > 0) {
            // How many distance ranges a step of 1 in uv crosses: 512 texels with a range of 8
            // give 64.
            fieldPerUv[slot] = texture->Size().ToVector() / texture->DistanceRange();
        }
    }
    glUniform2fv(m_fieldPerUv, fieldPerUv.size(), &fieldPerUv[0].x);
}

} // namespace Velmor
