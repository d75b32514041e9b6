#pragma once
// TrackScrollListSnapping: turns a freely dragged list of track pieces into a paged one. While the
// player drags, it measures which way the list moves; when the press ends it moves the list one page
// forward or back (or leaves it on its page), puts it at that page's position and lights the page's
// dot.
//
// The list's position is a value from 0 (start) to 1 (end) of its scroll area; a scroll event is
// raised whenever the position changes other than by this component's own silent placing. Page p
// lies at (itemsPerScroll + offSetContent) * p / count, and the last page is floor(count /
// itemsPerScroll): with 9 items that is page 3, at about 1.17, which the scroll area clamps.

#include <string_view>
#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/gui/ScrollArea.h"
#include "engine/scene/Component.h"

class TrackScrollListSnapping : public engine::Behaviour {
public:
    engine::Ref<engine::gui::ScrollArea> m_scroll;              ///< The list.
    float itemsPerScroll = 3;                                   ///< Items on a page.
    bool onScroll = false;                                      ///< A drag is being followed.
    engine::Color emptyColor{1, 1, 1, 0.35f};                   ///< The other pages' dots.
    engine::Color currentPageColor{1, 1, 1, 1};                 ///< The current page's dot.
    std::vector<engine::Ref<engine::gui::Graphic>> sphereList;  ///< Dot i stands for page i.
    int currentIndex = 0;                                       ///< The current page.
    int state = 0;               ///< The drag's way as last measured: 1 forward, -1 back, 0 none.
    float newValue = 0;          ///< The position at the start of a measuring interval.
    float offSetContent = 0.5f;  ///< Added to itemsPerScroll in a page's position.
    /// The pieces listed (their TrackData components); only how many there are counts.
    std::vector<engine::Ref<engine::Component>> trackPieces;

    /// The handler of the list's scroll event: starts a measuring run "ScrollCheck".
    void GetScrollAction(engine::gui::ScrollArea& scroll);

    /// The list's position, 0 to 1 (0 when it cannot scroll).
    float Position() const;
    /// The position of page `page`; 0 for a list without items, which has no pages to divide.
    float PagePosition(int page) const;
    /// The last page: floor(count / itemsPerScroll); 0 when itemsPerScroll is not above 0.
    int LastPage() const;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Routine ScrollCheck();
    /// The end of a press, wherever it is noticed: page step, placing, dots, and ready again.
    void Release();
    void UpdateScrollPosition();
    void SetColors();
    /// Moves the list; with `raiseEvent` the scroll event follows as for a drag.
    void SetPosition(float position, bool raiseEvent);
    /// Raises the scroll event when the position has changed since it was last seen.
    void NoticeScroll();

    float seenPosition_ = 0;  ///< The position as last seen or set without an event.
};
