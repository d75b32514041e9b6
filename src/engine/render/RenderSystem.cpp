/*
 * Renders a frame by going through the cameras one after another. Frame prepares the target and
 * the merged static chunks, then DrawCamera fills the per-camera fields, has Collect and Add put
 * the visible meshes into four lists, sorts these and draws them as opaque, sky, transparent and
 * overlay. Use, ApplyMaterial and Draw read those fields and remember what each program was last
 * given, so they are valid only while DrawCamera runs. RenderFrame makes the context current
 * first; Draw then presents the result, while Capture reads it back.
 */
#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlState.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayCulling.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ScaledView.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Decodes one sRGB channel, with the curve's straight piece near black: 0.5 becomes about 0.214.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// Alpha is dropped because it is not sRGB-encoded; callers that need it pass it on unchanged.
Vec3 Linear(const Color& c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

// Items keep the address of their matrix, so this one has to outlive them. All merged chunks share
// it, which lets Draw skip the upload between them.
const Mat4 kIdentity(1);

/// One mesh to draw under one camera.
struct Item {
    // The pointers are borrowed from renderers and chunks, which must stay put from Collect until
    // the last Draw of the camera.
    const MeshPtr* mesh;
    const Material* material;
    const Mat4* model;
    Program program;
    float distance;                ///< Along the view, for sorting transparent surfaces.
    const MeshRenderer* renderer;  ///< None for merged chunks.
};

enum class Pass { Opaque, Sky, Transparent, Overlay };

// Rectangles that do not meet give a zero width or height, never a negative one: x 0 to 10 against
// x 20 to 25 gives x 20, width 0.
PixelRect Intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rounds the edges, not the size, so that neighbours stay joined: x 0.4 with width 10.2 ends at
// pixel 11, and a rectangle starting at 10.6 begins there too.
PixelRect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

struct RenderSystem::Impl {
    ShaderLibrary shaders;
    GpuCache cache;
    StaticBatcher batcher;
    FrameTarget target;
    ScaledView scaledView;      ///< For a camera that asks for more detail than an unsampled frame has.
    bool multisampled = false;  ///< This frame.
    GlState gl;
    // Bound for draws that read no vertex buffers.
    unsigned emptyVao = 0;
    std::unique_ptr<PostProcessing> effects;
    int64_t frames = 0;
    RenderStats* stats = nullptr;

    // The camera being drawn.
    const Camera* camera = nullptr;
    Mat4 viewProj{1};
    Vec3 eye{0}, forward{0, 0, 1};
    // In pixels of the buffer being drawn: with supersampling it starts at 0,0 and is larger than
    // the view until the camera is finished.
    PixelRect cameraPixels;
    std::vector<Item> opaque, sky, transparent, overlay;
    std::vector<bool> hidden;  ///< Of the overlays, the ones that would change no pixel.
    /// Per program: whether the camera's uniforms are set, and the material last applied.
    std::array<bool, static_cast<size_t>(Program::Count)> cameraSet{};
    // Kept per program because GL stores uniforms in the program object: switching to another
    // program and back loses nothing.
    std::array<const Material*, static_cast<size_t>(Program::Count)> lastMaterial{};
    std::array<const Mat4*, static_cast<size_t>(Program::Count)> lastModel{};

    // Makes GL objects, so the context must already be current. The effects are handed the cache
    // and the GL state; being declared after both, they are destroyed before them.
    explicit Impl(float anisotropy) : cache(anisotropy) {
        glGenVertexArrays(1, &emptyVao);
        effects = std::make_unique<PostProcessing>(cache, gl, emptyVao);
    }
    ~Impl() { glDeleteVertexArrays(1, &emptyVao); }

    void Frame(GraphicsContext& context, RenderStats& frameStats, int samples);
    void DrawCamera(const Camera& cam);
    void Collect(const Frustum& frustum);
    void Add(const MeshPtr& mesh, const Material& material, const Mat4& model, const Bounds& world,
             const MeshRenderer* renderer);
    void Draw(const std::vector<Item>& items, Pass pass);
    void DropHiddenOverlays();
    const ShaderProgram& Use(Program p);
    void ApplyMaterial(const ShaderProgram& program, const Material& m);
    void DrawSkyBackground();
};

void RenderSystem::Impl::Frame(GraphicsContext& context, RenderStats& frameStats, int samples) {
    stats = &frameStats;
    frameStats = {};
    // The cache's counters run on from frame to frame, so the frame's uploads are the difference
    // at the end. Read before the batcher runs, they include the merged chunks it sends.
    const int64_t meshUploads = cache.MeshUploads(), textureUploads = cache.TextureUploads();
    const glm::ivec2 size = context.Size();
    Camera::SetScreenSize(Vec2(size));
    gl.Reset();
    // The chosen default goes through the driver's limit as well: 4 becomes 2 where GL_MAX_SAMPLES
    // is 2.
    if (samples < 0) samples = context.HardwareAccelerated() ? 4 : 0;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::min(samples, static_cast<int>(maxSamples));
    target.Begin(context, size, samples);
    multisampled = samples > 0;
    // Each chunk goes to the GPU as it is merged, so its arrays are gone before the next is made.
    batcher.Update(MeshRenderer::AllActive(), [this](const MeshPtr& mesh) { cache.Mesh(mesh); });

    // glClear obeys the scissor and the depth mask, so both are opened first; otherwise a camera's
    // leftover rectangle would keep the rest of the frame uncleared.
    gl.SetScissor({0, 0, size.x, size.y});
    gl.SetDepth(true, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    effects->BeginFrame(target.Drawing(), samples > 0, frameStats);
    for (const Camera* cam : Camera::AllByDepth()) {
        DrawCamera(*cam);
        // Gets cameraPixels as DrawCamera left it: in frame pixels even after supersampling, and
        // without area when the camera's rectangle was empty.
        effects->AfterCamera(*cam, cameraPixels);
    }
    effects->EndFrame();

    frameStats.meshUploads = static_cast<int>(cache.MeshUploads() - meshUploads);
    frameStats.textureUploads = static_cast<int>(cache.TextureUploads() - textureUploads);

    gl.Reset();
    target.Finish(context, shaders.Get(Program::Present), emptyVao);
    gl.Reset();
    // Counted before the test, so the first sweep comes after 300 frames and not on the first.
    if (++frames % 300 == 0) cache.Sweep();
}

// The camera fields are set before anything else is called, because Collect, Use and ApplyMaterial
// take them from the members and not as arguments.
void RenderSystem::Impl::DrawCamera(const Camera& cam) {
    camera = &cam;
    cameraPixels = ToPixels(cam.PixelRect());
    if (cameraPixels.w <= 0 || cameraPixels.h <= 0) return;
    // Unsampled, the frame is the framebuffer it resolves to.
    const bool scaled = (cam.supersample == 2 || cam.supersample == 4) && !multisampled;
    // From here on the camera draws into the scaled buffer: a 100x50 view with supersample 4 gets
    // the rectangle 0,0,400,200. viewProj does not change, only the viewport does.
    if (scaled) cameraPixels = scaledView.Begin(gl, target.Resolved(), cameraPixels, cam.supersample);
    viewProj = cam.ProjectionMatrix() * cam.ViewMatrix();
    eye = cam.Object().Position();
    forward = cam.Object().Forward();
    // All three memories end with the camera. The matrices differ, the haze in a material's
    // uniforms depends on the projection, and a matrix at the same address may hold new values in
    // the next frame.
    cameraSet.fill(false);
    lastMaterial.fill(nullptr);
    lastModel.fill(nullptr);

    glViewport(cameraPixels.x, cameraPixels.y, cameraPixels.w, cameraPixels.h);
    // The viewport does not limit glClear; the scissor does, and keeps this camera from wiping the
    // views beside it.
    gl.SetScissor(cameraPixels);
    const Lighting& light = Lighting::Current();
    if (cam.clear == Camera::Clear::Sky || cam.clear == Camera::Clear::Color) {
        const Vec3 c = Linear(cam.clear == Camera::Clear::Sky ? light.skyHorizon : cam.background);
        // The colour is given in linear light, like the colours the shaders get. For a sky the
        // horizon colour is what remains if the sky program is not available.
        glClearColor(c.r, c.g, c.b, cam.clear == Camera::Clear::Sky ? 1.0f : cam.background.a);
    }
    // The overlays of the camera before leave depth writes off, and glClear would then not touch
    // the depth buffer.
    gl.SetDepth(true, true);
    switch (cam.clear) {
        case Camera::Clear::Sky:
        case Camera::Clear::Color:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing:
            break;
    }

    Collect(Frustum(viewProj));
    // Opaque surfaces by queue, then grouped by program and material so that state changes are few, and
    // from the front to the back inside a group, so that the depth test spares shading what is hidden.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
        if (a.program != b.program) return a.program < b.program;
        // Comparing addresses only brings equal materials together; which material comes first has
        // no meaning and can change from run to run.
        if (a.material != b.material) return a.material < b.material;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.mesh->get() < b.mesh->get();
    });
    // Transparent ones by queue and order, then from the back to the front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        // The renderer is read here and in the overlay sort, so a merged chunk, which has none,
        // must never carry a material that lands in either list.
        if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        // Distances 5, 9 and 7 are drawn as 9, 7, 5. The stable sort leaves equal ones in the
        // order collected, so they do not swap from frame to frame.
        return a.distance > b.distance;
    });
    // Overlays by queue and order, then in the order their renderers came.
    std::sort(overlay.begin(), overlay.end(), [](const Item& a, const Item& b) {
        if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        // Overlays are drawn without a depth test, so this order alone decides which one is on
        // top.
        return a.renderer->Serial() < b.renderer->Serial();
    });

    Draw(opaque, Pass::Opaque);
    // The sky fills only what the opaque surfaces left at the far plane.
    if (cam.clear == Camera::Clear::Sky) DrawSkyBackground();
    Draw(sky, Pass::Sky);
    // These write no depth, so the sky has to be there already: drawn after them it would paint
    // over them wherever nothing opaque stands behind.
    Draw(transparent, Pass::Transparent);
    // Needs the sorted list, since it judges each overlay by those that come later.
    DropHiddenOverlays();
    Draw(overlay, Pass::Overlay);
    if (scaled) {
        scaledView.Finish(gl, target.Resolved());
        cameraPixels = ToPixels(cam.PixelRect());  // what a post-process after the camera works on
    }
}

// Walks the sorted overlays from the last drawn to the first, so that the culling has seen what
// lies on top before it is asked about what lies below. With three overlays, the last covering
// only the first, the second and third are kept and the count rises by one.
void RenderSystem::Impl::DropHiddenOverlays() {
    // Only where a view's pixels are a plane's: a perspective overlay is a model's business.
    if (camera->projection != Camera::Projection::Orthographic) return;
    OverlayCulling culling(viewProj, cameraPixels);
    hidden.assign(overlay.size(), false);
    // The index is lowered after the test, so the loop runs from size - 1 down to 0 and not at all
    // for an empty list.
    for (size_t i = overlay.size(); i-- > 0;) {
        const Item& item = overlay[i];
        const PixelRect scissor = item.renderer && item.renderer->clip
                                      ? Intersect(cameraPixels, ToPixels(item.renderer->clipRect))
                                      : cameraPixels;
        hidden[i] = culling.Hidden(**item.mesh, *item.material, *item.model, scissor);
    }
    // Closes the gaps in place: kept never passes i, so no overlay is overwritten before it is
    // read, and the drawing order stays.
    size_t kept = 0;
    for (size_t i = 0; i < overlay.size(); ++i) {
        if (!hidden[i]) overlay[kept++] = overlay[i];
    }
    // Added, not assigned, because the count covers all cameras of the frame.
    stats->hidden += static_cast<int>(overlay.size() - kept);
    overlay.resize(kept);
}

// Refills the four lists for the current camera, from the merged chunks first and then from the
// renderers that were not merged.
void RenderSystem::Impl::Collect(const Frustum& frustum) {
    opaque.clear();
    sky.clear();
    transparent.clear();
    overlay.clear();
    const uint32_t mask = camera->cullingMask;
    // The range test comes first because shifting a 32-bit mask by a negative number or by 32 and
    // more is undefined. A mask of 5 shows layers 0 and 2.
    auto visibleLayer = [mask](int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); };

    // Far meshes stand in beyond their distance, under a perspective only.
    const bool perspective = camera->projection == Camera::Projection::Perspective;
    auto far = [&](const MeshPtr& farMesh, float farDistance, const Bounds& world) {
        return farMesh && perspective && world.DistanceTo(eye) > farDistance;
    };
    for (const StaticBatcher::Chunk& chunk : batcher.Chunks()) {
        if (visibleLayer(chunk.layer) && frustum.Overlaps(chunk.bounds)) {
            const bool useFar = far(chunk.farMesh, chunk.farDistance, chunk.bounds);
            Add(useFar ? chunk.farMesh : chunk.mesh, *chunk.material, kIdentity, chunk.bounds, nullptr);
        }
    }
    for (const MeshRenderer* r : MeshRenderer::AllActive()) {
        if (!r->mesh || !r->material || (r->mesh->indices.empty() && !r->mesh->drawOnly)) continue;
        // A merged renderer is already drawn as part of its chunk and would appear twice.
        if (!visibleLayer(r->Object().Layer()) || batcher.Merged(*r)) continue;
        // Held by reference because Add stores the address; a local copy would be gone before Draw
        // reads it.
        const Mat4& model = r->Object().WorldMatrix();
        const Bounds world = TransformBounds(r->mesh->GetBounds(), model);
        // The sky surrounds the camera whatever its size; everything else must be in view.
        if (r->material->shading != Shading::Sky && !frustum.Overlaps(world)) continue;
        if (r->clip && (r->clipRect.w <= 0 || r->clipRect.h <= 0)) continue;
        Add(far(r->farMesh, r->farDistance, world) ? r->farMesh : r->mesh, *r->material, model, world, r);
    }
}

// Keeps the addresses of its arguments, so callers must pass members of a chunk or renderer, never
// temporaries.
void RenderSystem::Impl::Add(const MeshPtr& mesh, const Material& material, const Mat4& model,
                             const Bounds& world, const MeshRenderer* renderer) {
    // The distance is measured along the view and not straight from the eye: with the eye at the
    // origin looking along z, a centre at (3, 0, 10) has distance 10. It is negative behind the
    // camera.
    const Item item{
        &mesh,   &material, &model, ShaderLibrary::For(material), glm::dot(world.Center() - eye, forward),
        renderer};
    // Shading decides before blend, so a sprite with an opaque blend still becomes an overlay;
    // blend only splits the remaining shadings.
    switch (material.shading) {
        case Shading::Sky:
            sky.push_back(item);
            break;
        case Shading::Sprite:
        case Shading::Text:
            overlay.push_back(item);
            break;
        default:
            (material.blend == Blend::Opaque ? opaque : transparent).push_back(item);
            break;
    }
}

// Binds the program and, on its first use under a camera, sets the uniforms that stay the same for
// all of that camera's items. A program with id 0 comes back without them, so callers test the id
// before drawing.
const ShaderProgram& RenderSystem::Impl::Use(Program p) {
    const ShaderProgram& program = shaders.Get(p);
    gl.UseProgram(program.id);
    bool& set = cameraSet[static_cast<size_t>(p)];
    if (set || !program.id) return program;
    set = true;
    const Lighting& l = Lighting::Current();
    // A uniform the program does not have is at location -1, which GL ignores without an error, so
    // the same list serves every program.
    glUniformMatrix4fv(program[Uniform::ViewProj], 1, GL_FALSE, &viewProj[0][0]);
    const Mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(program[Uniform::InverseViewProj], 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(program[Uniform::CameraPos], 1, &eye[0]);
    // Turned round to point at the sun. The direction must not have zero length, or normalizing
    // gives no usable numbers.
    const Vec3 towardsSun = -glm::normalize(l.sunDirection);
    glUniform3fv(program[Uniform::SunDir], 1, &towardsSun[0]);
    // Decoded before it is scaled, so twice the intensity is twice the light; the result may
    // exceed 1.
    const Vec3 sun = Linear(l.sunColor) * l.sunIntensity;
    glUniform3fv(program[Uniform::SunColor], 1, &sun[0]);
    const Vec3 skyAmbient = Linear(l.skyAmbient), groundAmbient = Linear(l.groundAmbient);
    glUniform3fv(program[Uniform::SkyAmbient], 1, &skyAmbient[0]);
    glUniform3fv(program[Uniform::GroundAmbient], 1, &groundAmbient[0]);
    const Vec3 fog = Linear(l.fogColor), zenith = Linear(l.skyZenith), horizon = Linear(l.skyHorizon);
    glUniform3fv(program[Uniform::FogColor], 1, &fog[0]);
    glUniform3fv(program[Uniform::Zenith], 1, &zenith[0]);
    glUniform3fv(program[Uniform::Horizon], 1, &horizon[0]);
    return program;
}

// Writes to the program currently in use, so Use has to come first.
void RenderSystem::Impl::ApplyMaterial(const ShaderProgram& program, const Material& m) {
    const Vec4 color(Linear(m.color), m.color.a);
    glUniform4fv(program[Uniform::Color], 1, &color[0]);
    const Vec3 emission = Linear(m.emission);
    glUniform3fv(program[Uniform::Emission], 1, &emission[0]);
    glUniform1f(program[Uniform::Gloss], m.gloss);
    glUniform1f(program[Uniform::Shininess], std::max(m.shininess, 1.0f));
    const bool overlay = m.shading == Shading::Sprite || m.shading == Shading::Text;
    const Lighting& l = Lighting::Current();
    // The floor avoids a division by zero when start and end coincide. Fog from 20 to 120 gives a
    // range of 100 and passes on 0.01.
    const float range = std::max(l.fogEnd - l.fogStart, 1e-3f);
    // Haze needs a sense of distance: none for GUI overlays or orthographic views (in pixels).
    const bool haze = m.fog && !overlay && camera->projection == Camera::Projection::Perspective;
    glUniform3f(program[Uniform::Fog], l.fogStart, 1.0f / range, haze ? 1.0f : 0.0f);
    Vec2 uvScale = m.tiling;
    // Glyph quads carry atlas texels, so text stays valid while the atlas grows.
    if (m.shading == Shading::Text && m.texture) {
        // In an atlas 512 texels wide, texel 128 becomes 0.25 with a tiling of 1. Materials are
        // applied anew for each camera, so a grown atlas brings its new size along.
        uvScale /= Vec2(m.texture->Width(), m.texture->Height());
    }
    glUniform2fv(program[Uniform::UvScale], 1, &uvScale[0]);
    // Draw turns the hardware's sRGB encoding off for overlays, so the shader has to encode. Where
    // it cannot be switched the hardware still encodes, and doing both would brighten the colours.
    glUniform1i(program[Uniform::EncodeOutput], overlay && gl.CanSwitchSrgbWrite() ? 1 : 0);
}

// Draws a list in the given order. The pass fixes the blend, depth and cull state, and uniforms
// are sent only where the material or matrix differs from the program's last.
void RenderSystem::Impl::Draw(const std::vector<Item>& items, Pass pass) {
    for (const Item& item : items) {
        const Material& m = *item.material;
        const ShaderProgram& program = Use(item.program);
        if (!program.id) continue;
        const GpuMesh& mesh = cache.Mesh(*item.mesh);
        if (mesh.indexCount == 0) continue;

        gl.SetSrgbWrite(pass != Pass::Overlay);
        switch (pass) {
            case Pass::Opaque:
                gl.SetBlend(Blend::Opaque);
                gl.SetDepth(m.depthTest, m.depthWrite);
                gl.SetCull(!m.doubleSided);
                break;
            case Pass::Sky:
                gl.SetBlend(Blend::Opaque);
                // Tested, so that nearer surfaces hide it, but not written, so that it hides
                // nothing drawn later.
                gl.SetDepth(true, false);
                gl.SetCull(false);
                break;
            case Pass::Transparent:
                gl.SetBlend(m.blend);
                // The material's depthWrite is ignored here: a surface that wrote depth could cut
                // away another one meant to blend with it.
                gl.SetDepth(m.depthTest, false);
                gl.SetCull(!m.doubleSided);
                break;
            case Pass::Overlay:
                // Opaque becomes Alpha here, so the edges of glyphs and sprites still blend.
                gl.SetBlend(m.blend == Blend::Additive ? Blend::Additive : Blend::Alpha);
                gl.SetDepth(false, false);
                gl.SetCull(false);
                break;
        }
        const bool clip = item.renderer && item.renderer->clip;
        gl.SetScissor(clip ? Intersect(cameraPixels, ToPixels(item.renderer->clipRect)) : cameraPixels);

        const auto slot = static_cast<size_t>(item.program);
        if (lastMaterial[slot] != &m) {
            lastMaterial[slot] = &m;
            ApplyMaterial(program, m);
        }
        // Not part of the material memory: the texture binding belongs to the context, and a draw
        // with another program may have changed it since.
        if (program[Uniform::Texture] >= 0) gl.BindTexture(cache.Texture(m.texture));
        if (item.model != lastModel[slot]) {
            lastModel[slot] = item.model;
            glUniformMatrix4fv(program[Uniform::Model], 1, GL_FALSE, &(*item.model)[0][0]);
            // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2,
            // 1, 1) multiplies them by (0.5, 1, 1). A scale of zero has no inverse.
            const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(*item.model)));
            glUniformMatrix3fv(program[Uniform::NormalMatrix], 1, GL_FALSE, &normalMatrix[0][0]);
        }
        // DrawSkyBackground leaves this at 1, and the program keeps the value until it is set
        // again.
        if (pass == Pass::Sky) glUniform1i(program[Uniform::Fullscreen], 0);

        gl.BindVertexArray(mesh.vao);
        // The null pointer is an offset of 0 into the index buffer that the vertex array holds.
        glDrawElements(GL_TRIANGLES, mesh.indexCount, mesh.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                       nullptr);
        ++stats->drawCalls;
        stats->triangles += mesh.indexCount / 3;
    }
}

// Draws three vertices without buffers as a single triangle over the view. Without the sky program
// it draws nothing and counts nothing.
void RenderSystem::Impl::DrawSkyBackground() {
    const ShaderProgram& program = Use(Program::Sky);
    if (!program.id) return;
    gl.SetBlend(Blend::Opaque);
    gl.SetDepth(true, false);
    gl.SetCull(false);
    // The last opaque item may have left its own clip rectangle behind.
    gl.SetScissor(cameraPixels);
    glUniform1i(program[Uniform::Fullscreen], 1);
    gl.BindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
    ++stats->triangles;
}

namespace {

/// Sharper slanted textures (a floor seen from a low camera) where the hardware does it cheaply.
float Anisotropy(const GraphicsContext& context) {
    // 1 means no anisotropic filtering. The queries below need a current context, which the
    // constructor provides.
    if (!context.HardwareAccelerated()) return 1;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        // The limit may be queried only where the extension exists; otherwise GL raises an error.
        // A driver that offers 16 is held to 8.
        if (name && std::strcmp(name, "GL_EXT_texture_filter_anisotropic") == 0) {
            GLfloat most = 1;
            glGetFloatv(0x84FF, &most);  // GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
            return std::min(most, 8.0f);
        }
    }
    return 1;
}

}  // namespace

RenderSystem::RenderSystem(GraphicsContext& context) : context_(context) {
    // Both Anisotropy and Impl's constructor call GL, so this has to come first.
    context_.MakeCurrent();
    impl_ = std::make_unique<Impl>(Anisotropy(context_));
}

RenderSystem::~RenderSystem() {
    context_.MakeCurrent();
    // Released here and not by the member's own destructor, so that the GL objects are deleted
    // while their context is surely current.
    impl_.reset();
}

void RenderSystem::RenderFrame() {
    context_.MakeCurrent();
    impl_->Frame(context_, stats_, samples_);
}

void RenderSystem::Draw() {
    if (!drawing_) return;
    RenderFrame();
    context_.Present();
}

// Renders anew and does not present, so a window goes on showing its last frame. LastFrameStats
// then describes the captured frame.
Image RenderSystem::Capture() {
    RenderFrame();
    const glm::ivec2 size = context_.Size();
    Image image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
    // glReadPixels cannot read a multisampled framebuffer, so the resolved one is read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->target.Resolved());
    // A row of four-byte pixels is always a multiple of 4, so GL adds no padding and the rows lie
    // close together.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows run from the bottom up; an image's from the top down.
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in; with a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = image.rgba.data() + y * row;
        uint8_t* b = image.rgba.data() + (size.y - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace engine
