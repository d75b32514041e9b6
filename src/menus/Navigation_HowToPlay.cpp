/*
 * Switches two pages by setting all three objects on each call, so the result does not depend on
 * the page shown before; start-up takes the same path to the first page.
 */
#include "menus/Navigation_HowToPlay.h"

namespace {
// An unset reference is skipped, so the remaining objects still switch.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

const engine::CallTable& Navigation_HowToPlay::Calls() const {
    using N = Navigation_HowToPlay;
    return engine::CallsOf<N>(
        {{"ShowGameplayTouch", &N::ShowGameplayTouch}, {"ShowGameplayButton", &N::ShowGameplayButton}});
}

void Navigation_HowToPlay::OnCreate() {
    Claim(*this);
}

void Navigation_HowToPlay::OnStart() {
    ShowGameplayTouch();
}

void Navigation_HowToPlay::ShowGameplayTouch() {
    Show(gameplayTouch, true);
    Show(gameplayButton, false);
    Show(btnNext, false);
}

void Navigation_HowToPlay::ShowGameplayButton() {
    Show(gameplayTouch, false);
    Show(gameplayButton, true);
    Show(btnNext, true);
}
