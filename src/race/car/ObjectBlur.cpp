/*
 * Records an object's motion each late frame as matrices in its own motion-vector material, and
 * swaps that material in and out on the renderer. SweptArea reads back the matrix that OnLateFrame
 * stored, so it finds no area before the first late frame.
 */
#include "race/car/ObjectBlur.h"

#include <algorithm>
#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "race/car/MotionVectorMaterialFactory.h"
#include "race/control/CameraInfo.h"
#include "race/control/MotionBlurEffect.h"

// The effect was handed a raw pointer to this component, so it must forget it before the memory
// goes.
ObjectBlur::~ObjectBlur() {
    MotionBlurEffect::DeregisterObject(this);
}

// A copied component arrives without materials and makes its own here, so two objects never write
// their matrices into one material.
void ObjectBlur::SetUp() {
    m_stretchMaterial = MotionVectorMaterialFactory::NewMaterial();
    if (const auto* renderer = Object().GetComponent<engine::MeshRenderer>())
        m_regularMaterial = renderer->material;
    m_prevModelMatrix = Object().WorldMatrix();
}

void ObjectBlur::OnStart() {
    if (!m_stretchMaterial) SetUp();
}

void ObjectBlur::OnEnable() {
    // The first matrices may be set before the start hook has run.
    if (!m_stretchMaterial) SetUp();
    // Shown again after a while hidden, it starts still from where it is now.
    m_prevModelMatrix = Object().WorldMatrix();
    MotionBlurEffect::RegisterObject(this);
}

void ObjectBlur::OnDisable() {
    UseRegularMaterial();
    MotionBlurEffect::DeregisterObject(this);
}

void ObjectBlur::OnLateFrame() {
    const engine::Mat4& model = Object().WorldMatrix();
    const engine::Mat4 mv = CameraInfo::ViewMatrix * model;
    engine::MaterialProperties& values = m_stretchMaterial->properties;
    values.SetMatrix("_mv", mv);
    values.SetMatrix("_mvPrev", CameraInfo::PrevViewMatrix * m_prevModelMatrix);
    values.SetMatrix("_mvInvTrans", glm::inverse(glm::transpose(mv)));
    values.SetMatrix("_mvpPrev", CameraInfo::PrevViewProjMatrix * m_prevModelMatrix);
    // Stored last, since the previous-frame matrices above still need the old pose.
    m_prevModelMatrix = model;
}

std::optional<engine::Rect> ObjectBlur::SweptArea(engine::Vec2 size) const {
    const auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    const engine::Mat4* then = m_stretchMaterial ? m_stretchMaterial->properties.Matrix("_mvpPrev") : nullptr;
    if (!renderer || !renderer->mesh || !then) return std::nullopt;
    const engine::Mat4 now = CameraInfo::ViewProjectionMatrix * Object().WorldMatrix();
    const engine::Bounds& box = renderer->mesh->GetBounds();
    engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    float moved = 0;  // pixels, the most any corner of the box went
    // Each bit of the index picks max or min on one axis: corner 5 (binary 101) is max x, min y,
    // max z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec4 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z, 1);
        const engine::Vec4 a = now * p, b = *then * p;
        // A corner behind the camera may land anywhere on the image.
        if (a.w <= 1e-4f || b.w <= 1e-4f) return engine::Rect{0, 0, size.x, size.y};
        // Clip space to pixels: x/w of 0.5 on an image 800 wide gives (0.25 + 0.5) * 800 = 600.
        const engine::Vec2 pa = (engine::Vec2(a) / a.w * 0.5f + 0.5f) * size;
        const engine::Vec2 pb = (engine::Vec2(b) / b.w * 0.5f + 0.5f) * size;
        moved = std::max(moved, glm::length(pa - pb));
        low = glm::min(low, glm::min(pa, pb));
        high = glm::max(high, glm::max(pa, pb));
    }
    if (moved < 1 || high.x < 0 || high.y < 0 || low.x > size.x || low.y > size.y) return std::nullopt;
    // Not clipped to the image: an object partly off the left edge gives a negative x.
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void ObjectBlur::UseStretchMaterial() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    // A second call while swapped would save the motion-vector material as the regular one and
    // lose the real one.
    if (!renderer || swapped_ || !m_stretchMaterial) return;
    // The renderer's material may have changed since the set-up (a car's paint), so it is taken now.
    m_regularMaterial = renderer->material;
    renderer->material = m_stretchMaterial;
    swapped_ = true;
}

void ObjectBlur::UseRegularMaterial() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!swapped_) return;
    swapped_ = false;
    // A material that something else assigned during the swap is left in place.
    if (renderer && renderer->material == m_stretchMaterial) renderer->material = m_regularMaterial;
}
