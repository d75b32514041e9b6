/*
 * Each frame OnFrame compares the list's position with the one last seen, and a change starts the
 * measuring run ScrollCheck. That run records the direction in `state` until the press ends.
 * Either OnFrame or the run itself notices the end and calls Release, which steps the page, places
 * the list silently and makes the component ready for the next drag.
 */
#include "core/kit/TrackScrollListSnapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"

namespace {
constexpr double kMeasureTime = 0.1;  ///< Game seconds of one measuring interval.
constexpr const char* kScrollCheck = "ScrollCheck";
}  // namespace

float TrackScrollListSnapping::Position() const {
    const engine::gui::ScrollArea* area = m_scroll.Get();
    if (!area) return 0;
    const int axis = area->horizontal ? 0 : 1;
    const float max = area->MaxScroll()[axis];
    return max > 0 ? area->Scroll()[axis] / max : 0;
}

void TrackScrollListSnapping::SetPosition(float position, bool raiseEvent) {
    engine::gui::ScrollArea* area = m_scroll.Get();
    if (!area) return;
    const int axis = area->horizontal ? 0 : 1;
    engine::Vec2 offset = area->Scroll();
    offset[axis] = position * area->MaxScroll()[axis];
    area->SetScroll(offset);
    if (raiseEvent) {
        NoticeScroll();
    } else {
        // The position is read back, not copied from the argument, because the area may clamp it.
        // Otherwise the next frame would take the placing for a drag.
        seenPosition_ = Position();
    }
}

void TrackScrollListSnapping::NoticeScroll() {
    const float now = Position();
    if (now == seenPosition_) return;
    seenPosition_ = now;
    GetScrollAction(*m_scroll);
}

float TrackScrollListSnapping::PagePosition(int page) const {
    const auto count = static_cast<float>(trackPieces.size());
    // With no items there is nothing to divide by: the start of the list, not NaN.
    if (trackPieces.empty()) return 0;
    // With 9 items and the defaults, page 1 lies at 3.5 * 1 / 9, about 0.39.
    return (itemsPerScroll + offSetContent) * static_cast<float>(page) / count;
}

int TrackScrollListSnapping::LastPage() const {
    // A page of no items (or fewer) has no count to divide by: the list keeps to its first page.
    if (!(itemsPerScroll > 0)) return 0;
    // 10 items at 3 a page give 3.33, so page 3 is the last. The cap keeps the conversion to int
    // defined when itemsPerScroll is tiny.
    const double pages =
        std::floor(static_cast<double>(static_cast<float>(trackPieces.size()) / itemsPerScroll));
    return static_cast<int>(std::min(pages, static_cast<double>(std::numeric_limits<int>::max())));
}

void TrackScrollListSnapping::OnStart() {
    if (trackPieces.empty()) {
        SetEnabled(false);
        return;
    }
    // A fling after the release would carry the list off the page it has just been put on.
    if (m_scroll) m_scroll->inertia = false;
    if (!sphereList.empty()) SetColors();
}

void TrackScrollListSnapping::OnEnable() {
    // Movement that happened while the component was disabled is not reported as a scroll.
    seenPosition_ = Position();
}

void TrackScrollListSnapping::GetScrollAction(engine::gui::ScrollArea& /*scroll*/) {
    StartRoutine(kScrollCheck, ScrollCheck());
}

void TrackScrollListSnapping::OnFrame() {
    if (m_scroll) NoticeScroll();
    if (engine::Input::KeyPressed(engine::Key::Space) && !onScroll)
        SetPosition(PagePosition(currentIndex), true);
    if (!engine::Input::PointerHeld(0) && onScroll) {
        // ScrollCheck sleeps between measurements and can miss the frame of the release. It is
        // stopped first so that it cannot call Release again and step a second page.
        StopRoutine(kScrollCheck);
        Release();
    }
}

engine::Routine TrackScrollListSnapping::ScrollCheck() {
    if (onScroll) co_return;
    onScroll = true;
    while (true) {
        if (engine::Input::PointerReleased(0)) {
            Release();
            co_return;
        }
        newValue = Position();
        co_await engine::Seconds(kMeasureTime);
        const float now = Position();
        // Equal positions leave `state` alone, so a finger that rests before letting go still
        // turns the page the way it last moved.
        if (newValue < now) {
            state = 1;
        } else if (newValue > now) {
            state = -1;
        }
        co_await engine::NextFrame();
    }
}

void TrackScrollListSnapping::Release() {
    // The page step reads `state` and the dots read the new currentIndex, so this comes first and
    // `state` is reset last.
    UpdateScrollPosition();
    SetColors();
    onScroll = false;
    if (m_scroll) m_scroll->SetEnabled(true);
    state = 0;
}

void TrackScrollListSnapping::UpdateScrollPosition() {
    if (state == 1 && currentIndex < LastPage()) ++currentIndex;
    if (state == -1 && currentIndex > 0) --currentIndex;
    SetPosition(PagePosition(currentIndex), false);
    // Release switches the area on again; a call from elsewhere would have to do the same.
    if (m_scroll) m_scroll->SetEnabled(false);
}

void TrackScrollListSnapping::SetColors() {
    for (size_t i = 0; i < sphereList.size(); ++i) {
        if (engine::gui::Graphic* dot = sphereList[i].Get()) {
            dot->color = static_cast<int>(i) == currentIndex ? currentPageColor : emptyColor;
        }
    }
}
