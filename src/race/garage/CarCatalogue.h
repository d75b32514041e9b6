#pragma once
// The cars and parts the garages offer: names and coin prices by id, and what each part does in the race,
// read from the slot car's own tables so that the garage and the race cannot disagree. Ids, counts and
// the set-up's slots are core/CatalogueIds.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/CatalogueIds.h"

namespace catalogue {

/// Car names by car id (`nomeCarro`).
inline constexpr std::array<std::string_view, kCars> nomeCarro = {
    "ORIENT",   "TROTTER", "LUXE",   "SNAKE", "SPEEDX", "STEALTH",   "DAYTONA",
    "CHAMPION", "FORMULA", "RITA",   "FORT",  "LEE",    "MARANELLO", "NAJA",
    "PONCHO",   "GREASER", "CAPONE", "ELIOT", "INDIE",  "WINGY"};
/// Car prices by car id (`precoCarros`), coins; the prize cars cost nothing, they are won.
inline constexpr std::array<uint32_t, kCars> precoCarros = {
    0,      0,      0,      40000,  60000,  70000,  90000, 200000, 300000, 500000,
    500000, 500000, 500000, 500000, 500000, 500000, 0,     0,      0,      0};
/// Engine, chassis and tyre prices by part id (`precoOutros`), coins.
inline constexpr std::array<uint32_t, kParts> precoOutros = {0, 3000, 10000, 25000, 50000, 55000};

/// Part names by part id.
inline constexpr std::array<std::string_view, kParts> nomeMotor = {"STOCK",       "CARBON",    "BEARING",
                                                                   "PRO BRUSHED", "BRUSHLESS", "BRUSHLESS +"};
/// The list garage's chassis names; the mobile garage swaps 4 and 5 (`nomeChassiMobile`).
inline constexpr std::array<std::string_view, kParts> nomeChassi = {
    "STOCK", "HALF CUSTOM", "FULL CUSTOM", "AFTER MARKET 01", "AFTER MARKET 03", "AFTER MARKET 02"};
inline constexpr std::array<std::string_view, kParts> nomeChassiMobile = {
    "STOCK", "HALF CUSTOM", "FULL CUSTOM", "AFTER MARKET 01", "AFTER MARKET 02", "AFTER MARKET 03"};
inline constexpr std::array<std::string_view, kParts> nomeRoda = {
    "STOCK PLASTIC", "CUSTOM 01 PLASTIC", "CUSTOM 02 PLASTIC", "ALLOY 01", "ALLOY 02", "ALLOY 03"};

/// A car's price in coins; none for an id outside 0 to 19.
std::optional<uint32_t> CarPrice(int carId);
/// A part's price in coins; none for an id outside 0 to 5.
std::optional<uint32_t> PartPrice(int partId);

/// What a garage part does in the race, as the slot car takes it; none for an id outside 0 to 5.
std::optional<float> ChassiMass(int chassi);     ///< Mass of the car's body.
std::optional<float> EngineDivisor(int engine);  ///< The wheel force is the pull / (divisor − 1).
std::optional<float> TyreGrip(int tyre);         ///< Sideways stiffness of the tyres.

}  // namespace catalogue
