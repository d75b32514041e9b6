/*
 * Numbers the lanes once per arming: the flag drops before the search, so a missing start object
 * is reported once and not on every frame.
 */
#include "tracks/model/IndexaWaypoint.h"

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "tracks/model/LaneLinks.h"

void IndexaWaypoint::OnFrame() {
    if (!ativa) return;
    ativa = false;
    engine::Object* start = engine::Object::Find("largada");
    if (!start) {
        engine::Log::Warning("The race scene has no start object \"largada\"");
        kgkgilh = -1;
        return;
    }
    kgkgilh = tracks::IndexLanes(tracks::StartWaypoints(*start));
}
