#pragma once
// An object that smears in the race camera's motion blur: it hands the blur its motion since the last
// frame, through a motion-vector material that stands in for its own while the blur draws the motion.

#include <optional>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// A rendered object that blurs (`ObjectBlur`), on the object of a mesh renderer.
class ObjectBlur : public engine::Behaviour {
public:
    engine::MaterialPtr m_stretchMaterial;  ///< Its motion-vector material.
    engine::MaterialPtr m_regularMaterial;  ///< The renderer's own material.
    engine::Mat4 m_prevModelMatrix{1};      ///< Its local-to-world matrix of the last frame.

    ObjectBlur() = default;
    ObjectBlur(const ObjectBlur& other) : Behaviour(other), m_prevModelMatrix(other.m_prevModelMatrix) {}
    ~ObjectBlur() override;

    /// The part of an image of `size` pixels (from its bottom left) that its mesh swept since the last
    /// frame, seen by `CameraInfo`'s camera; none when it moved less than a pixel there.
    std::optional<engine::Rect> SweptArea(engine::Vec2 size) const;

    /// Puts the motion-vector material on the renderer, remembering its own.
    void UseStretchMaterial();
    /// Gives the renderer its own material back.
    void UseRegularMaterial();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void SetUp();
    bool swapped_ = false;  ///< The motion-vector material stands in now.
};
