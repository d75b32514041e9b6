/*
 * Runs the camera fly-over before a race and hands over to the race when it ends or the player
 * asks. Path events drive it: a path's start fades in from black, its second-to-last point fades
 * out, and its end moves index to the next path. The paint pass advances the fade and calls the
 * finish callback, which starts the game once the last path has set prepareToStart. Starting the
 * game switches the main camera on, releases the spawner and destroys the fly-over's objects, this
 * component's among them.
 */
#include "race/control/CameraFadeEX.h"

#include <cmath>

#include "core/GlobalInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "race/control/CameraPathAnimator.h"
#include "race/control/InRaceScreen.h"
#include "race/control/Instanciador.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};

engine::Color Add(engine::Color a, engine::Color b, float k) {
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a + b.a * k};
}

float SquaredDistance(engine::Color a, engine::Color b) {
    const engine::Vec4 d = a.ToVec4() - b.ToVec4();
    return glm::dot(d, d);
}

// Clamps first, so a colour step that overshoots cannot wrap around; 0.5 gives 128.
uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::lround(engine::Clamp01(channel) * 255));
}

/// A ghost race whose ghost could not be downloaded shows its fly-over without fades.
bool FadesShown() {
    return !(GlobalInfo::currentGameMode == GlobalInfo::GameModes::GhostMode &&
             !GlobalInfo::GhostDataLoadedSucessful);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

Instanciador* CameraFadeEX::Spawner() const {
    // The scene's own reference wins over the shared instance. Either may be null, so callers test
    // the result.
    return instanciador ? instanciador.Get() : Instanciador::Instance();
}

void CameraFadeEX::OnCreate() {
    m_FadeTexture = engine::Texture::Solid(0, 0, 0, 0);
    m_OnFadeFinish = [this] { OnFadeFinished(); };
    if (Instanciador* spawner = Spawner()) spawner->CanStart = false;
}

void CameraFadeEX::OnStart() {
    // The scene sets the references after creation; what creation does with them happens here.
    if (Instanciador* spawner = Spawner()) spawner->CanStart = false;
    StartSounds();
    StartRoutine("BlinkContinueMessage", BlinkContinueMessage());
    SetShown(mainCamera, false);
    if (InRaceScreen* screen = InRaceScreen::Registered()) screen->HideHudDuringFlyOver();
    Subscribe();
    // A first path that began before this listened still gets its fade-in.
    if (index == 0 && !paths.empty() && paths[0] && paths[0]->Playing()) Play();
}

void CameraFadeEX::OnEnable() {
    // Enabling again also replaces a callback that was passed to StartAlphaFade.
    m_OnFadeFinish = [this] { OnFadeFinished(); };
    Subscribe();
}

void CameraFadeEX::OnDisable() {
    Unsubscribe();
}

void CameraFadeEX::Subscribe() {
    // Both OnEnable and OnStart come here; removing the old listeners first keeps a path from
    // calling twice.
    Unsubscribe();
    for (auto& path : paths) {
        if (!path) continue;
        path->AddListener(
            {this, [this] { Play(); }, [this](int n) { PointReachedWithNumber(n); }, [this] { Finished(); }});
    }
    subscribed_ = true;
}

void CameraFadeEX::Unsubscribe() {
    if (!subscribed_) return;
    for (auto& path : paths) {
        if (path) path->RemoveListener(this);
    }
    subscribed_ = false;
}

void CameraFadeEX::StartSounds() {
    if (!usarSomFx) return;
    for (auto* source : {fans.Get(), motor.Get()}) {
        if (!source || !source->Clip()) continue;
        source->SetVolume(GlobalInfo::volumefx);
        source->Play();
    }
}

void CameraFadeEX::StopSoundsAtStart() {
    // Acts only while both sources play, so once they are stopped the later frames return here. A
    // time scale of 0 stops them as well as the start of the race.
    if (!usarSomFx || !fans || !motor || !fans->IsPlaying() || !motor->IsPlaying()) return;
    const Instanciador* spawner = Spawner();
    if (engine::Time::Scale() <= 0 || (spawner && spawner->CanStart)) {
        fans->Stop();
        motor->Stop();
    }
}

engine::Routine CameraFadeEX::BlinkContinueMessage() {
    for (;;) {
        const Instanciador* spawner = Spawner();
        // Tested again after each wait, so the blinking ends by itself once the race may start,
        // the message is gone or the object is inactive.
        if (!txtContinueMsg || (spawner && spawner->CanStart) || !Object().ActiveInHierarchy()) co_return;
        txtContinueMsg->SetActive(!txtContinueMsg->ActiveSelf());
        co_await engine::Seconds(kBlinkSeconds);
    }
}

bool CameraFadeEX::PlayerAsksToStart() const {
    if (engine::Input::PointerHeld(0)) return true;  // a touch counts as the primary button
    // Walks the key values by number, so a key counts only if its value lies between these two.
    for (int k = static_cast<int>(engine::Key::Escape); k <= static_cast<int>(engine::Key::PageDown); ++k) {
        if (engine::Input::KeyPressed(static_cast<engine::Key>(k))) return true;
    }
    // A gamepad's buttons are keys too.
    for (const char* button :
         {"Start", "Cross", "Circle", "Square", "Triangle", "Left Shoulder", "Right Shoulder"}) {
        if (engine::Input::ButtonPressed(button)) return true;
    }
    return false;
}

void CameraFadeEX::OnFrame() {
    StopSoundsAtStart();
    const Instanciador* spawner = Spawner();
    // A held pointer asks again every frame; the CanStart test ignores it once the race may start.
    if (PlayerAsksToStart() && spawner && !spawner->CanStart) StartGame();
}

void CameraFadeEX::Play() {
    StartAlphaFade(kBlack, true, kFadeSeconds);
}

void CameraFadeEX::Finished() {
    // Counts the finished paths, so paths[index] is the one now running.
    index += 1;
}

void CameraFadeEX::PointReachedWithNumber(int number) {
    if (index < 0 || index >= static_cast<int>(paths.size()) || !paths[index]) return;
    const CameraPathAnimator& path = *paths[index];
    // Points count from 0: a path of 5 fades out at number 3, leaving its last stretch for the
    // fade.
    if (path.PointCount() != number + 2) return;  // only the second-to-last point
    StartAlphaFade(kBlack, false, kFadeSeconds);
    // Set only on the last path; after an earlier one the finished fade does nothing and the next
    // path's start fades in again.
    if (!path.nextAnimation) prepareToStart = true;
}

void CameraFadeEX::OnFadeFinished() {
    if (prepareToStart) StartGame();
}

void CameraFadeEX::StartGame() {
    prepareToStart = false;
    SetShown(mainCamera, true);
    if (elementosHUD) {
        if (InRaceScreen* screen = InRaceScreen::Registered()) screen->BeginHud();
    }
    SetShown(logo, false);
    if (Instanciador* spawner = Spawner()) spawner->SetCanStart();
    engine::Object* rig = &Object();
    // Climbs two parents at most and stops early at a root.
    for (int up = 0; up < 2 && rig->Parent(); ++up) rig = rig->Parent();
    engine::Object::Destroy(*rig);
}

void CameraFadeEX::StartAlphaFade(engine::Color c, bool isFadeIn, float fadeDuration) {
    // Taking the colour at once also keeps the divisions below from dividing by zero.
    if (fadeDuration <= 0) {
        SetScreenOverlayColor(c);
        return;
    }
    // Both ends share the same red, green and blue, so only alpha moves: a fade-in over 2 s runs
    // from 1 to 0 at -0.5 per second.
    m_TargetScreenOverlayColor = isFadeIn ? c.WithAlpha(0) : c;
    SetScreenOverlayColor(isFadeIn ? c : c.WithAlpha(0));
    const engine::Color from = m_CurrentScreenOverlayColor, to = m_TargetScreenOverlayColor;
    m_DeltaColor = {(to.r - from.r) / fadeDuration, (to.g - from.g) / fadeDuration,
                    (to.b - from.b) / fadeDuration, (to.a - from.a) / fadeDuration};
}

void CameraFadeEX::StartAlphaFade(engine::Color c, bool isFadeIn, float fadeDuration, float fadeDelay) {
    StartAlphaFade(c, isFadeIn, fadeDuration);
    // Kept as a point in game time: a delay of 2 set at 10 holds the starting colour until 12.
    m_FadeDelay = static_cast<float>(engine::Time::GameTime()) + fadeDelay;
}

void CameraFadeEX::StartAlphaFade(engine::Color c, bool isFadeIn, float fadeDuration, float fadeDelay,
                                  std::function<void()> onFadeFinish) {
    StartAlphaFade(c, isFadeIn, fadeDuration, fadeDelay);
    m_OnFadeFinish = std::move(onFadeFinish);
}

void CameraFadeEX::SetScreenOverlayColor(engine::Color c) {
    m_CurrentScreenOverlayColor = c;
    // The colour lives in this single pixel, which is why the texture is drawn with a plain white
    // tint.
    m_FadeTexture->SetPixels(1, 1, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
}

void CameraFadeEX::AdvanceFade(float dt) {
    if (engine::Time::GameTime() <= m_FadeDelay) return;
    if (m_DeltaColor == engine::Color{0, 0, 0, 0}) return;  // no fade running
    // A fade whose steps land within rounding of the target ends there too: with steady frames the
    // steps often do, and the hand-over waits for the end of the last fade.
    const bool there = SquaredDistance(m_CurrentScreenOverlayColor, m_TargetScreenOverlayColor) < 1e-10f;
    // Ends the fade when less than one step is left: at -0.5 per second and 0.1 s a step is 0.05,
    // so an alpha of 0.04 snaps to 0 instead of passing it.
    if (there || std::abs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a) <
                     std::abs(m_DeltaColor.a) * dt) {
        SetScreenOverlayColor(m_TargetScreenOverlayColor);
        // Cleared before the callback, so that a new fade started in there keeps its own delta.
        m_DeltaColor = {0, 0, 0, 0};
        if (m_OnFadeFinish) m_OnFadeFinish();
    } else {
        SetScreenOverlayColor(Add(m_CurrentScreenOverlayColor, m_DeltaColor, dt));
    }
}

void CameraFadeEX::OnGui(engine::ImmediateGui& gui) {
    // The fade moves once a frame, in the paint pass, so it lasts its duration in game time.
    if (gui.CurrentPass() != engine::ImmediateGui::Pass::Paint) return;
    if (!FadesShown()) {
        SetScreenOverlayColor(m_TargetScreenOverlayColor);
        return;
    }
    AdvanceFade(engine::Time::Delta());
    if (m_CurrentScreenOverlayColor.a <= 0) return;
    const engine::Vec2 screen = gui.ScreenSize();
    gui.DrawTexture({-10, -10, screen.x + 10, screen.y + 10}, m_FadeTexture, {1, 1, 1, 1}, m_FadeGUIDepth);
}
