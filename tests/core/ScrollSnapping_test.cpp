/*
 * Checks where a scrolling list comes to rest after a drag, a key press or a scroll set from code.
 * The fixture joins a ScrollArea to a TrackScrollListSnapping, the helpers fill its pieces and
 * dots, and Drag plays a pointer through real frames. The tests then compare the page index with
 * the scroll position in pixels. Pieces have to be added before the first frames run, because the
 * component switches itself off when it finds none.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "KitFixture.h"
#include "core/kit/TrackScrollListSnapping.h"
#include "engine/gui/ScrollArea.h"
#include "engine/gui/Sprite.h"

namespace {

using engine::Object;
using engine::Vec2;

constexpr engine::Color kDot{0.2f, 0.2f, 0.2f, 1}, kCurrent{1, 1, 1, 1};

/// A list 300 pixels wide whose content is 1000 wide: it scrolls 700 pixels from position 0 to 1.
class SnappingTest : public KitTest {
protected:
    SnappingTest() {
        Object& area = Box("List", {100, 100, 300, 100});
        scroll = &area.AddComponent<engine::gui::ScrollArea>();
        scroll->horizontal = true;
        scroll->vertical = false;
        Object& rows = Box("Rows", {0, 0, 1000, 100}, &area);
        scroll->SetContent(*rows.GetComponent<engine::gui::Layout>());
        snapping = &Object::Create("Snapping").AddComponent<TrackScrollListSnapping>();
        snapping->m_scroll = *scroll;
        snapping->emptyColor = kDot;
        snapping->currentPageColor = kCurrent;
    }
    // Adds to the pieces already there, so a test that runs several cases clears the list first.
    void Items(int count) {
        for (int i = 0; i < count; ++i)
            snapping->trackPieces.push_back(Object::Create("Piece").AddComponent<Counter>());
    }
    void Dots(int count) {
        for (int i = 0; i < count; ++i) {
            snapping->sphereList.push_back(
                Box("Dot", {100.0f + 20 * i, 50, 10, 10}).AddComponent<engine::gui::Sprite>());
        }
    }
    /// Drags across the list by `dx` pixels over a quarter second, then holds still for `hold`
    /// seconds before lifting.
    void Drag(float dx, double hold = 0) {
        // The middle of the list, which spans 100 to 400 across. A drag of 120 pixels either way
        // ends at 130 or 370, still inside it.
        const Vec2 from{250, 150};
        Press(from);
        for (int step = 1; step <= 15; ++step) MoveTo(from + Vec2(dx * step / 15.0f, 0));
        Run(hold);
        Release(from + Vec2(dx, 0));
        // The snap happens in frames after the release, so the result can be read only once these
        // have run.
        Frames(2);
    }
    // Gives the indices and not just a count, so a wrong dot or a second lit one shows up in the
    // comparison.
    std::vector<int> LitDots() const {
        std::vector<int> lit;
        for (size_t i = 0; i < snapping->sphereList.size(); ++i) {
            if (snapping->sphereList[i]->color == kCurrent) lit.push_back(static_cast<int>(i));
        }
        return lit;
    }

    engine::gui::ScrollArea* scroll = nullptr;
    TrackScrollListSnapping* snapping = nullptr;
};

TEST_F(SnappingTest, ADragEndsOnePageOnOrBackAndOnTheEndPagesItStays) {
    struct Case {
        int items, startPage;
        float dx;  ///< Left (negative) moves the list forward.
        double hold;
        int page;
    };
    const Case cases[] = {
        {10, 0, -120, 0, 1},    // forward
        {10, 2, 120, 0, 1},     // back
        {10, 2, -120, 0.3, 3},  // still at the end: the direction measured before counts
        {10, 0, 120, 0, 0},     // the first page has none before it
        {9, 3, -60, 0, 3},      // nor the last one after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.items << " items, from page " << c.startPage << ", dx " << c.dx);
        snapping->trackPieces.clear();
        Items(c.items);
        snapping->currentIndex = c.startPage;
        Frames(2);
        // Puts the list on its page first, so the drag starts from rest. Page 2 of 10 items lies
        // at 3.5 * 2 / 10 = 0.7, which is 490 pixels.
        scroll->SetScroll({snapping->PagePosition(c.startPage) * scroll->MaxScroll().x, 0});
        Frames(2);
        Drag(c.dx, c.hold);
        EXPECT_EQ(snapping->currentIndex, c.page);
        // The last page can lie past the end of the content: page 3 of 9 items is at 3.5 * 3 / 9 =
        // 1.17, and the list stops at 1, or 700 pixels.
        EXPECT_NEAR(scroll->Scroll().x, std::min(1.0f, snapping->PagePosition(c.page)) * 700, 0.5f);
        // The snap has to be over and the scroll area switched on again, or the next drag would
        // not move the list.
        EXPECT_FALSE(snapping->onScroll);
        EXPECT_EQ(snapping->state, 0);
        EXPECT_TRUE(scroll->Enabled());
    }
}

// Nine items make 2.57 pages and the last index is 3, while eight make 2.29 and it is 2.
TEST_F(SnappingTest, PagesLieAtThreeAndAHalfItemsAndThePartPageAtTheEndIsReachable) {
    Items(9);
    EXPECT_EQ(snapping->LastPage(), 3);
    EXPECT_NEAR(snapping->PagePosition(3), 3.5f * 3 / 9, 1e-6);
    snapping->trackPieces.pop_back();
    EXPECT_EQ(snapping->LastPage(), 2);
}

TEST_F(SnappingTest, APageOfNoItemsLeavesOnlyTheFirstPageToGoTo) {
    Items(10);
    // Ten items over 1e-30 is far beyond an int, so the result is held at the largest one. Ten
    // over 4 is 2.5 and gives 2.
    const std::pair<float, int> cases[] = {
        {0, 0}, {-3, 0}, {1e-30f, std::numeric_limits<int>::max()}, {4, 2}};
    for (auto [perPage, last] : cases) {
        snapping->itemsPerScroll = perPage;
        EXPECT_EQ(snapping->LastPage(), last) << perPage;
    }
    snapping->itemsPerScroll = 0;
    Frames(2);
    Drag(-120);
    EXPECT_EQ(snapping->currentIndex, 0);
    EXPECT_NEAR(scroll->Scroll().x, 0, 0.5f);
}

// Going on to page 2, which has no dot, must also put out the dot of page 1.
TEST_F(SnappingTest, TheCurrentPagesDotLightsAndAPageWithoutADotLightsNone) {
    Items(10);
    Dots(2);
    Frames(2);
    EXPECT_EQ(LitDots(), (std::vector<int>{0}));
    Drag(-120);
    EXPECT_EQ(LitDots(), (std::vector<int>{1}));
    Drag(-120);
    EXPECT_EQ(snapping->currentIndex, 2);
    EXPECT_TRUE(LitDots().empty());
}

TEST_F(SnappingTest, SpacePutsTheListBackOnItsPage) {
    Items(10);
    Frames(2);
    // 300 is nearer to page 1 at 245 pixels than to page 0, yet the list returns to 0: it follows
    // currentIndex, not the nearest page.
    scroll->SetScroll({300, 0});
    Frames(2);  // a scroll from elsewhere, not a drag: it snaps when noticed
    EXPECT_NEAR(scroll->Scroll().x, 0, 0.5f);
    snapping->currentIndex = 1;
    Key(engine::Key::Space);
    Frames(2);
    EXPECT_NEAR(scroll->Scroll().x, 0.35f * 700, 0.5f);
}

TEST_F(SnappingTest, AListWithoutItemsNeverSnapsAndItsOnlyPageLiesAtTheStart) {
    Frames(2);
    EXPECT_FALSE(snapping->Enabled());
    // 3.5 * 0 / 0 would be no number at all: the start of the list.
    EXPECT_EQ(snapping->PagePosition(0), 0.0f);
    Drag(-120);
    EXPECT_GE(scroll->Scroll().x, 120) << "it stays where the drag (and its fling) left it";
}

}  // namespace
