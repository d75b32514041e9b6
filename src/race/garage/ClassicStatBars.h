#pragma once
// The older garages' three stat bars, 0 to 1: a prize car's are fixed, any other car's grow with its id
// and its parts.

#include <vector>

/// The bars of one set-up.
struct ClassicStatBars {
    float speed = 0;     ///< 0 to 1.
    float handling = 0;  ///< 0 to 1.
    float grip = 0;      ///< 0 to 1.

    /// The bars of car `c` with chassis `ch`, engine `e` and tyres `t`. The grip takes half of each of
    /// `setUp`'s slots 5 and 6 (rounded toward zero) as bonus terms; a stored file is all that fills them.
    static ClassicStatBars Of(int c, int ch, int e, int t, const std::vector<int>& setUp);
};
