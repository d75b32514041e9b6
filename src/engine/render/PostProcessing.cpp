/*
 * Runs a camera's post-processes over its finished picture and serves the passes they ask for
 * meanwhile. BeginFrame() makes the object current and stores the framebuffer, the sample flag and
 * the statistics that later calls rely on. AfterCamera() copies the view into a pooled target and
 * hands it from effect to effect, and EndFrame() steps down and settles the pool. Effects come
 * back in through Blit() and RenderWithShader(), which share Program() for linking and Apply() for
 * material values.
 */
#include "engine/render/PostProcessing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Decodes one sRGB channel to linear light: 0.5 becomes about 0.214, and values up to 0.04045 take
// the straight part of the curve.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

PostProcessing::PostProcessing(GpuCache& cache, GlState& gl, unsigned emptyVao)
    : cache_(cache), gl_(gl), emptyVao_(emptyVao) {}

PostProcessing::~PostProcessing() {
    if (Current() == this) SetCurrent(nullptr);
    // The programs belong to the GL context, so it must still be current here.
    for (auto& [shader, compiled] : compiled_) {
        if (compiled.program.id) glDeleteProgram(compiled.program.id);
    }
}

void PostProcessing::BeginFrame(unsigned frame, bool multisampled, RenderStats& stats) {
    frame_ = frame;
    multisampled_ = multisampled;
    stats_ = &stats;
    SetCurrent(this);
}

void PostProcessing::EndFrame() {
    SetCurrent(nullptr);
    pool_.EndFrame();
    stats_->renderTargets = pool_.Count();
}

void PostProcessing::AfterCamera(const Camera& camera, PixelRect view) {
    // A list of its own, so that an effect enabling or disabling others while it runs does not
    // shift the vector being walked, and so that the last effect is known.
    std::vector<PostProcess*> effects;
    for (PostProcess* effect : PostProcess::AllActive()) {
        if (&effect->Object() == &camera.Object()) effects.push_back(effect);
    }
    if (effects.empty() || view.w <= 0 || view.h <= 0) return;
    view_ = view;
    const glm::ivec2 size(view.w, view.h);
    RenderTexture* image = &pool_.Take(size, 0, TextureFormat::Srgb);
    CopyView(view, *image);
    // With two effects the copy goes through the first into a pooled target, then through the
    // second into the view itself (a null `out`). Each input returns to the pool once read, so a
    // chain of any length holds at most two of these images at a time.
    for (size_t i = 0; i < effects.size(); ++i) {
        RenderTexture* out = i + 1 < effects.size() ? &pool_.Take(size, 0, TextureFormat::Srgb) : nullptr;
        try {
            effects[i]->OnRenderImage(*image, out);
        } catch (const std::exception& e) {
            Log::Error("exception in a post-process of camera \"{}\": {}", camera.Object().Name(), e.what());
        }
        pool_.Give(*image);
        image = out;
    }
    // The passes of an effect leave the viewport and scissor on whatever they drew into last, so
    // the camera's view is set again.
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glViewport(view.x, view.y, view.w, view.h);
    gl_.SetScissor(view);
}

void PostProcessing::CopyView(PixelRect view, RenderTexture& into) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    // glBlitFramebuffer obeys the scissor test, so a rectangle left from the camera's drawing
    // could cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    RenderTexture* resolved = nullptr;
    // Samples resolve only between rectangles of the same place, so a view off the origin resolves into
    // a target that reaches it first.
    if (multisampled_ && (view.x != 0 || view.y != 0)) {
        // A view of 800 by 600 at (100, 50) needs a target of 900 by 650 to resolve in place; the
        // second blit then moves it to the origin.
        resolved = &pool_.Take({view.x + view.w, view.y + view.h}, 0, TextureFormat::Srgb);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->Framebuffer());
        glBlitFramebuffer(view.x, view.y, view.x + view.w, view.y + view.h, view.x, view.y, view.x + view.w,
                          view.y + view.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved->Framebuffer());
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.Framebuffer());
    glBlitFramebuffer(view.x, view.y, view.x + view.w, view.y + view.h, 0, 0, view.w, view.h,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (resolved) pool_.Give(*resolved);
    glEnable(GL_SCISSOR_TEST);
    gl_.Reset();
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
}

PostProcessing::Compiled* PostProcessing::Program(const Shader& shader) {
    // Keyed by address, with the sources compared as well, so a shader edited in place is linked
    // again. The pointer handed out survives later insertions, as unordered_map does not move its
    // elements.
    Compiled& c = compiled_[&shader];
    if (c.program.id && c.vertex == shader.vertex && c.fragment == shader.fragment) return &c;
    if (c.program.id) glDeleteProgram(c.program.id);
    c.vertex = shader.vertex;
    c.fragment = shader.fragment;
    // Locations hold only for the program they were asked of.
    c.locations.clear();
    c.program = LinkProgram(shader.name.c_str(), shader.vertex.empty() ? kFullscreenVertex : shader.vertex,
                            shader.fragment);
    gl_.Reset();
    return c.program.id ? &c : nullptr;
}

int PostProcessing::Location(Compiled& compiled, const std::string& name) {
    // A name the program lacks is remembered as -1, which GL ignores in uniform calls, so a
    // material may carry values its shader does not use.
    auto [at, added] = compiled.locations.try_emplace(name, -1);
    if (added) at->second = glGetUniformLocation(compiled.program.id, name.c_str());
    return at->second;
}

void PostProcessing::Apply(Compiled& c, const MaterialProperties& properties) {
    for (const auto& [name, m] : properties.Matrices())
        glUniformMatrix4fv(Location(c, name), 1, GL_FALSE, &m[0][0]);
    for (const auto& [name, v] : properties.Vectors()) glUniform4fv(Location(c, name), 1, &v[0]);
    for (const auto& [name, f] : properties.Floats()) glUniform1f(Location(c, name), f);
    // Unit 0 is the pass's source; a material's targets take the units after it.
    int unit = 1;
    for (const auto& [name, texture] : properties.Textures()) {
        const int at = Location(c, name);
        // Skipped before a unit is taken, so the targets in use fill units 1, 2 and on without
        // gaps.
        if (at < 0 || !texture) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture->Texture());
        glUniform1i(at, unit++);
    }
    // Blit() binds its source after this call and relies on unit 0 being active again.
    glActiveTexture(GL_TEXTURE0);
}

void PostProcessing::Target(RenderTexture* target, PixelRect& pixels) {
    // Without a target the pass goes to view_, which AfterCamera() sets before it runs the
    // effects.
    pixels = target ? PixelRect{0, 0, target->Size().x, target->Size().y} : view_;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : frame_);
    glViewport(pixels.x, pixels.y, pixels.w, pixels.h);
    gl_.SetScissor(pixels);
}

void PostProcessing::RenderWithShader(const Camera& camera, const Shader& replacement, std::string_view tag) {
    PixelRect pixels;
    Target(camera.targetTexture, pixels);
    const bool srgb = !camera.targetTexture || camera.targetTexture->Format() == TextureFormat::Srgb;
    // The clear colour is what the target should hold: a data target stores it as it is.
    const Color c = camera.clear == Camera::Clear::Sky ? Lighting::Current().skyHorizon : camera.background;
    // An sRGB target encodes what is written to it, so the colour is decoded first and 0.5 ends up
    // stored as 0.5.
    auto stored = [&](float v) { return srgb ? ToLinear(v) : v; };
    glClearColor(stored(c.r), stored(c.g), stored(c.b), camera.clear == Camera::Clear::Sky ? 1.0f : c.a);
    // glClear leaves depth alone while depth writes are off, so they are switched on before
    // clearing.
    gl_.SetDepth(true, true);
    if (camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == Camera::Clear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Only renderers whose own shader has the same value for this tag are drawn. If the
    // replacement has none, the target is cleared and nothing more.
    const std::string_view wanted = replacement.Tag(tag);
    Compiled* compiled = wanted.empty() ? nullptr : Program(replacement);
    if (compiled) {
        const ShaderProgram& program = compiled->program;
        const Mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
        const Frustum frustum(viewProj);
        const Vec3 eye = camera.Object().Position();
        gl_.UseProgram(program.id);
        glUniformMatrix4fv(program[Uniform::ViewProj], 1, GL_FALSE, &viewProj[0][0]);
        glUniform3fv(program[Uniform::CameraPos], 1, &eye[0]);
        gl_.SetBlend(Blend::Opaque);
        gl_.SetSrgbWrite(true);
        for (const MeshRenderer* r : MeshRenderer::AllActive()) {
            const Material* m = r->material.get();
            if (!m || !m->shader || m->shader->Tag(tag) != wanted || !r->mesh) continue;
            const int layer = r->Object().Layer();
            // One mask bit per layer: layer 5 is drawn when bit 5 is set. The range is checked
            // first because shifting by a negative or too large count is undefined.
            if (layer < 0 || layer >= 32 || !((camera.cullingMask >> layer) & 1u)) continue;
            // A drawOnly mesh loses its arrays after the upload, so empty indices say nothing
            // about it; the uploaded index count decides further down.
            if (r->mesh->indices.empty() && !r->mesh->drawOnly) continue;
            const Mat4& model = r->Object().WorldMatrix();
            if (!frustum.Overlaps(TransformBounds(r->mesh->GetBounds(), model))) continue;
            const GpuMesh& mesh = cache_.Mesh(r->mesh);
            if (mesh.indexCount == 0) continue;
            gl_.SetDepth(m->depthTest, m->depthWrite);
            gl_.SetCull(!m->doubleSided);
            glUniformMatrix4fv(program[Uniform::Model], 1, GL_FALSE, &model[0][0]);
            const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(model)));
            glUniformMatrix3fv(program[Uniform::NormalMatrix], 1, GL_FALSE, &normalMatrix[0][0]);
            // The values come from the object's own material, matched by name to the uniforms of
            // the replacement shader.
            Apply(*compiled, m->properties);
            gl_.BindVertexArray(mesh.vao);
            glDrawElements(GL_TRIANGLES, mesh.indexCount,
                           mesh.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
            ++stats_->drawCalls;
            stats_->triangles += mesh.indexCount / 3;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
}

void PostProcessing::Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
                          const Rect* area) {
    // A material without a shader falls back to the plain copy too.
    const Shader* shader = material && material->shader ? material->shader.get() : copy_.get();
    Compiled* compiled = shader ? Program(*shader) : nullptr;
    if (!compiled) return;
    PixelRect pixels;
    Target(destination, pixels);
    if (area) {
        // Rounded outwards to whole pixels and cut to the target: an area from x 10.3 with width
        // 5.2 ends at 15.5 and so covers pixels 10 to 15.
        const int x0 = std::max(0, static_cast<int>(std::floor(area->x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(area->y)));
        const int x1 = std::min(pixels.w, static_cast<int>(std::ceil(area->x + area->w)));
        const int y1 = std::min(pixels.h, static_cast<int>(std::ceil(area->y + area->h)));
        if (x1 <= x0 || y1 <= y0) {
            // Target() has already bound the destination, so even an empty area must give the
            // frame back.
            glBindFramebuffer(GL_FRAMEBUFFER, frame_);
            return;
        }
        // Only the scissor narrows; the viewport stays whole, so the source keeps its place and
        // scale instead of being squeezed into the area.
        gl_.SetScissor({pixels.x + x0, pixels.y + y0, x1 - x0, y1 - y0});
    }
    gl_.UseProgram(compiled->program.id);
    gl_.SetBlend(Blend::Opaque);
    gl_.SetDepth(false, false);
    gl_.SetCull(false);
    gl_.SetSrgbWrite(true);
    const bool srgbOut = !destination || destination->Format() == TextureFormat::Srgb;
    // Set only for a linear source going to an sRGB output, where the write would otherwise encode
    // numbers meant to arrive unchanged.
    const bool stored = source.Format() == TextureFormat::Linear && srgbOut;
    glUniform1f(Location(*compiled, "uStoredValues"), stored ? 1.0f : 0.0f);
    if (material) Apply(*compiled, material->properties);
    gl_.BindTexture(source.Texture());
    gl_.BindVertexArray(emptyVao_);
    // No vertex data is supplied, so the vertex shader must place the three corners by itself,
    // including one that a material's shader brings along.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_->drawCalls;
    ++stats_->triangles;
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
}

}  // namespace engine
