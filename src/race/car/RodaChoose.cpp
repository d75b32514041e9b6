/*
 * Fits one wheel model at start, falling back to a non-player car's tyre 0 without a car; later
 * tyre changes are not followed.
 */
#include "race/car/RodaChoose.h"

#include "core/config/Prefabs.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/car/WheelModel.h"

void RodaChoose::OnStart() {
    const bool player = acelerae && acelerae->player;
    const char* model = carwheels::ModelName(player, acelerae ? acelerae->pneuR : 0);
    engine::Object& mount = Object();
    engine::Object* wheel = Prefabs::Instantiate(model, &mount);
    if (wheel) wheel->SetPositionAndRotation(mount.Position(), mount.Rotation());
}
