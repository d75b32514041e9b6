#pragma once
// SimpleProgressBar: a row of equal segments, of which the first n show a highlight colour for
// progress n out of `maxProgress`. It builds the segments from a template once, when its scene
// starts; SetProgress colours them. The row starts at the anchor and grows towards +x.

#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SimpleProgressBar : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::gui::Graphic>> progressIndicator;  ///< The segments, "BAR0" first.
    engine::Color normalColor{1, 1, 1, 0.2f};                          ///< A segment not filled.
    engine::Color selectedColor{1, 1, 1, 1};                           ///< A filled segment.
    int maxProgress = 10;  ///< The number of segments; kept once built.
    /// The segment copied; its object's layout is its box, whose width is the segment's.
    engine::Ref<engine::gui::Graphic> indicatorTemplate;
    engine::Ref<engine::Object> indicatorsPivot;  ///< The anchor; none: the bar's own object.
    float xOffset = 0.3f;                         ///< Gap between segments, world units.

    /// Fills the first `progress` segments; 0 or less, or more than maxProgress, fills none.
    void SetProgress(int progress);

    void OnStart() override;

private:
    void GenerateIndicators();
};
