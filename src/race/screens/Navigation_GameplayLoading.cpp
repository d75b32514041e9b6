#include "race/screens/Navigation_GameplayLoading.h"

#include "engine/scene/Object.h"

void Navigation_GameplayLoading::OnEnable() {
    // On enabling rather than at the first step: the scene changes at the end of the frame that shows it.
    if (shown_) return;
    shown_ = true;
    if (mainCamera) mainCamera->SetActive(false);
    if (hudCamera) hudCamera->SetActive(false);
    if (PagingMarker* dots = loadingFeedbackPaging.Get()) dots->StartRoutine(dots->CallCoUpdate());
}
