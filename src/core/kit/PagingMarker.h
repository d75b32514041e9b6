#pragma once
// PagingMarker: a row of page dots under a paged list, the current page's dot lit; with `isLoading`
// a waiting indicator, whose dots light one after another, a step every 0.8 game seconds, while a
// request or a load runs. The dots are copies of a template that the marker builds and places.
//
//   marker.maxPages = pages;
//   marker.SetUp();              // screens run it again after changing the page count
//   marker.Page(true);           // the next page, round to the first after the last
//
// A dot's width is the width of the template's box (its layout); the row is centred on the pivot,
// one box and `xOffset` apart.

#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PagingMarker : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::gui::Graphic>> pageIndicator;  ///< The dots, index 0 leftmost.
    engine::Color normalColor{1, 1, 1, 0.35f};                     ///< An unlit dot.
    engine::Color selectedColor{1, 1, 1, 1};                       ///< The lit dot.
    int currentPageIndex = 0;                                      ///< The lit dot.
    int maxPages = 0;                                              ///< The number of dots.
    engine::Ref<engine::gui::Graphic> indicatorTemplate;  ///< The dot copied; its object's layout is its box.
    engine::Ref<engine::Object> indicatorsPivot;  ///< What the row is centred on; none: the marker's object.
    float xOffset = 0.1f;                         ///< Gap between dots, world units; 5 from set-up on.
    int halfLength = 0;                           ///< maxPages / 2.
    float evenXOffset = 0;                        ///< Half a dot's width when the count is even, world units.
    bool isLoading = false;                       ///< A waiting indicator.
    bool pagingAnimationStarted = false;          ///< The waiting loop runs.

    /// Builds the row, lights the current dot and, for a waiting indicator, starts the waiting loop.
    /// Runs when the marker is first enabled and at every later enabling.
    void SetUp();
    /// Builds `maxPages` dots in place of the old ones; nothing when maxPages is below 1.
    void GenerateIndicators();
    /// Lights the dot `currentPage`; every other dot, or all of them for an index off the row, unlit.
    void SetIndicatorsColor(int currentPage);
    /// The next page (round to the first) or the one before (round to the last).
    void Page(bool pagingUp);
    /// The waiting loop, for the caller to start: one CoUpdate after another until the marker is
    /// deactivated; it ends at once while another loop runs.
    engine::Routine CallCoUpdate();
    /// One waiting step: the next index (0 after maxPages), then 0.8 game seconds.
    engine::Routine CoUpdate();

    const engine::CallTable& Calls() const override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// "CallCoUpdate" called by name: starts the waiting loop on this marker.
    void StartCoUpdate();
    bool setUpOnce_ = false;
};
