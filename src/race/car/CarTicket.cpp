/*
 * Keeps the tuning holder's object alive from its start hook on.
 */
#include "race/car/CarTicket.h"

#include "engine/scene/Object.h"

void CarTicket::OnStart() {
    Object().KeepAcrossScenes();
}
