// The leak checker runs at exit while the GL driver's worker threads are parked, and scans each thread's
// thread-local blocks, those of libraries opened at run time included. With its __tls_get_addr hook on,
// it takes a block that starts 16 bytes into a page for one of a glibc older than 2.19, reads the two
// words before it as that block's place and size, and scans garbage: "Tracer caught signal 11".

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kOldHeader = 16;  ///< Bytes before a block, where an old glibc kept its place and size.
constexpr uintptr_t kSlot = 48;       ///< Bytes of the allocator's slots that a 24-byte block takes.

/// Takes small slots until the next one starts on the old header's byte, then makes this thread's
/// block; whether it landed there. Slots come one after another from the thread's own cache.
bool MakeBlockOnTheHeadersByte(void* (*block)(), std::vector<void*>& taken) {
    for (int i = 0; i < 512; ++i) {
        taken.push_back(std::malloc(24));
        if ((reinterpret_cast<uintptr_t>(taken.back()) + kSlot) % kPage == kOldHeader) break;
    }
    return reinterpret_cast<uintptr_t>(block()) % kPage == kOldHeader;
}

TEST(LeakCheckAtExit, SurvivesAParkedThreadWhoseThreadLocalsStart16BytesIntoAPage) {
    void* library = dlopen(RAVOLT_THREAD_LOCALS_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    auto block = reinterpret_cast<void* (*)()>(dlsym(library, "ThreadLocalBlock"));
    ASSERT_NE(block, nullptr) << dlerror();
    // A thread makes its block once, so each try is a thread of its own; the one that lands stays
    // parked until the process exits, as the driver's threads do.
    bool landed = false;
    for (int attempt = 0; attempt < 8 && !landed; ++attempt) {
        std::promise<bool> result;
        std::future<bool> landedHere = result.get_future();
        std::thread([block, result = std::move(result)]() mutable {
            std::vector<void*> taken;
            taken.reserve(512);  // a buffer far larger than a slot, so that it takes none of them
            const bool here = MakeBlockOnTheHeadersByte(block, taken);
            result.set_value(here);
            if (!here) {
                for (void* p : taken) std::free(p);
                return;
            }
            for (;;) pause();  // parked on no lock or condition, which exit would wait to destroy
        }).detach();
        landed = landedHere.get();
    }
    ASSERT_TRUE(landed) << "no thread's block started 16 bytes into a page";
}

}  // namespace
