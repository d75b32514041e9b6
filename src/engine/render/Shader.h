#pragma once
// Shaders of their own, found by name, for full-screen passes and replacement renders: GLSL ES 3.00
// bodies that the renderer compiles on first use in each context, with tags that a replacement render
// matches against its materials' shaders.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Shader {
public:
    std::string name;
    /// Bodies without the version line. An empty vertex body draws a full-screen triangle with `vUv`.
    std::string vertex, fragment;
    std::vector<std::pair<std::string, std::string>> tags;  ///< Key and value, e.g. "RenderType", "Opaque".

    /// The value of tag `key`; empty when the shader has none.
    std::string_view Tag(std::string_view key) const;

    /// The shader of that name: one added, else a built-in one (made anew if it was removed); none when
    /// there is neither.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// Adds a shader under its name, replacing one of the same name.
    static void Add(std::shared_ptr<const Shader> shader);
    /// Forgets the shader of that name; whoever still holds it keeps it.
    static void Remove(std::string_view name);
};

using ShaderPtr = std::shared_ptr<const Shader>;

/// The engine's own shaders by name (BuiltInShaders.cpp); none for other names.
ShaderPtr MakeBuiltInShader(std::string_view name);

}  // namespace engine
