// A library with thread-locals of its own, opened at run time as the GL driver opens its libraries:
// each thread that uses them gets a block of its own from malloc, made at its first use.

namespace {
thread_local void* block[3];  // 24 bytes: a block of the allocator's 48-byte slots
}  // namespace

extern "C" void* ThreadLocalBlock() {
    return block;
}
