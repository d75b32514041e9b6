#pragma once
// How the catalogue of cars and parts is numbered, for the state that holds owned items and the set-up,
// the race that reads the set-up and the garages that change it. Names and prices are the garage's.

#include <cstddef>

namespace catalogue {

inline constexpr int kCars = 20;           ///< Car ids 0 to 19.
inline constexpr int kFirstPrizeCar = 16;  ///< Cars 16 to 19 are won in play, never sold.
inline constexpr int kParts = 6;           ///< Engine, chassis and tyre ids 0 to 5 each.
inline constexpr size_t kSetUpSlots = 50;  ///< Entries of GlobalInfo.Equipments.

/// Where GlobalInfo.Equipments holds each equipped item.
inline constexpr size_t kCarSlot = 0;
inline constexpr size_t kChassiSlot = 1;
inline constexpr size_t kWheelSlot = 4;
inline constexpr size_t kEngineSlot = 8;

/// A car won in play (16 to 19).
constexpr bool IsPrizeCar(int carId) {
    return carId >= kFirstPrizeCar && carId < kCars;
}

}  // namespace catalogue
