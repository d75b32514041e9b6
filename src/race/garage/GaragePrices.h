#pragma once
// The older garages' price lists and buying with coins. A desktop garage holds its prices masked: each
// entry carries a small random amount, so that no price stands in plain form in the screen's memory;
// the mobile garage's mask stays 0.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "race/garage/CarCatalogue.h"

/// One garage screen's copies of the price lists.
class GaragePrices {
public:
    /// Unmasked lists, as the mobile garage holds them.
    GaragePrices();
    /// Lists carrying `mask` in every entry (unsigned arithmetic).
    explicit GaragePrices(uint32_t mask);
    /// A desktop garage's mask, 100·a + 10·b + c with a from 2 to 7, b from 1 to 6, c from 1 to 8, drawn
    /// in that order from the shared random generator: 211 to 768, no digit 0 or 9.
    static uint32_t DrawMask();

    uint32_t camuflagemPreco = 0;                           ///< The mask, coins.
    std::array<uint32_t, catalogue::kCars> precoCarros{};   ///< Masked car prices by car id.
    std::array<uint32_t, catalogue::kParts> precoOutros{};  ///< Masked part prices by part id.

    /// The price in coins of a stored (masked) entry.
    uint32_t Price(uint32_t stored) const { return stored - camuflagemPreco; }
    /// "FREE" for a price of 0, else the price in plain digits.
    std::string Label(uint32_t stored) const;
    /// The desktop panel garage's label for panel `panel` (counted from 1) of `list`: its entry at
    /// min(list length, panel) − 1.
    template <size_t N>
    std::string PanelLabel(const std::array<uint32_t, N>& list, int panel) const {
        const size_t at = std::min(N, static_cast<size_t>(std::max(panel, 1))) - 1;
        return Label(list[at]);
    }
};

/// How a purchase in an older garage went.
enum class Purchase {
    AlreadyOwned,    ///< Nothing happened; the garage's button does what it does instead.
    NotEnoughCoins,  ///< Nothing changed; the garage shows its message.
    Bought,          ///< The price was taken and the item is owned.
};

/// Buys item `id` of `owned`, a category of `count` items, for the stored entry `stored` of `prices`. A
/// short owned array is padded to `count` when the item is bought; an id outside the category buys
/// nothing and counts as owned.
Purchase BuyWithCoins(const GaragePrices& prices, uint32_t stored, std::vector<bool>& owned, int id,
                      int count);
