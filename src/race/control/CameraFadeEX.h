#pragma once
// The fly-over before a race: camera paths fly over the track while crowd and engine sounds play and
// a continue message blinks; each path fades in from black and fades out near its end. It holds the
// countdown back, and hands over to the race when the last path has faded out or at the player's
// first touch or key: race camera and in-race screen shown, countdown allowed, fly-over rig removed.
//
// The rig: a root object, a child, and under it the object carrying this behaviour (the rig is the
// object two levels up, removed at the hand-over). The paths may sit anywhere in the rig.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class AudioSource;
class ImmediateGui;
}  // namespace engine
class Instanciador;
class CameraPathAnimator;

/// The fly-over driver (`CameraFadeEX`).
class CameraFadeEX : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 10;   ///< Game seconds of each fade.
    static constexpr double kBlinkSeconds = 3;  ///< Game seconds between blinks of the message.

    std::vector<engine::Ref<CameraPathAnimator>> paths;  ///< Played one after another.
    int index = 0;                                       ///< The path now playing.
    bool prepareToStart = false;                 ///< The last path's fade-out has begun; its end hands over.
    engine::Ref<Instanciador> instanciador;      ///< The spawner; the scene's one when unset.
    engine::Ref<engine::Object> mainCamera;      ///< The race camera's object, hidden while flying.
    engine::Ref<engine::Object> elementosHUD;    ///< When set, the in-race screen starts at the hand-over.
    engine::Ref<engine::Object> logo;            ///< Hidden at the hand-over.
    engine::Ref<engine::Object> txtContinueMsg;  ///< The blinking continue message.
    bool usarSomFx = false;                      ///< Play the crowd and engine sounds.
    engine::Ref<engine::AudioSource> fans;       ///< Crowd.
    engine::Ref<engine::AudioSource> motor;      ///< Engines.

    engine::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};  ///< The overlay now.
    engine::Color m_TargetScreenOverlayColor{0, 0, 0, 0};   ///< What the fade runs to.
    engine::Color m_DeltaColor{0, 0, 0, 0};                 ///< Change per game second.
    float m_FadeDelay = 0;                                  ///< Game time before which the fade stands.
    int m_FadeGUIDepth = -1000;            ///< In front of the other immediate-mode drawings.
    std::function<void()> m_OnFadeFinish;  ///< Run when a fade reaches its target.
    engine::TexturePtr m_FadeTexture;      ///< 1 × 1, the overlay's colour.

    /// A path has started: fade in from black.
    void Play();
    /// A path has ended.
    void Finished();
    /// A path passed control point `number`: from the second-to-last point, fade out.
    void PointReachedWithNumber(int number);
    void OnFadeFinished();
    /// The hand-over to the race.
    void StartGame();
    void StartAlphaFade(engine::Color newScreenOverlayColor, bool isFadeIn, float fadeDuration);
    void StartAlphaFade(engine::Color newScreenOverlayColor, bool isFadeIn, float fadeDuration,
                        float fadeDelay);
    void StartAlphaFade(engine::Color newScreenOverlayColor, bool isFadeIn, float fadeDuration,
                        float fadeDelay, std::function<void()> onFadeFinish);
    void SetScreenOverlayColor(engine::Color newScreenOverlayColor);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui(engine::ImmediateGui& gui) override;

private:
    Instanciador* Spawner() const;
    void Subscribe();
    void Unsubscribe();
    void StartSounds();
    void StopSoundsAtStart();
    bool PlayerAsksToStart() const;
    engine::Routine BlinkContinueMessage();
    /// One step of the running fade, by the frame's game time.
    void AdvanceFade(float dt);

    bool subscribed_ = false;
};
