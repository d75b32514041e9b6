/*
 * Looks the name up in a static table, so the returned pointer stays valid.
 */
#include "race/car/WheelModel.h"

namespace carwheels {

const char* ModelName(bool player, int tyre) {
    static const char* const models[] = {"roda1", "roda2", "roda3", "roda4", "roda5", "roda6", "roda7"};
    if (!player) return models[0];
    return models[tyre >= 0 && tyre <= 5 ? tyre : 6];
}

}  // namespace carwheels
