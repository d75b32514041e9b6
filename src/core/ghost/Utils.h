#pragma once
// Small readers of the ghost text format.

#include <string_view>

#include "engine/math/Math.h"

class Utils {
public:
    /// "x_y_z" as three floats ("," between digit groups allowed); a missing or unreadable part is 0,
    /// so "" gives (0, 0, 0). Parts after the third are ignored.
    static engine::Vec3 StringToVector3(std::string_view text);
};
