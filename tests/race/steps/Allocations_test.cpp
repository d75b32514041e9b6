// A race's physics step takes no memory from the heap: this program replaces the global allocation
// functions with ones that count what physics steps take, so it runs apart from the other race tests.

#include <cstdlib>
#include <new>

#include "engine/host/Time.h"
#include "race/car/CarefulThrottle.h"
#include "race/car/RaceFixture.h"

namespace {

thread_local bool counting = false;  ///< The test is counting, on its own thread.
thread_local long allocations = 0;   ///< Taken inside physics steps while counting.

void* Take(std::size_t size, std::size_t alignment = 0) {
    if (counting && engine::Time::InPhysicsStep()) ++allocations;
    void* p = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                        : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Take(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Take(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& n) noexcept {
    return operator new(size, n);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return Take(size, static_cast<std::size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& n) noexcept {
    return operator new(size, alignment, n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace race_test;

namespace {

const std::vector<int> kPista00{0, 15, 0, 14, 0, 12, 12, 12, 12, 12, 12, 14, 0,
                                0, 8,  3, 0,  0, 0,  4,  4,  4,  4,  4,  10};

TEST_F(RaceTest, RaceStepsTakeNoMemory) {
    // Four cars on Pista00 at the careful throttle, through its first curves; once they are under way,
    // a few hundred steps of the race.
    PlaceTrack(kPista00);
    std::vector<CarAcceleration*> cars;
    for (int lane = 0; lane < 4; ++lane) cars.push_back(&PlaceCar(lane, lane == 0));
    Step(20);
    for (CarAcceleration* car : cars) car->StartEngine();
    auto Drive = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            for (CarAcceleration* car : cars) car->playeracell = 1000 * carefully::Throttle(*car);
            Step();
        }
    };
    Drive(300);
    const int64_t before = physics.StepCount();
    counting = true;
    Drive(400);
    counting = false;
    EXPECT_EQ(physics.StepCount() - before, 400);
    EXPECT_EQ(allocations, 0);
    for (CarAcceleration* car : cars) EXPECT_TRUE(car->energized) << "every car still in its slot";
}

}  // namespace
