/*
 * Checks two widgets that build a row of sprites from a hidden template: the dots of PagingMarker
 * and the segments of SimpleProgressBar. The fixture supplies a canvas pivot, a holder for the
 * widget and the template, and the progress bar's fixture builds on the same parts. A test fills
 * in the widget's fields and then runs a frame, in which the row is built; before that there is
 * nothing to read. Lit sprites are told from the rest by colour, and positions are read relative
 * to the pivot after a layout.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleProgressBar.h"
#include "engine/gui/Sprite.h"

namespace {

using engine::Color;
using engine::Object;

constexpr Color kOff{0, 0, 1, 1};
// Must differ from kOff, as Lit and Filled recognise a sprite's state by comparing its colour with
// this one.
constexpr Color kOn{1, 0.5f, 0, 1};

class MarksTest : public KitTest {
protected:
    /// A centred pivot in the middle of the canvas, and a template `width` world units wide, hidden.
    MarksTest() {
        pivot.AddComponent<engine::gui::Layout>()
            .Anchor({0.5f, 0.5f})
            .Sized(engine::gui::Px(0), engine::gui::Px(0));
        NewHolder();
    }
    /// The object the marker sits on: away from the pivot, so that the two can be told apart.
    void NewHolder() {
        holder = &Object::Create("Marker", &canvas.Object());
        holder->AddComponent<engine::gui::Layout>()
            .Anchor({0.5f, 0.5f})
            .Offset(engine::gui::Px(-100), engine::gui::Px(50));
    }
    engine::gui::Sprite& Template(float width) {
        Object& o = Object::Create("Dot", &canvas.Object());
        o.AddComponent<engine::gui::Layout>().Sized(engine::gui::Px(width), engine::gui::Px(width));
        // Hidden, so that the template itself is never seen as one more dot.
        o.SetActive(false);
        return o.AddComponent<engine::gui::Sprite>();
    }
    // The fields are set after the component is added but before its first frame, so a test can
    // still change them, isLoading for instance. Without usePivot the row is built around the
    // holder itself.
    PagingMarker& Marker(int pages, float width, bool usePivot) {
        auto& marker = holder->AddComponent<PagingMarker>();
        marker.indicatorTemplate = Template(width);
        if (usePivot) marker.indicatorsPivot = pivot;
        marker.maxPages = pages;
        marker.normalColor = kOff;
        marker.selectedColor = kOn;
        return marker;
    }
    /// Where each dot lies, world x from its pivot's, after the canvas has laid them out.
    std::vector<float> Offsets(const PagingMarker& marker) {
        canvas.LayOut();
        // Mirrors the marker's own choice: the pivot when it has one, otherwise the object it sits
        // on.
        const Object& at = marker.indicatorsPivot ? *marker.indicatorsPivot : marker.Object();
        std::vector<float> out;
        for (const auto& dot : marker.pageIndicator)
            out.push_back(dot->Object().Position().x - at.Position().x);
        return out;
    }
    /// The lit dot, or -1 when none is.
    static int Lit(const PagingMarker& marker) {
        for (size_t i = 0; i < marker.pageIndicator.size(); ++i) {
            if (marker.pageIndicator[i]->color == kOn) return static_cast<int>(i);
        }
        return -1;
    }

    // Initialised before the constructor's body runs, which already adds a layout to it.
    Object& pivot = Object::Create("Pivot", &canvas.Object());
    // A pointer, because the row test destroys the holder and makes a new one for each case.
    Object* holder = nullptr;
};

TEST_F(MarksTest, TheRowIsCentredOnItsPivotOneBoxAndFiveUnitsApart) {
    struct Case {
        int pages;
        bool pivot;
        std::vector<float> offsets;
    };
    // The step is the dot's width of 2 plus the gap of 5, so 7, and the first dot lies half the
    // row to the left: for four dots -(4 - 1) * 7 / 2 = -10.5.
    const Case cases[] = {{3, true, {-7, 0, 7}},
                          {4, true, {-10.5f, -3.5f, 3.5f, 10.5f}},
                          {1, true, {0}},
                          {3, false, {-7, 0, 7}},
                          {4, false, {-10.5f, -3.5f, 3.5f, 10.5f}}};
    for (const Case& c : cases) {
        PagingMarker& marker = Marker(c.pages, 2, c.pivot);
        Frames(2);
        const std::vector<float> offsets = Offsets(marker);
        ASSERT_EQ(offsets.size(), c.offsets.size()) << c.pages;
        for (size_t i = 0; i < offsets.size(); ++i)
            EXPECT_NEAR(offsets[i], c.offsets[i], 1e-3) << c.pages << " dots";
        EXPECT_EQ(marker.xOffset, 5);
        EXPECT_EQ(marker.pageIndicator[0]->Object().Name(), "PageIndicator0");
        Object::DestroyNow(*holder);
        // Clears the pivot for the next case, from the last child down, since each removal
        // shortens the list.
        for (size_t i = pivot.ChildCount(); i-- > 0;) Object::DestroyNow(pivot.Child(i));
        NewHolder();
    }
}

TEST_F(MarksTest, PagingGoesRoundAtBothEndsAndAnIndexOffTheRowLightsNone) {
    PagingMarker& marker = Marker(3, 2, true);
    Frames(1);
    EXPECT_EQ(Lit(marker), 0);
    // From the first page back is the last one, index 2 of 3, and one step forward from there is 0
    // again.
    marker.Page(false);
    EXPECT_EQ(Lit(marker), 2);
    marker.Page(true);
    EXPECT_EQ(Lit(marker), 0);
    marker.Page(true);
    marker.Page(true);
    EXPECT_EQ(marker.currentPageIndex, 2);
    // An index past the row is not clamped to the last dot; it turns them all off.
    marker.SetIndicatorsColor(5);
    EXPECT_EQ(Lit(marker), -1);
}

TEST_F(MarksTest, SetUpAgainReplacesTheDotsAndNoPagesLeavesThem) {
    PagingMarker& marker = Marker(6, 2, true);
    Frames(1);
    marker.maxPages = 3;
    marker.SetUp();
    // The frame lets the six old dots go, so that the count sees the new ones alone.
    Frames(1);
    ASSERT_EQ(pivot.ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pivot.Child(i).Name(), "PageIndicator" + std::to_string(i));
    marker.maxPages = 0;
    marker.SetUp();
    Frames(1);
    EXPECT_EQ(pivot.ChildCount(), 3u);
}

TEST_F(MarksTest, AWaitingIndicatorLightsEachDotInTurnThenNoneEveryEightTenthsOfASecond) {
    PagingMarker& marker = Marker(3, 2, true);
    marker.isLoading = true;
    Frames(1);
    // The first step is taken at once, in the first frame, so the list starts with 1 and not 0.
    // The index runs through 0, 1, 2 and 3, and 3 matches no dot, which gives the dark step.
    std::vector<int> seen = {Lit(marker)};
    for (int step = 0; step < 5; ++step) {
        Run(0.8);
        seen.push_back(Lit(marker));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, 0, 1, 2}));
}

TEST_F(MarksTest, StartingTheLoopEveryFrameRunsOneLoopAndALaterEnablingStartsAnother) {
    PagingMarker& marker = Marker(3, 2, true);
    Frames(1);
    for (int frame = 0; frame < 600; ++frame) {
        // Asks for the loop in every frame. If each call started one more loop, the index would
        // run far ahead of the thirteen steps counted below.
        engine::CallByName(marker, "CallCoUpdate");
        Frames(1);
    }
    // Steps at 0, 0.8, ... 9.6 s: thirteen, round a cycle of four.
    EXPECT_EQ(marker.currentPageIndex, 13 % 4);
    // Switching the object off ends the loop and clears the flag; if the flag stayed set, the next
    // start would be taken for a repeat and ignored.
    marker.Object().SetActive(false);
    EXPECT_FALSE(marker.pagingAnimationStarted);
    marker.isLoading = true;
    marker.Object().SetActive(true);
    EXPECT_TRUE(marker.pagingAnimationStarted) << "the enabling runs the set-up, which starts the loop";
}

TEST_F(MarksTest, AWaitingIndicatorStandsStillAtTimeScaleZero) {
    PagingMarker& marker = Marker(3, 2, true);
    marker.isLoading = true;
    Frames(1);
    // The first step has already lit dot 1. The three seconds after this would bring more steps if
    // the loop ran on unscaled time.
    engine::Time::SetScale(0);
    Run(3);
    EXPECT_EQ(Lit(marker), 1);
}

// ---- Progress bar -----------------------------------------------------------------------------

class ProgressBarTest : public MarksTest {
protected:
    SimpleProgressBar& Bar(int segments) {
        auto& bar = holder->AddComponent<SimpleProgressBar>();
        bar.indicatorTemplate = Template(1);
        bar.indicatorsPivot = pivot;
        bar.maxProgress = segments;
        bar.normalColor = kOff;
        bar.selectedColor = kOn;
        return bar;
    }
    // One character for each segment, '#' for filled, so that a failure shows the whole bar.
    static std::string Filled(const SimpleProgressBar& bar) {
        std::string out;
        for (const auto& s : bar.progressIndicator) out += s->color == kOn ? '#' : '.';
        return out;
    }
};

TEST_F(ProgressBarTest, TheFirstNSegmentsFillAndAnythingOutOfRangeFillsNone) {
    SimpleProgressBar& bar = Bar(10);
    Frames(1);
    // -1 and 11 fill nothing instead of being clamped to an empty or full bar. The cases share one
    // bar, so each must also undo the one before: 0 follows a full bar.
    const std::pair<int, std::string> cases[] = {{3, "###......."},  {10, "##########"}, {0, ".........."},
                                                 {-1, ".........."}, {11, ".........."}, {1, "#........."}};
    for (const auto& [progress, filled] : cases) {
        bar.SetProgress(progress);
        EXPECT_EQ(Filled(bar), filled) << progress;
    }
    EXPECT_EQ(bar.progressIndicator[2]->Object().Name(), "BAR2");
}

TEST_F(ProgressBarTest, SegmentsRunRightFromTheAnchorOneBoxAndAGapApart) {
    SimpleProgressBar& bar = Bar(4);
    Frames(2);
    canvas.LayOut();
    for (size_t i = 0; i < 4; ++i) {
        // The step of 1.3 is the template's width of 1 plus a gap of 0.3. Segment 0 lies on the
        // pivot itself, so unlike the dots the row is not centred.
        EXPECT_NEAR(bar.progressIndicator[i]->Object().Position().x - pivot.Position().x, 1.3f * i, 1e-3)
            << i;
    }
}

TEST_F(ProgressBarTest, ABarOfNoSegmentsBuildsNothingAndTakesNoProgress) {
    SimpleProgressBar& bar = Bar(0);
    Frames(1);
    // Must cope with an empty row, as no segment exists to colour.
    bar.SetProgress(3);
    EXPECT_TRUE(bar.progressIndicator.empty());
    EXPECT_EQ(pivot.ChildCount(), 0u);
}

}  // namespace
