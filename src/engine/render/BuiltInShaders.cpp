#include <string>

#include "engine/render/Shader.h"

namespace engine {
namespace {

// Motion is stored around the mid-grey of an 8-bit target: red and green hold the image's own motion
// since the last frame in fractions of its size, times 4 (so up to an eighth of it either way).
// Still pixels keep the clear colour (0.4980392, 0.5, 0.4980392, 0.5).

// Each vertex knows where it is now (the renderer's matrices) and where it was a frame ago
// ("_mvpPrev"). Vertices on the side facing away from the motion are left behind at their old place, so
// the object's velocity covers the whole path it swept, not only where it ends.
constexpr const char* kMotionVectorsVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 _mv;
uniform mat4 _mvPrev;
uniform mat4 _mvInvTrans;
uniform mat4 _mvpPrev;
out vec4 vNow;
out vec4 vThen;

void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 motion = (_mv * p).xyz - (_mvPrev * p).xyz;
    vec3 normal = mat3(_mvInvTrans) * aNormal;
    vNow = uViewProj * (uModel * p);
    vThen = _mvpPrev * p;
    gl_Position = dot(motion, normal) < 0.0 ? vThen : vNow;
}
)";

constexpr const char* kMotionVectorsFragment = R"(
in vec4 vNow;
in vec4 vThen;
out vec4 fragColor;

void main() {
    vec2 motion = vec2(0.0);
    // A point that was behind the camera a frame ago has no place on the image to have come from.
    if (vNow.w > 1e-4 && vThen.w > 1e-4) motion = (vNow.xy / vNow.w - vThen.xy / vThen.w) * 0.5;
    vec2 stored = clamp(vec2(0.4980392, 0.5) + motion * 4.0, 0.0, 1.0);
    fragColor = vec4(stored, 0.4980392, 0.5);
}
)";

// Smears each pixel of the image along its own motion with a few taps, centred on the pixel. A pixel
// that moved less than a pixel and a half (or lies in the still clear colour) is copied unchanged, so
// whatever does not move stays sharp.
constexpr const char* kMotionBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform sampler2D _Velocity;
uniform float _BlurScale;  // fraction of a frame's motion smeared
uniform float _MaxBlur;    // longest smear, fraction of the image's width
out vec4 fragColor;

const int kTaps = 8;

void main() {
    vec2 motion = (texture(_Velocity, vUv).rg - vec2(0.4980392, 0.5)) / 4.0 * _BlurScale;
    vec2 size = vec2(textureSize(uTexture, 0));
    float pixels = length(motion * size);
    if (pixels < 1.5) {
        fragColor = texture(uTexture, vUv);
        return;
    }
    float longest = _MaxBlur * size.x;
    if (pixels > longest) motion *= longest / pixels;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        float t = (float(i) + 0.5) / float(kTaps) - 0.5;
        sum += texture(uTexture, vUv + motion * t);
    }
    fragColor = sum / float(kTaps);
}
)";

// Copies the values as stored: an sRGB frame would encode a data image's values ("uStoredValues" 1),
// so they are decoded first, and a motion image shows its mid-grey as mid-grey, opaque.
constexpr const char* kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uStoredValues;
out vec4 fragColor;

vec3 ToLinear(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}

void main() {
    vec4 c = texture(uTexture, vUv);
    fragColor = uStoredValues > 0.5 ? vec4(ToLinear(c.rgb), 1.0) : c;
}
)";

}  // namespace

ShaderPtr MakeBuiltInShader(std::string_view name) {
    auto make = [&](std::string vertex, std::string fragment,
                    std::vector<std::pair<std::string, std::string>> tags = {}) {
        auto shader = std::make_shared<Shader>();
        shader->name = std::string(name);
        shader->vertex = std::move(vertex);
        shader->fragment = std::move(fragment);
        shader->tags = std::move(tags);
        return shader;
    };
    if (name == "Hidden/Motion Vectors") {
        return make(kMotionVectorsVertex, kMotionVectorsFragment, {{"RenderType", "MotionVectors"}});
    }
    if (name == "Hidden/Motion Blur") return make("", kMotionBlurFragment);
    if (name == "Hidden/Blit Copy") return make("", kCopyFragment);
    return nullptr;
}

}  // namespace engine
