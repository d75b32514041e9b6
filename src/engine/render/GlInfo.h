#pragma once
// Facts about the current GL context, for choosing features (multisampling) and for the log.

#include <string>
#include <string_view>

namespace engine {

/// The current context's GL_RENDERER string ("" when no context is current).
std::string GlRendererName();
/// The current context's GL_VERSION string ("" when no context is current).
std::string GlVersionText();
/// Whether a renderer name is one of Mesa's software rasterisers, where multisampling costs too much.
bool IsSoftwareRenderer(std::string_view rendererName);

}  // namespace engine
