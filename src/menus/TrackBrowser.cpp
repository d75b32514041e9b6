/*
 * Holds the behaviour shared by the track browsers: a model that knows the current track and
 * category, and a view that draws them through the widgets its subclass returns from Parts. A page
 * button moves the dot, then the model's SetCurrentTrack moves the track, changes category at a
 * boundary and has the view redrawn. The dot is shared state: rebuilding the paging returns it to
 * 0, so code that wants another dot must set it afterwards.
 */
#include "menus/TrackBrowser.h"

#include "core/RavoltUtils.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "menus/BuiltInTracks.h"
#include "menus/TrackPreviewManager.h"

namespace {

using Tab = TrackBrowserModel::CategoryTab;

// A plain cast, here and in TabOf, so CategoryTab and builtin::Category must keep the same values
// in the same order.
builtin::Category CategoryOf(Tab tab) {
    return static_cast<builtin::Category>(tab);
}
Tab TabOf(builtin::Category category) {
    return static_cast<Tab>(category);
}
void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void TrackBrowserParts::ShowRecord(int track) const {
    if (bestLap) bestLap->SetText(RavoltUtils::FmtTime(builtin::BestLapAt(track)));
    const int position = builtin::PositionAt(track);
    // Place 2 shows entry 1 and hides the others; a place outside 1 to the podium's size hides
    // them all.
    for (size_t i = 0; i < podium.size(); ++i) Show(podium[i], position == static_cast<int>(i) + 1);
}

void BuildBuiltInPreview(MontaPista* loader, int track) {
    // The range check guards the array lookups below; a track outside it leaves the current
    // preview as it was.
    if (!loader || track < 0 || track >= SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS) return;
    TrackPreviewManager::numerodapista = track;
    const auto index = static_cast<size_t>(track);
    if (const SimpleInterfaceManager* kit = SimpleInterfaceManager::Instance()) {
        loader->pistaTracado = kit->defaultTracks[index];
    } else {
        loader->pistaTracado = SimpleInterfaceManager::DefaultTracks()[index];
    }
    loader->StartRoutine(loader->GeraPistaForMenu(true));
}

// The dot returns to 0 on both paths. A marker already active is set up again by hand, while an
// inactive one is switched on instead.
void RebuildPaging(PagingMarker& paging, int pages) {
    paging.maxPages = pages;
    paging.currentPageIndex = 0;
    if (paging.IsActiveAndEnabled()) {
        paging.SetUp();
    } else {
        paging.Object().SetActive(true);
        paging.SetEnabled(true);
    }
}

// ---- The model

const engine::CallTable& TrackBrowserModel::Calls() const {
    using M = TrackBrowserModel;
    return engine::CallsOf<M>({{"StartRace", &M::StartRace},
                               {"UpdateMaxNavigable", &M::UpdateMaxNavigable},
                               {"BuildTrack", &M::BuildTrack}});
}

void TrackBrowserModel::RegisterRaceScreen(Navigation_Intermediate::RaceType type) {
    // The cast back from Behaviour holds because the object registered is this model itself.
    Navigation_Intermediate::RegisterRaceScreen(
        type, *this, [](engine::Behaviour& b) { static_cast<TrackBrowserModel&>(b).StartRace(); });
}

void TrackBrowserModel::UpdateMaxNavigable() {
    const builtin::Category last = builtin::HighestOpen();
    // The last track of the highest open category. If that category began at track 8 and had 8
    // tracks, the result would be 15. SetCurrentTrack wraps at this value, so it must be renewed
    // when a category opens.
    maxNavigableIndex = builtin::FirstTrack(last) + builtin::TrackCount(last) - 1;
}

void TrackBrowserModel::SetCurrentTrack(bool pageUp) {
    TrackBrowserView* view = View();
    auto select = [&](Tab tab) {
        if (view) view->SelectCategory(tab);
    };
    auto lightDot = [&](int dot) {
        if (!view) return;
        if (PagingMarker* paging = view->Parts().paging) paging->currentPageIndex = dot;
    };
    if (pageUp) {
        if (currentTrackInfo < maxNavigableIndex) {
            ++currentTrackInfo;
            // Going up, a category is entered at its first track, so the dot 0 left by the
            // selection is already right.
            if (currentTrackInfo == builtin::FirstTrack(builtin::Category::Advanced)) select(Tab::Advanced);
            if (currentTrackInfo == builtin::FirstTrack(builtin::Category::Pro)) select(Tab::Pro);
        } else {
            currentTrackInfo = 0;
            select(Tab::Novice);
        }
    } else if (currentTrackInfo > 0) {
        --currentTrackInfo;
        const builtin::Category category = builtin::CategoryOf(currentTrackInfo);
        const int first = builtin::FirstTrack(category);
        // Going down onto a category's last track means it was entered from the one above. Pro is
        // left out, its last track being reached by wrapping from track 0. The selection resets
        // the dot, so the dot is lit after it.
        if (currentTrackInfo == first + builtin::TrackCount(category) - 1 &&
            category != builtin::Category::Pro) {
            select(TabOf(category));
            lightDot(currentTrackInfo - first);
        }
    } else {
        currentTrackInfo = maxNavigableIndex;
        const builtin::Category category = builtin::HighestOpen();
        select(TabOf(category));
        lightDot(builtin::TrackCount(category) - 1);
    }
    if (view) {
        // Painted again because lightDot changes the index without repainting, and the title below
        // is numbered from that same index.
        if (PagingMarker* paging = view->Parts().paging) paging->SetIndicatorsColor(paging->currentPageIndex);
        view->UpdateInterface();
    }
    BuildTrack();
}

void TrackBrowserModel::BuildTrack() {
    BuildBuiltInPreview(trackPreviewLoader.Get(), currentTrackInfo);
}

engine::Routine TrackBrowserModel::CoSetUp(bool configurePaging) {
    co_await engine::Seconds(0.25);
    UpdateMaxNavigable();
    if (TrackBrowserView* view = View()) {
        view->UpdateInterface();
        if (configurePaging) view->ConfigurePaging();
    }
}

// ---- The view

void TrackBrowserView::SelectCategory(CategoryTab tab) {
    TrackBrowserModel* model = Model();
    if (!model || !builtin::IsOpen(CategoryOf(tab))) return;
    // The tab is stored before the paging and the labels are rebuilt, since both read it. The
    // track is not touched: callers set currentTrackInfo beforehand.
    model->currentTab = tab;
    model->BuildTrack();
    ConfigurePaging();
    UpdateInterface();
    const TrackBrowserParts parts = Parts();
    if (parts.paging) parts.paging->SetIndicatorsColor(parts.paging->currentPageIndex);
    for (size_t i = 0; i < parts.tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == static_cast<int>(tab);
        Show(parts.arrows[i], selected);
        if (SimpleButtonHelper* button = parts.tabs[i]) {
            if (selected) {
                button->SetButtonColorSelected();
            } else {
                button->SetButtonColorDefault();
            }
        }
    }
}

void TrackBrowserView::OnTab(CategoryTab tab) {
    TrackBrowserModel* model = Model();
    // Checked here as well as in SelectCategory, so that pressing a closed tab does not move the
    // track while the old category stays on show.
    if (!model || !builtin::IsOpen(CategoryOf(tab))) return;
    model->currentTrackInfo = builtin::FirstTrack(CategoryOf(tab));
    SelectCategory(tab);
}

void TrackBrowserView::PageTracks(bool pageUp) {
    // The marker pages first, so that SetCurrentTrack can overrule the dot at a category boundary;
    // in the other order the marker would step away from the dot just placed.
    if (PagingMarker* paging = Parts().paging) paging->Page(pageUp);
    if (TrackBrowserModel* model = Model()) model->SetCurrentTrack(pageUp);
}

void TrackBrowserView::ConfigurePaging() {
    TrackBrowserModel* model = Model();
    PagingMarker* paging = Parts().paging;
    if (!model || !paging) return;
    RebuildPaging(*paging, builtin::TrackCount(CategoryOf(model->currentTab)));
}

void TrackBrowserView::UpdateInterface() {
    const TrackBrowserModel* model = Model();
    if (!model) return;
    const TrackBrowserParts parts = Parts();
    const int track = model->currentTrackInfo;
    // Without a marker the dot is worked out from the track: track 10 in a category beginning at 8
    // gives 2, shown as "TRACK 03".
    const int dot = parts.paging ? parts.paging->currentPageIndex
                                 : track - builtin::FirstTrack(CategoryOf(model->currentTab));
    if (parts.title) {
        parts.title->SetText(builtin::Name(CategoryOf(model->currentTab)) + " TRACK 0" +
                             std::to_string(dot + 1));
    }
    const bool open = builtin::IsTrackOpen(track);
    for (engine::Object* mark : parts.lockMarks) Show(mark, !open);
    Show(parts.raceButton, open);
    // The podium comes after the lock: a locked track with a place of its own still shows it.
    parts.ShowRecord(track);
}

void TrackBrowserView::ShowPadlocks() {
    const TrackBrowserParts parts = Parts();
    // SelectCategory does not refresh the padlocks, so a view's opening has to call this itself.
    Show(parts.padlocks[0], !builtin::IsOpen(builtin::Category::Advanced));
    Show(parts.padlocks[1], !builtin::IsOpen(builtin::Category::Pro));
}
