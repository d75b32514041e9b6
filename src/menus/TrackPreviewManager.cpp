/*
 * Lends MontaPista builders the offset that centres the built-in track last asked for, and steps
 * its own builder through those tracks. The shared hook reads numerodapista when it is called, so
 * the number has to be set before a build asks for the offset. Only the manager that installed the
 * hook takes it down.
 */
#include "menus/TrackPreviewManager.h"

void TrackPreviewManager::OnCreate() {
    if (!Claim(*this)) return;
    ownsHook_ = true;
    // The hook keeps a reference instead of a bare this, so a call that finds no manager gets a
    // zero offset.
    MontaPista::centralizePaiDeTodos = [self = engine::Ref<TrackPreviewManager>(*this)] {
        const TrackPreviewManager* manager = self.Get();
        return manager ? manager->centralizePaiDeTodos() : engine::Vec3(0);
    };
}

void TrackPreviewManager::OnDestroy() {
    // A second manager removed itself without registering; the first one's hook stays.
    if (ownsHook_) MontaPista::centralizePaiDeTodos = nullptr;
}

const engine::CallTable& TrackPreviewManager::Calls() const {
    using T = TrackPreviewManager;
    return engine::CallsOf<T>({{"setTrackForward", &T::setTrackForward},
                               {"setTrackBackward", &T::setTrackBackward},
                               {"fillPistas", &T::fillPistas}});
}

engine::Vec3 TrackPreviewManager::centralizePaiDeTodos() const {
    // An index outside 0 to 19 falls back to track 0, keeping the array access in range. A point
    // of (10, 0, 5) gives the offset (-10, 0, -5).
    const int n = numerodapista >= 0 && numerodapista <= kLastTrack ? numerodapista : 0;
    return engine::Vec3(0) - buildPosition[static_cast<size_t>(n)];
}

void TrackPreviewManager::setTrackType(TrackType type) {
    if (!cam3DTrack) return;
    switch (type) {
        case TrackType::DEFAULT:
        case TrackType::EXTRA:
        case TrackType::COMMUNITY:
        case TrackType::YOUR_TRACKS:
        case TrackType::CONTEST:
            cam3DTrack->SetActive(true);
            break;
        case TrackType::NONE:
            cam3DTrack->SetActive(false);
            break;
    }
}

void TrackPreviewManager::fillPistas() {
    MontaPista* builder = pista.Get();
    if (!builder || numerodapista < 0 || numerodapista > kLastTrack) return;
    builder->pistaTracado = defaultTracks[static_cast<size_t>(numerodapista)];
    builder->StartRoutine(builder->GeraPistaForMenu(false));
}

void TrackPreviewManager::setTrackForward() {
    if (numerodapista >= kLastTrack) return;
    ++numerodapista;
    fillPistas();
}

void TrackPreviewManager::setTrackBackward() {
    if (numerodapista <= 0) return;
    --numerodapista;
    fillPistas();
}
