/*
 * Keeps one process-wide list of shaders, searched in order by name; a name that is not there
 * falls back to the built-in shaders, and one found that way joins the list, so later lookups
 * share it.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<ShaderPtr>& Shaders() {
    static std::vector<ShaderPtr> shaders;
    return shaders;
}
}  // namespace

std::string_view Shader::Tag(std::string_view key) const {
    for (const auto& [k, value] : tags) {
        if (k == key) return value;
    }
    return {};
}

ShaderPtr Shader::Find(std::string_view name) {
    for (const ShaderPtr& shader : Shaders()) {
        if (shader->name == name) return shader;
    }
    ShaderPtr builtIn = MakeBuiltInShader(name);
    if (builtIn) Shaders().push_back(builtIn);
    return builtIn;
}

void Shader::Add(ShaderPtr shader) {
    // Find returns the first match, so an older shader of that name would hide the new one.
    Remove(shader->name);
    Shaders().push_back(std::move(shader));
}

void Shader::Remove(std::string_view name) {
    std::erase_if(Shaders(), [&](const ShaderPtr& s) { return s->name == name; });
}

}  // namespace engine
