#pragma once
// Draws a mesh with a material at its object's pose.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material;
    /// Never moves after the scene is built: the renderer may merge it with others of its material.
    bool isStatic = false;
    /// Among overlays and transparent renderers of one queue: lower draws first.
    int sortingOrder = 0;
};

}  // namespace engine
