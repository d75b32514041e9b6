/*
 * Covers the screen with a 1x1 texture whose colour moves towards a target. StartFade turns the
 * colour difference into a rate per second, and each OnGui call applies that rate for one frame's
 * time before drawing. OnStart must create the texture before the overlay can be drawn.
 */
#include "core/startup/CameraFade.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Time.h"
#include "engine/render/Camera.h"

namespace {
uint8_t Byte(float channel) {
    // Clamping comes first so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void CameraFade::SetScreenOverlayColor(engine::Color color) {
    m_CurrentScreenOverlayColor = color;
    // Before OnStart there is no texture, so the colour is only recorded.
    if (m_FadeTexture) {
        m_FadeTexture->SetPixels(1, 1, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)});
    }
}

void CameraFade::StartFade(engine::Color newScreenOverlayColor, float duration) {
    if (!(duration > 0)) {  // also not a number
        SetScreenOverlayColor(newScreenOverlayColor);
        return;
    }
    m_TargetScreenOverlayColor = newScreenOverlayColor;
    const engine::Color& c = m_CurrentScreenOverlayColor;
    // Going from alpha 1 to 0 over 10 seconds gives -0.1 per second.
    m_DeltaColor = {(newScreenOverlayColor.r - c.r) / duration, (newScreenOverlayColor.g - c.g) / duration,
                    (newScreenOverlayColor.b - c.b) / duration, (newScreenOverlayColor.a - c.a) / duration};
}

void CameraFade::OnStart() {
    m_FadeTexture = engine::Texture::Solid(0, 0, 0, 0);
    m_BackgroundStyle.normalBackground = m_FadeTexture;
    SetScreenOverlayColor(m_CurrentScreenOverlayColor);
    // Black must be current before StartFade, which computes its rate from the current colour.
    SetScreenOverlayColor({0, 0, 0, 1});
    StartFade({0, 0, 0, 0}, fadeDuration);
}

void CameraFade::OnGui(engine::ImmediateGui& gui) {
    const engine::Color& c = m_CurrentScreenOverlayColor;
    const engine::Color& t = m_TargetScreenOverlayColor;
    const float distance = (c.r - t.r) * (c.r - t.r) + (c.g - t.g) * (c.g - t.g) + (c.b - t.b) * (c.b - t.b) +
                           (c.a - t.a) * (c.a - t.a);
    // This is a squared distance, so the fade counts as finished within about 0.00001 of the
    // target.
    if (distance >= 1e-10f) {
        const float dt = engine::Time::Delta();
        // Alpha alone decides the last step: with 0.03 left and a step of 0.05, the colour snaps
        // to the target instead of overshooting it.
        if (std::abs(c.a - t.a) < std::abs(m_DeltaColor.a) * dt) {
            m_DeltaColor = {0, 0, 0, 0};
            SetScreenOverlayColor(t);
        } else {
            SetScreenOverlayColor({c.r + m_DeltaColor.r * dt, c.g + m_DeltaColor.g * dt,
                                   c.b + m_DeltaColor.b * dt, c.a + m_DeltaColor.a * dt});
        }
    }
    if (m_CurrentScreenOverlayColor.a > 0) {
        const engine::Vec2 screen = gui.ScreenSize();
        gui.DrawTexture({-10, -10, screen.x + 10, screen.y + 10}, m_BackgroundStyle.normalBackground,
                        {1, 1, 1, 1}, m_FadeGUIDepth);
    }
}
