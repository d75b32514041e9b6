#include "race/garage/CarCatalogue.h"

#include "race/car/CarParts.h"

namespace catalogue {
namespace {

// The race's part tables run on past the garage's parts with those only prize and computer cars take.
static_assert(carparts::kMass.size() >= kParts && carparts::kDivisor.size() >= kParts &&
              carparts::kGrip.size() >= kParts);

bool IsPart(int id) {
    return id >= 0 && id < kParts;
}

}  // namespace

std::optional<uint32_t> CarPrice(int carId) {
    if (carId < 0 || carId >= kCars) return std::nullopt;
    return precoCarros[static_cast<size_t>(carId)];
}

std::optional<uint32_t> PartPrice(int partId) {
    if (!IsPart(partId)) return std::nullopt;
    return precoOutros[static_cast<size_t>(partId)];
}

std::optional<float> ChassiMass(int chassi) {
    return IsPart(chassi) ? carparts::Lookup(carparts::kMass, chassi) : std::nullopt;
}
std::optional<float> EngineDivisor(int engine) {
    return IsPart(engine) ? carparts::Lookup(carparts::kDivisor, engine) : std::nullopt;
}
std::optional<float> TyreGrip(int tyre) {
    return IsPart(tyre) ? carparts::Lookup(carparts::kGrip, tyre) : std::nullopt;
}

}  // namespace catalogue
