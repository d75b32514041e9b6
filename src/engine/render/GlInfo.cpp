/*
 * Reads identification strings from the current GL context and recognises software renderers by
 * name.
 */
#include "engine/render/GlInfo.h"

#include <GLES3/gl3.h>

namespace engine {

std::string GlRendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

std::string GlVersionText() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return text ? text : "";
}

bool IsSoftwareRenderer(std::string_view rendererName) {
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        // Matches anywhere in the name, so surrounding driver details do not matter, but letter
        // case does.
        if (rendererName.find(software) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace engine
