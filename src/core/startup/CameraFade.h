#pragma once
// The full-screen fade overlay of the splash scenes. It opens every scene from black and clears at
// the rate fadeDuration gives; StartFade moves it towards another colour.

#include "engine/gui/ImmediateGui.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// The part of an immediate-mode GUI style that the overlay uses.
struct GuiStyle {
    engine::TexturePtr normalBackground;  ///< Drawn over a control's rectangle.
};

class CameraFade : public engine::Behaviour {
public:
    GuiStyle m_BackgroundStyle;                             ///< Its normal background is the fade texture.
    engine::TexturePtr m_FadeTexture;                       ///< 1x1, the current colour; made at scene load.
    engine::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};  ///< The colour now covering the screen.
    engine::Color m_TargetScreenOverlayColor{0, 0, 0, 0};   ///< Where the running fade goes.
    engine::Color m_DeltaColor{0, 0, 0, 0};                 ///< Change per second of frame time.
    int m_FadeGUIDepth = -1000;                             ///< GUI depth of the overlay; lower is in front.
    float fadeDuration = 10;                                ///< Seconds of the opening fade from black.

    /// Makes `color` the current colour at once; the target and delta stay as they are.
    void SetScreenOverlayColor(engine::Color color);
    /// Fades from the current colour to `newScreenOverlayColor` over `duration` seconds (at once if <= 0).
    void StartFade(engine::Color newScreenOverlayColor, float duration);

    void OnStart() override;
    void OnGui(engine::ImmediateGui& gui) override;
};
