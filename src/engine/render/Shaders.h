#pragma once
// The GLSL ES 3.00 programs of each shading, compiled once per context, with their uniform
// locations looked up by name once.

#include <array>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

enum class Uniform {
    ViewProj,
    Model,
    NormalMatrix,
    UvScale,
    Color,
    Emission,
    Gloss,
    Shininess,
    Texture,
    CameraPos,
    SunDir,
    SunColor,
    SkyAmbient,
    GroundAmbient,
    FogColor,
    Fog,
    Zenith,
    Horizon,
    InverseViewProj,
    Fullscreen,
    EncodeOutput,
    Count
};

/// Every program the renderer uses. Lit and Unlit come with and without a texture, so that
/// untextured surfaces (most of the world) skip the sampling.
enum class Program { Lit, LitTextured, Unlit, UnlitTextured, Text, Sky, Present, Count };

struct ShaderProgram {
    unsigned id = 0;  ///< 0 when it failed to compile (draws with it are skipped).
    std::array<int, static_cast<size_t>(Uniform::Count)> uniforms{};
    int operator[](Uniform u) const { return uniforms[static_cast<size_t>(u)]; }
};

/// Compiles and links GLSL ES 3.00 bodies (the version line and precision are added) and looks up the
/// uniforms above; id 0, with a log line, when that fails.
ShaderProgram LinkProgram(const char* name, std::string_view vertexBody, std::string_view fragmentBody);
/// A vertex body that draws a full-screen triangle from three vertices and no buffers, with `vUv` over
/// 0 to 1.
extern const char* const kFullscreenVertex;

class ShaderLibrary {
public:
    ShaderLibrary();
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    const ShaderProgram& Get(Program p) const { return programs_[static_cast<size_t>(p)]; }
    /// The program that draws a material.
    static Program For(const Material& material);

private:
    std::array<ShaderProgram, static_cast<size_t>(Program::Count)> programs_{};
};

}  // namespace engine
