/*
 * Turns a car id and three part ids into speed, acceleration and grip, or looks up a prize car's
 * fixed values.
 */
#include "race/garage/CarSetupStats.h"

namespace {

float Half(int id) {
    // Integer division drops toward zero, so negative ids are shifted first: 5 gives 2 and -1
    // gives -1.
    return static_cast<float>(id >= 0 ? id / 2 : (id - 1) / 2);
}

}  // namespace

CarSetupStats CarSetupStats::Of(int c, int ch, int t, int e) {
    const float car = static_cast<float>(c), chassi = static_cast<float>(ch);
    const float tyre = static_cast<float>(t), engine = static_cast<float>(e);
    CarSetupStats stats;
    // Car 15 with every part at 5 gets 0.3 + 8 / 14, about 0.87, for speed and acceleration, and
    // 16 / 18, about 0.89, for grip.
    stats.speed = car / 50 + (Half(ch) + 1 + engine) / 10 / 1.4f;
    stats.acceleration = car / 50 + (chassi + 1 + Half(e)) / 10 / 1.4f;
    stats.grip = (chassi + 1 + tyre + tyre) / 18;
    return stats;
}

CarSetupStats CarSetupStats::OfPrizeCar(int carId) {
    switch (carId) {
        case 16:
            return {0.87f, 0.75f, 0.65f};
        case 17:
            return {0.9f, 0.85f, 0.75f};
        case 18:
            return {0.92f, 0.9f, 0.9f};
        case 19:
            return {1.0f, 0.95f, 1.0f};
        default:
            return {};
    }
}
