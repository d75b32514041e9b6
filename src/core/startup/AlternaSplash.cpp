/*
 * Runs the splash scene frame by frame, with the presence of tapjoySplash choosing the phase: once
 * SponsorPhase destroys and resets it, later frames go to MakerPhase. Both phases compare the
 * shared count with fixed marks, and the clock advances after them.
 */
#include "core/startup/AlternaSplash.h"

#include "core/store/PlayerPrefsX.h"
#include "engine/input/Input.h"

namespace {
void ShowWithChildren(engine::Object& object, bool shown) {
    object.SetActive(shown);
    for (size_t i = 0; i < object.ChildCount(); ++i) ShowWithChildren(object.Child(i), shown);
}
}  // namespace

void AlternaSplash::OnStart() {
    PlayerPrefsX::Init();
    if (tapjoySplash) {
        ShowWithChildren(*tapjoySplash, true);
        if (mardekoSplash) ShowWithChildren(*mardekoSplash, false);
    }
}

void AlternaSplash::OnFrame() {
    const bool tapped = engine::Input::PointerPressed(0);
    if (tapjoySplash) {
        SponsorPhase(tapped);
    } else {
        MakerPhase(tapped);
    }
    ClockStep();
}

void AlternaSplash::SponsorPhase(bool tapped) {
    if (count < 2.5f && tapped) {
        // Lands exactly on the mark; ClockStep then moves count past it, so the strict test below
        // starts the fade on a following frame.
        count = 2.5f;
        return;
    }
    if (count > 2.5f && !isFading) FadeToBlack(1);
    if (count > 3 && isFading) {
        // The flag and the clock are both reset, or the maker's phase would skip its own fade and
        // start part-way through its time.
        isFading = false;
        engine::Object::Destroy(*tapjoySplash);
        tapjoySplash.Reset();
        count = 0;
        if (mardekoSplash) ShowWithChildren(*mardekoSplash, true);
        fadeScript->StartFade({0, 0, 0, 0}, 1);
    }
}

void AlternaSplash::MakerPhase(bool tapped) {
    if (count < 3 && tapped) {
        count = 3;
        return;
    }
    if (count > 3 && !isFading) FadeToBlack(3);
    if (count > 4) HandOver();
}
