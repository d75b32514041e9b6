#pragma once
// The GLSL ES 3.00 programs of each shading, compiled once per context, with their uniform
// locations looked up by name once.

#include <array>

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
