#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/host/Log.h"

namespace engine {
namespace {

// Colours reach the shaders in linear light: textures through sRGB formats, material colours
// converted on the CPU, vertex colours here. The sRGB target encodes what they write.
constexpr const char* kHeader = R"(#version 300 es
precision highp float;
precision highp int;
)";

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvScale;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
    gl_Position = uViewProj * world;
}
)";

constexpr const char* kFog = R"(
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), 1 when on

vec3 Haze(vec3 c, vec3 world) {
    float f = clamp((distance(world, uCameraPos) - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    return mix(c, uFogColor, f);
}
)";

// Broad, slow gradients (the haze over the ground, the sky's light on a wide face) fall between the 8-bit
// target's steps and show as bands: half a step of noise, fixed on the screen so that it does not crawl as
// the camera moves, spreads each band's edge into a grain too fine to see. It is added where the target
// keeps its steps, in encoded light, which a square root follows closely enough. Only textured surfaces
// take it: the ground, whose gradients are the widest; plain props and cars save the cost.
constexpr const char* kDither = R"(
vec3 Dithered(vec3 c) {
    float n = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    vec3 e = sqrt(max(c, 0.0)) + n / 255.0;
    return e * e;
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uShininess;
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;

void main() {
    vec4 base = uColor * vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(n, uSunDir), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPos - vWorld);
    vec3 halfway = normalize(uSunDir + toEye);
    // The highlight fades in with the light on the face, so no rim shows on the shaded side.
    float specular = uGloss * pow(max(dot(n, halfway), 0.0), uShininess) * min(diffuse * 4.0, 1.0);
    vec3 c = base.rgb * (ambient + uSunColor * diffuse) + uSunColor * specular + uEmission;
    vec3 hazed = Haze(c, vWorld);
#ifdef TEXTURED
    hazed = Dithered(hazed);
#endif
    fragColor = vec4(hazed, base.a);
}
)";

// Overlays (sprites, text) may blend in sRGB space, as GUI art is painted: they then write
// encoded colour with the target's own encoding switched off.
constexpr const char* kEncode = R"(
uniform int uEncodeOutput;
vec3 Encoded(vec3 c) {
    if (uEncodeOutput == 0) return c;
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}
)";

constexpr const char* kUnlitFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;

void main() {
    vec4 c = uColor * vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
    fragColor = vec4(Encoded(Haze(c.rgb, vWorld)), c.a);
}
)";

// Glyphs are signed distance fields: alpha 0.5 lies on the outline. The edge is smoothed over
// one screen pixel whatever the text's size.
constexpr const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;

void main() {
    float d = texture(uTexture, vUv).a;
    float w = max(fwidth(d), 1e-4);
    // Small text thickens by a fraction of a pixel, so thin strokes do not fade; large text
    // (where w is tiny) keeps its true outline.
    float coverage = clamp((d - 0.5) / w + 0.8, 0.0, 1.0);
    vec4 c = uColor * vColor;
    fragColor = vec4(Encoded(c.rgb), c.a * coverage);
}
)";

// The sky: a full-screen triangle at the far plane (Clear::Sky), or a mesh around the camera.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform int uFullscreen;
out vec3 vDirection;

void main() {
    if (uFullscreen == 1) {
        vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
        vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
        vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
        vDirection = far.xyz / far.w - near.xyz / near.w;
        gl_Position = vec4(p, 1.0, 1.0);
    } else {
        vec4 world = uModel * vec4(aPosition, 1.0);
        vDirection = world.xyz - uCameraPos;
        gl_Position = (uViewProj * world).xyww;
    }
}
)";

constexpr const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
out vec4 fragColor;

void main() {
    float up = normalize(vDirection).y;
    float t = 1.0 - pow(1.0 - clamp(up, 0.0, 1.0), 2.5);
    vec3 c = mix(uHorizon, uZenith, t);
    // Below the horizon the sky meets the haze that hides the far ground.
    c = mix(c, uFogColor, clamp(-up * 6.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

// Copies the linear frame to a window, encoding sRGB on the way.
constexpr const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(Encoded(texture(uTexture, vUv).rgb), 1.0);
}
)";

constexpr const char* kUniformNames[] = {
    "uViewProj",        "uModel",         "uNormalMatrix", "uUvScale",   "uColor",  "uEmission",
    "uGloss",           "uShininess",     "uTexture",      "uCameraPos", "uSunDir", "uSunColor",
    "uSkyAmbient",      "uGroundAmbient", "uFogColor",     "uFog",       "uZenith", "uHorizon",
    "uInverseViewProj", "uFullscreen",    "uEncodeOutput"};
static_assert(std::size(kUniformNames) == static_cast<size_t>(Uniform::Count));

GLuint Compile(GLenum kind, const std::string& source, const char* name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader {} ({}): {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

ShaderProgram Link(const char* name, const std::string& vertex, const std::string& fragment) {
    ShaderProgram result;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (vs && fs) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) {
            result.id = program;
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            Log::Error("shader {}: link failed: {}", name, log);
            glDeleteProgram(program);
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    for (size_t i = 0; i < result.uniforms.size(); ++i) {
        result.uniforms[i] = result.id ? glGetUniformLocation(result.id, kUniformNames[i]) : -1;
    }
    if (result.id && result[Uniform::Texture] >= 0) {
        glUseProgram(result.id);
        glUniform1i(result[Uniform::Texture], 0);
    }
    return result;
}

}  // namespace

const char* const kFullscreenVertex = kPresentVertex;

ShaderProgram LinkProgram(const char* name, std::string_view vertexBody, std::string_view fragmentBody) {
    const std::string header = kHeader;
    return Link(name, header + std::string(vertexBody), header + std::string(fragmentBody));
}

ShaderLibrary::ShaderLibrary() {
    const std::string header = kHeader;
    const std::string textured = header + "#define TEXTURED 1\n";
    const std::string meshVertex = header + kMeshVertex;
    auto set = [this](Program p, ShaderProgram program) { programs_[static_cast<size_t>(p)] = program; };
    set(Program::Lit, Link("lit", meshVertex, header + kFog + kLitFragment));
    set(Program::LitTextured, Link("lit textured", meshVertex, textured + kFog + kDither + kLitFragment));
    set(Program::Unlit, Link("unlit", meshVertex, header + kFog + kEncode + kUnlitFragment));
    set(Program::UnlitTextured,
        Link("unlit textured", meshVertex, textured + kFog + kEncode + kUnlitFragment));
    set(Program::Text, Link("text", meshVertex, header + kEncode + kTextFragment));
    set(Program::Sky, Link("sky", header + kSkyVertex, header + kSkyFragment));
    set(Program::Present, Link("present", header + kPresentVertex, header + kEncode + kPresentFragment));
    if (const ShaderProgram& present = Get(Program::Present); present.id) {
        glUseProgram(present.id);
        glUniform1i(present[Uniform::EncodeOutput], 1);
    }
    glUseProgram(0);
}

ShaderLibrary::~ShaderLibrary() {
    for (const ShaderProgram& p : programs_) {
        if (p.id) glDeleteProgram(p.id);
    }
}

Program ShaderLibrary::For(const Material& material) {
    const bool textured = material.texture != nullptr;
    switch (material.shading) {
        case Shading::Lit:
            return textured ? Program::LitTextured : Program::Lit;
        case Shading::Unlit:
        case Shading::Sprite:
            return textured ? Program::UnlitTextured : Program::Unlit;
        case Shading::Text:
            return Program::Text;
        case Shading::Sky:
            return Program::Sky;
    }
    return Program::Unlit;
}

}  // namespace engine
