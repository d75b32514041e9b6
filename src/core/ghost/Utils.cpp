#include "core/ghost/Utils.h"

#include <cmath>

#include "engine/text/Number.h"

engine::Vec3 Utils::StringToVector3(std::string_view text) {
    engine::Vec3 v{0};
    for (int i = 0; i < 3; ++i) {
        const size_t end = text.find('_');
        // NaN and infinities read as unreadable: a pose made of them would stop the replay's car.
        const float f = engine::ParseFloat(text.substr(0, end), true).value_or(0.0f);
        v[i] = std::isfinite(f) ? f : 0.0f;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return v;
}
