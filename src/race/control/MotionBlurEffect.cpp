/*
 * Smears the camera's image along the motion of the registered objects. MovingArea joins the
 * rectangles they swept; OnRenderImage then has the child camera draw their motion into a
 * temporary texture and blends the smear over the image inside that area. The registered objects
 * are shared by all effects, while each effect makes its own child camera in OnCreate and passes
 * the image on unblurred without it.
 */
#include "race/control/MotionBlurEffect.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "race/car/MotionVectorMaterialFactory.h"
#include "race/car/ObjectBlur.h"

std::set<ObjectBlur*>& MotionBlurEffect::BlurObjects() {
    if (!m_blurObjects) m_blurObjects = new std::set<ObjectBlur*>;
    return *m_blurObjects;
}

void MotionBlurEffect::OnCreate() {
    shader = engine::Shader::Find("Hidden/Motion Blur");
    engine::Object& child = engine::Object::Create("Velocity Camera (Auto-generated)", &Object());
    child.SetActive(false);
    m_velocityCamera = &child.AddComponent<engine::Camera>();
}

std::optional<engine::Rect> MotionBlurEffect::MovingArea(engine::Vec2 size) const {
    std::optional<engine::Rect> area;
    for (const ObjectBlur* object : BlurObjects()) {
        const std::optional<engine::Rect> swept = object->SweptArea(size);
        if (!swept) continue;
        if (!area) {
            area = swept;
            continue;
        }
        // The union keeps the outermost edges: x 10 to 30 joined with x 20 to 50 gives x 10 and w
        // 40.
        const float x0 = std::min(area->x, swept->x), y0 = std::min(area->y, swept->y);
        const float x1 = std::max(area->x + area->w, swept->x + swept->w);
        const float y1 = std::max(area->y + area->h, swept->y + swept->h);
        area = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    if (area) {
        // The margin is taken from the width for both directions. On an image 1000 pixels wide it
        // is 40, so width and height each grow by 80.
        const float margin = longest * size.x;
        area = engine::Rect{area->x - margin, area->y - margin, area->w + 2 * margin, area->h + 2 * margin};
    }
    return area;
}

void MotionBlurEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    const auto* camera = Object().GetComponent<engine::Camera>();
    // Where nothing moved the image stays as drawn, so the motion is drawn and smeared only where it did;
    // a frame in which nothing moves costs no pass at all.
    const std::optional<engine::Rect> area = MovingArea(engine::Vec2(source.Size()));
    // Only Full may leave early; the Velocity output still has to show a motion image in which
    // nothing moves.
    if (mode == Output::Full && !area) {
        if (destination) engine::Graphics::Blit(source, destination);
        return;
    }
    engine::ShaderPtr motion = MotionVectorMaterialFactory::MotionVectorShader();
    engine::RenderTexture* velocity =
        engine::RenderTexture::GetTemporary(source.Size(), 24, engine::TextureFormat::Linear);
    if (!camera || !m_velocityCamera || !motion || !velocity) {
        engine::Graphics::Blit(source, destination);
        engine::RenderTexture::ReleaseTemporary(velocity);
        return;
    }
    for (ObjectBlur* object : BlurObjects()) object->UseStretchMaterial();
    engine::Camera& lens = *m_velocityCamera;
    // CopyFrom comes first, because the settings after it replace some of the copied ones.
    lens.CopyFrom(*camera);
    lens.clear = engine::Camera::Clear::Color;
    lens.background = kStill;
    lens.targetTexture = velocity;
    lens.RenderWithShader(*motion, "RenderType");
    lens.targetTexture = nullptr;
    // Pairs with the switch above; without it the objects would keep the stretch material for
    // their normal drawing.
    for (ObjectBlur* object : BlurObjects()) object->UseRegularMaterial();

    switch (mode) {
        case Output::Full: {
            engine::Material& blend = EffectMaterial();
            blend.properties.SetTexture("_Velocity", velocity);
            blend.properties.SetFloat("_BlurScale", shutter);
            blend.properties.SetFloat("_MaxBlur", longest);
            // The blend covers just the moving area, so the whole image is copied first. area
            // holds a value here, since Full without one has returned above.
            if (destination) engine::Graphics::Blit(source, destination);
            engine::Graphics::Blit(source, destination, &blend, &*area);
            blend.properties.SetTexture("_Velocity", nullptr);
            break;
        }
        case Output::Velocity:
            engine::Graphics::Blit(*velocity, destination);
            break;
        case Output::Original:
            engine::Graphics::Blit(source, destination);
            break;
    }
    engine::RenderTexture::ReleaseTemporary(velocity);
}
