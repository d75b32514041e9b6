/*
 * Turns the texts of a ghost's record into table indexes: each reader passes its slot and the size
 * of its table to one shared check, Index, which falls back to 0.
 */
#include "core/ghost/GhostTrackInfo.h"

#include "core/GlobalInfo.h"
#include "engine/text/Number.h"

GhostTrackInfo::GhostTrackInfo() {
    infoList.fill(std::string());
    infoList[0] = "-1";
}

int GhostTrackInfo::Index(const Text& text, size_t count) {
    const std::optional<int32_t> n = text ? engine::ParseInt(*text) : std::nullopt;
    // The sign is tested before the cast, since -1 as a size_t would be huge. With a count of 6,
    // "5" gives 5 while "6", "-1" and "abc" give 0.
    return n && *n >= 0 && static_cast<size_t>(*n) < count ? *n : 0;
}

int GhostTrackInfo::CarIndex() const {
    return Index(IdCar(), GlobalInfo::Cars.size());
}
int GhostTrackInfo::EngineIndex() const {
    return Index(IdEngine(), GlobalInfo::Engine.size());
}
int GhostTrackInfo::ChassiIndex() const {
    return Index(IdChassi(), GlobalInfo::Chassi.size());
}
int GhostTrackInfo::TireIndex() const {
    return Index(IdTire(), GlobalInfo::Wheel.size());
}
int GhostTrackInfo::LaneIndex() const {
    return Index(SlotNumber(), 4);
}
