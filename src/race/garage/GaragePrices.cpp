/*
 * Builds a garage's masked price lists, turns entries back into prices or labels, and sells items
 * for coins.
 */
#include "race/garage/GaragePrices.h"

#include "core/GlobalInfo.h"
#include "engine/math/Random.h"
#include "race/garage/OwnedItems.h"

GaragePrices::GaragePrices() : GaragePrices(0) {}

GaragePrices::GaragePrices(uint32_t mask) : camuflagemPreco(mask) {
    // With mask 345 a 40000 car is stored as 40345, and Price subtracts the same 345 again.
    for (size_t i = 0; i < precoCarros.size(); ++i) precoCarros[i] = catalogue::precoCarros[i] + mask;
    for (size_t i = 0; i < precoOutros.size(); ++i) precoOutros[i] = catalogue::precoOutros[i] + mask;
}

uint32_t GaragePrices::DrawMask() {
    // Range leaves out its upper bound here, so a is 2 to 7. Separate statements fix the order of
    // the draws.
    const int a = engine::Random::Range(2, 8);
    const int b = engine::Random::Range(1, 7);
    const int c = engine::Random::Range(1, 9);
    return static_cast<uint32_t>(100 * a + 10 * b + c);
}

std::string GaragePrices::Label(uint32_t stored) const {
    // A free item is stored as the bare mask, so equality means a price of 0.
    if (stored == camuflagemPreco) return "FREE";
    return std::to_string(Price(stored));
}

Purchase BuyWithCoins(const GaragePrices& prices, uint32_t stored, std::vector<bool>& owned, int id,
                      int count) {
    if (id < 0 || id >= count || ownedItems::IsOwned(owned, id)) return Purchase::AlreadyOwned;
    const uint32_t price = prices.Price(stored);
    // Checked before subtracting, since the unsigned coins would wrap below 0.
    if (GlobalInfo::getGrana() < price) return Purchase::NotEnoughCoins;
    GlobalInfo::subFromGrana(price);
    ownedItems::SetOwned(owned, id, count);
    return Purchase::Bought;
}
