// An off-screen GL ES 3.0 context: EGL with no display, drawing into a framebuffer object.
// Mesa's surfaceless platform comes first; the device platform and the default display with a
// pbuffer are fallbacks for drivers that lack it.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <string_view>

#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlInfo.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Matches whole names in a space-separated list, since one name can be part of another. Looking
// for AB in "XAB AB", the hit at 1 fails because X precedes it, and the hit at 4 is accepted. A
// null list has no extensions.
bool HasExtension(const char* list, std::string_view name) {
    if (!list) return false;
    std::string_view all(list);
    for (size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
        const bool startOk = at == 0 || all[at - 1] == ' ';
        const bool endOk = at + name.size() == all.size() || all[at + name.size()] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

/// Finds an EGL display that needs no window system: surfaceless, then a device, then the default.
EGLDisplay OpenDisplay() {
    // Without a display this asks for the client extensions, which tell what can be used before
    // any display exists. The answer may be null, which HasExtension takes as an empty list.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A non-null function pointer does not prove support, because eglGetProcAddress may return one
    // for a function the driver lacks. The extension name is therefore checked as well.
    if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    }
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (getPlatformDisplay && queryDevices && HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
        EGLDeviceEXT devices[8];
        EGLint count = 0;
        if (queryDevices(8, devices, &count)) {
            // A device can be listed and still fail to initialise, so each is tried in turn and
            // the first that works is used. At most eight are considered.
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
                if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
            }
        }
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

// Owns the context, the optional pbuffer and the framebuffer objects, but not the display.
// MakeTarget has to succeed, with the context current, before anything is drawn; until then the
// framebuffer name is 0.
class HeadlessContext final : public GraphicsContext {
public:
    HeadlessContext(EGLDisplay display, EGLContext context, EGLSurface surface, glm::ivec2 size)
        : display_(display), context_(context), surface_(surface), size_(size) {}

    ~HeadlessContext() override {
        // GL deletes names in whichever context is current, so this one has to be current first or
        // another context could lose its objects.
        MakeCurrent();
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(2, buffers_);
        // A context that is still current is only marked for deletion, so it is released before
        // being destroyed.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
        // The display is shared by every context of the process; terminating it would end them all.
        eglReleaseThread();
    }

    /// Makes the sRGB colour and depth buffers; false when the driver refuses them.
    bool MakeTarget() {
        // Needs the context to be current, and leaves the new framebuffer bound. The colour buffer
        // comes first and the depth buffer second; there is no stencil.
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, size_.x, size_.y);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        // Storage that the driver refuses, such as a size above its limit, leaves an attachment
        // without an image, and this check then fails.
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    glm::ivec2 Size() const override { return size_; }
    void MakeCurrent() override { eglMakeCurrent(display_, surface_, surface_, context_); }
    /// Waits for the frame to finish, as a window's swap would, so that frame times are honest.
    void Present() override { glFinish(); }
    // Asks GL for the renderer's name, so the context has to be current for a meaningful answer.
    bool HardwareAccelerated() const override { return !IsSoftwareRenderer(RendererName()); }
    std::string RendererName() const override { return GlRendererName(); }
    unsigned Framebuffer() const override { return fbo_; }
    // The colour buffer is GL_SRGB8_ALPHA8, so GL encodes linear shader output as it is written,
    // and encoding it in a shader too would brighten the image twice.
    bool SrgbFramebuffer() const override { return true; }

private:
    EGLDisplay display_;
    EGLContext context_;
    EGLSurface surface_;
    glm::ivec2 size_;
    GLuint fbo_ = 0;
    GLuint buffers_[2] = {0, 0};
};

}  // namespace

// Works up from display to config, context, surface and framebuffer, logging and returning null at
// the first step that fails. On success the new context is current on the calling thread.
std::unique_ptr<GraphicsContext> GraphicsContext::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("headless graphics: bad size {}x{}", width, height);
        return nullptr;
    }
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        Log::Error("headless graphics: no EGL display (error 0x{:x})", eglGetError());
        return nullptr;
    }
    // The bound API is state of the calling thread and decides what kind of context
    // eglCreateContext makes.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Log::Error("headless graphics: EGL has no OpenGL ES");
        return nullptr;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // With this extension a context can be current without a surface; otherwise a small pbuffer
    // stands in.
    const bool surfaceless = HasExtension(extensions, "EGL_KHR_surfaceless_context");

    // The surface type has to be given even when none is needed: left out, it defaults to window
    // support, which a display without windows may not offer. A mask of 0 accepts any config.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) {
        // A context can do without a config if the extension allows it, but a pbuffer cannot, so
        // this way out is open only to surfaceless displays.
        if (!HasExtension(extensions, "EGL_KHR_no_config_context") || !surfaceless) {
            Log::Error("headless graphics: no EGL config for OpenGL ES 3");
            return nullptr;
        }
        config = EGL_NO_CONFIG_KHR;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Log::Error("headless graphics: no OpenGL ES 3.0 context (error 0x{:x})", eglGetError());
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        // The frame goes to a framebuffer object; the pbuffer only lets the context be current.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        // A failure here is not tested separately: it leaves no surface, and making the context
        // current below then fails and cleans up.
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    // GL calls need a current context, so this comes before MakeTarget. Until the object below
    // takes ownership, failures must free the surface and the context by hand.
    if (!eglMakeCurrent(display, surface, surface, context)) {
        Log::Error("headless graphics: cannot make the context current (error 0x{:x})", eglGetError());
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
        return nullptr;
    }
    // From here the object owns the context and surface, so returning null after a failed
    // MakeTarget releases them through its destructor.
    auto result = std::make_unique<HeadlessContext>(display, context, surface, glm::ivec2(width, height));
    if (!result->MakeTarget()) {
        Log::Error("headless graphics: the driver has no {}x{} sRGB framebuffer", width, height);
        return nullptr;
    }
    // Reached only when the target is complete, so a failed attempt leaves the camera's screen
    // size as it was.
    Camera::SetScreenSize(Vec2(width, height));
    Log::Info("headless graphics: {} at {}x{}", result->RendererName(), width, height);
    return result;
}

}  // namespace engine
