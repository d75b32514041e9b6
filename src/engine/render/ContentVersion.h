#pragma once
// Versions of what the renderer keeps GPU copies of (meshes, textures), taken from one rising count,
// so that no two contents, alive or freed, ever share one.

#include <atomic>
#include <cstdint>

namespace engine {

/// A version no mesh or texture has had before; loading threads may take them at once.
inline uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace engine
