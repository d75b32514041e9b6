/*
 * Builds a row of dots from a template and lights the one at the current index, either on request
 * through Page or by a repeating routine while waiting. SetUp ties the parts together: it rebuilds
 * the row, recolours it and starts the loop, whose flag keeps a second loop from running beside
 * the first.
 */
#include "core/kit/PagingMarker.h"

#include <string>

#include "core/kit/RowPlacement.h"

namespace {
constexpr float kDotGap = 5;       ///< World units between dots, as every set-up writes it.
constexpr double kStepTime = 0.8;  ///< Game seconds of one waiting step.
}  // namespace

const engine::CallTable& PagingMarker::Calls() const {
    return engine::CallsOf<PagingMarker>({{"CallCoUpdate", &PagingMarker::StartCoUpdate}});
}

void PagingMarker::OnStart() {
    SetUp();
}

void PagingMarker::OnEnable() {
    // The first enabling waits for the start, so that the scene has set the fields by then.
    if (setUpOnce_) SetUp();
}

void PagingMarker::OnDisable() {
    // The engine ends the marker's routines with it; the next start begins a new loop.
    pagingAnimationStarted = false;
}

void PagingMarker::SetUp() {
    setUpOnce_ = true;
    // The order matters: placing the dots reads the gap, and colouring needs the dots to exist.
    xOffset = kDotGap;
    GenerateIndicators();
    SetIndicatorsColor(currentPageIndex);
    if (isLoading) StartRoutine(CallCoUpdate());
}

void PagingMarker::GenerateIndicators() {
    if (maxPages < 1 || !indicatorTemplate) return;
    for (const auto& dot : pageIndicator) {
        if (engine::gui::Graphic* g = dot.Get()) engine::Object::Destroy(g->Object());
    }
    pageIndicator.assign(static_cast<size_t>(maxPages), nullptr);
    halfLength = maxPages / 2;
    const bool even = maxPages % 2 == 0;
    engine::Object& pivot = indicatorsPivot ? *indicatorsPivot : Object();
    for (int i = 0; i < maxPages; ++i) {
        engine::Object& copy =
            RowPlacement::CopyUnder(indicatorTemplate->Object(), pivot, "PageIndicator" + std::to_string(i));
        const float w = RowPlacement::BoxWorldWidth(copy);
        if (even) evenXOffset = w * 0.5f;
        pageIndicator[static_cast<size_t>(i)] = copy.GetComponent<engine::gui::Graphic>();
        const engine::Vec3 at = pivot.Position();
        const float s = w + xOffset;
        float base = at.x;
        // An even row has no middle dot, so its base moves right by half a dot and half a gap.
        // Four dots 10 wide with a gap of 5 have base 7.5 and step 15, giving -22.5, -7.5, 7.5 and
        // 22.5 around the pivot; three stand at -15, 0 and 15.
        if (even) base = at.x + evenXOffset + xOffset * 0.5f;
        float x = base;
        if (i < halfLength) x = base - s * static_cast<float>(halfLength - i);
        if (i > halfLength) x = base + s * static_cast<float>(i - halfLength);
        RowPlacement::PlaceAt(copy, pivot, {x, at.y, at.z});
    }
}

void PagingMarker::SetIndicatorsColor(int currentPage) {
    for (size_t i = 0; i < pageIndicator.size(); ++i) {
        engine::gui::Graphic* dot = pageIndicator[i].Get();
        if (!dot) continue;
        dot->color = static_cast<int>(i) == currentPage ? selectedColor : normalColor;
    }
}

void PagingMarker::Page(bool pagingUp) {
    const int n = static_cast<int>(pageIndicator.size());
    int next = 0;
    if (pagingUp) {
        next = currentPageIndex >= n - 1 ? 0 : currentPageIndex + 1;
    } else {
        next = currentPageIndex - 1 < 0 ? n - 1 : currentPageIndex - 1;
    }
    currentPageIndex = next;
    SetIndicatorsColor(currentPageIndex);
}

engine::Routine PagingMarker::CallCoUpdate() {
    // SetUp may run again while the loop lives, so a second start ends here instead of doubling
    // the pace.
    if (pagingAnimationStarted) co_return;
    pagingAnimationStarted = true;
    while (true) co_await CoUpdate();
}

engine::Routine PagingMarker::CoUpdate() {
    // The index runs up to maxPages itself: with 3 dots it goes 0, 1, 2, 3, 0, and at 3 no dot is
    // lit for one step.
    currentPageIndex = currentPageIndex < maxPages ? currentPageIndex + 1 : 0;
    SetIndicatorsColor(currentPageIndex);
    co_await engine::Seconds(kStepTime);
}

void PagingMarker::StartCoUpdate() {
    StartRoutine(CallCoUpdate());
}
