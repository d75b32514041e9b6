#pragma once
// The browser pattern of the main menu's lists of built-in tracks: a model that holds the selected track
// and its category, steps through the open tracks and builds the preview, and a view that shows them on
// tabs, page dots, a title, the best lap, podium icons, lock marks and a race button. The championship
// and practice browsers are the pattern with their own panels; the extra tracks take its pieces without
// the categories.

#include <array>

#include "core/Navigation_Intermediate.h"
#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "engine/gui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tracks/model/MontaPista.h"

class TrackBrowserView;

/// The parts of a browser's panel that the pattern sets; a browser leaves out what it does not show.
struct TrackBrowserParts {
    std::array<SimpleButtonHelper*, 3> tabs{};   ///< Novice, Advanced, Pro.
    std::array<engine::Object*, 3> arrows{};     ///< Under the selected tab only.
    std::array<engine::Object*, 2> padlocks{};   ///< Advanced, Pro: shown while closed.
    PagingMarker* paging = nullptr;              ///< One dot per track of the category.
    engine::gui::Label* title = nullptr;         ///< "NOVICE TRACK 01".
    engine::gui::Label* bestLap = nullptr;       ///< "m:ss.ff".
    std::array<engine::Object*, 3> podium{};     ///< First, second, third.
    std::array<engine::Object*, 2> lockMarks{};  ///< Shown on a locked track.
    engine::Object* raceButton = nullptr;        ///< Hidden on a locked track.

    /// The best lap of `track` and the podium icon of its best position at the current difficulty.
    void ShowRecord(int track) const;
};

/// Builds built-in track `track` with `loader` in one frame, telling the preview manager first.
void BuildBuiltInPreview(MontaPista* loader, int track);
/// Gives a page marker `pages` dots, the first lit: an enabled marker builds them at once, a disabled one
/// is enabled and builds them as it is.
void RebuildPaging(PagingMarker& paging, int pages);

/// The model half of a browser with categories.
class TrackBrowserModel : public engine::Behaviour {
public:
    enum class CategoryTab { Novice = 0, Advanced = 1, Pro = 2 };

    engine::Ref<MontaPista> trackPreviewLoader;    ///< The preview builder; none: no preview.
    int currentTrackInfo = 0;                      ///< The selected track, 0 to 13.
    int maxNavigableIndex = 5;                     ///< The last track paging reaches: 5, 10 or 13.
    CategoryTab currentTab = CategoryTab::Novice;  ///< The category shown.

    /// The last open track: 13 with Pro open, 10 with Advanced, else 5.
    void UpdateMaxNavigable();
    /// One track on (round to track 0 past the last open one) or back (round to the last open one),
    /// selecting the category at its seams; then the view and the preview follow.
    void SetCurrentTrack(bool pageUp);
    /// The preview of the selected track.
    void BuildTrack();

    /// A race on the selected track, through the loading scene.
    virtual void StartRace() = 0;
    /// The view of this browser; none while it is not in the scene.
    virtual TrackBrowserView* View() const = 0;

    const engine::CallTable& Calls() const override;

protected:
    /// Has the race dispatcher start races of `type` here while this model lives.
    void RegisterRaceScreen(Navigation_Intermediate::RaceType type);
    /// After the main-menu scene has loaded: 0.25 s, then the range, the view and, when asked, the dots.
    engine::Routine CoSetUp(bool configurePaging);
};

/// The view half of a browser with categories.
class TrackBrowserView : public engine::Behaviour {
public:
    using CategoryTab = TrackBrowserModel::CategoryTab;

    /// Shows `tab`'s tracks from the selected one, which the caller has set; nothing for a closed one.
    void SelectCategory(CategoryTab tab);
    /// The tab buttons: the category's first track, then the category; nothing for a closed one.
    void OnTab(CategoryTab tab);
    /// The paging buttons: the dot first, then the track.
    void PageTracks(bool pageUp);
    /// As many dots as the category has tracks, the first lit.
    void ConfigurePaging();
    /// Title, and by the lock the race button, lock marks, best lap and podium icons.
    void UpdateInterface();
    /// Padlocks on closed tabs.
    void ShowPadlocks();

    /// The parts of this browser's panel.
    virtual TrackBrowserParts Parts() const = 0;
    /// The model of this browser; none while it is not in the scene.
    virtual TrackBrowserModel* Model() const = 0;
};
