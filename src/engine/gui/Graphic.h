#pragma once
// What a GUI element draws: the shared part of Sprite and Label. A graphic draws through a
// MeshRenderer on its object (added when missing, with a mesh and material of its own), fills its
// object's Layout rectangle, and is rebuilt only when what it shows has changed.
// One graphic an object: a button's caption is a Label on a child of the button.

#include <optional>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace engine::gui {

class Layout;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};  ///< Tint, alpha included.
    /// Takes the pointer, so that it covers the controls behind it (a panel's background does).
    bool blocksPointer = true;

    /// Colour multiplied in by the control that owns the graphic (pressed, disabled looks).
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }
    /// The colour it draws with: `color` times the state tint.
    Color DrawnColor() const;
    /// The rectangle it filled at the last layout, in its object's space.
    Rect DrawnRect() const { return rect_; }
    /// Screen rectangle outside which it is cut off, if any (inside a scroll area).
    const std::optional<Rect>& Clip() const { return clip_; }
    engine::MeshRenderer* Renderer() const { return renderer_.Get(); }

    void OnCreate() override;

    /// The canvas calls this in each layout: the rectangle to fill, the draw order and the clip.
    void Refresh(Rect local, int order, const std::optional<Rect>& clip, float screenHeight);

protected:
    /// Refills `mesh` (vertices in the object's space) and sets the material's texture and shading.
    virtual void Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) = 0;
    /// True when what it shows differs from what it built last; checked every layout.
    virtual bool Changed(float screenHeight) const = 0;
    /// Forces a rebuild at the next layout.
    void MarkDirty() { dirty_ = true; }

private:
    Ref<engine::MeshRenderer> renderer_;
    Color stateTint_{1, 1, 1, 1};
    Rect rect_{};
    std::optional<Rect> clip_;
    bool dirty_ = true;
};

/// Four vertices and two triangles of a quad facing the GUI camera, appended to `mesh`.
void AppendQuad(Mesh& mesh, Rect position, Rect uv, Color color = {1, 1, 1, 1});

}  // namespace engine::gui
