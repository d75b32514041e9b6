/*
 * Copies the template into a row at start and later only recolours the copies. SetProgress does
 * nothing until the row is built, so progress set before OnStart is not kept.
 */
#include "core/kit/SimpleProgressBar.h"

#include <string>

#include "core/kit/RowPlacement.h"

void SimpleProgressBar::OnStart() {
    GenerateIndicators();
}

void SimpleProgressBar::GenerateIndicators() {
    if (maxProgress <= 0 || !indicatorTemplate) return;
    progressIndicator.assign(static_cast<size_t>(maxProgress), nullptr);
    engine::Object& anchor = indicatorsPivot ? *indicatorsPivot : Object();
    for (int i = 0; i < maxProgress; ++i) {
        engine::Object& copy =
            RowPlacement::CopyUnder(indicatorTemplate->Object(), anchor, "BAR" + std::to_string(i));
        progressIndicator[static_cast<size_t>(i)] = copy.GetComponent<engine::gui::Graphic>();
        const float w = RowPlacement::BoxWorldWidth(copy);
        const engine::Vec3 at = anchor.Position();
        const float step = static_cast<float>(i);
        // With segments 1 unit wide and the default gap of 0.3, segment 2 lies 2.6 units right of
        // the anchor.
        RowPlacement::PlaceAt(copy, anchor, {at.x + step * w + step * xOffset, at.y, at.z});
    }
}

void SimpleProgressBar::SetProgress(int progress) {
    if (progressIndicator.empty()) return;
    const bool none = progress <= 0 || progress > maxProgress;
    // maxProgress is public and may change after the build, so the loop is also bounded by the
    // segments that exist.
    for (int i = 0; i < maxProgress && i < static_cast<int>(progressIndicator.size()); ++i) {
        engine::gui::Graphic* segment = progressIndicator[static_cast<size_t>(i)].Get();
        if (!segment) continue;
        segment->color = !none && i < progress ? selectedColor : normalColor;
    }
}
