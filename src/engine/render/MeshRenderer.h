#pragma once
// Draws a mesh with a material at its object's pose.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material;
    /// A lighter mesh drawn instead of `mesh` where the renderer's bounds lie further than `farDistance`
    /// (world units) from a perspective camera; none: `mesh` at every distance.
    MeshPtr farMesh;
    float farDistance = 0;
    /// Never moves after the scene is built: the renderer may merge it with others of its material.
    bool isStatic = false;
    /// Among overlays and transparent renderers of one queue: lower draws first. Overlays of equal
    /// order draw in the order their renderers were first enabled.
    int sortingOrder = 0;
    /// Draw only inside clipRect (GUI scroll areas).
    bool clip = false;
    Rect clipRect;  ///< Screen pixels, origin bottom left.

    /// Every active and enabled renderer, in no particular order.
    static const std::vector<MeshRenderer*>& AllActive();
    /// Rises with each renderer's first enabling; a clone counts as new.
    uint64_t Serial() const { return serial_.value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// A number that a copy does not inherit.
    struct SerialNumber {
        uint64_t value = 0;
        SerialNumber() = default;
        SerialNumber(const SerialNumber&) {}
        SerialNumber& operator=(const SerialNumber&) { return *this; }
    };
    SerialNumber serial_;
    size_t activeIndex_ = 0;  ///< Place in AllActive() while enabled.
};

}  // namespace engine
