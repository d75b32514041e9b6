/*
 * Builds the cars and wheels and checks them by measuring their mesh vertices and reading their
 * materials. Points gathers vertices in the frame of a chosen object and leaves out what its
 * filter rejects; BoundsOf then reduces them to a box, and SideProfile reduces them to a row of
 * heights. Tests that build cars run in a fixture that owns an engine, because a car is a tree of
 * scene objects. The tests of bare wheel meshes, the shadow mesh and the design table do without
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/cars/CarDesigns.h"
#include "content/cars/CarModel.h"
#include "content/cars/Wheels.h"
#include "engine/host/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;
using content::kCarCount;
using content::kGroundY;

namespace {

/// Every vertex of the renderers under `root` whose object path passes `keep`, in the root's frame.
template <class Keep>
std::vector<Vec3> Points(const Object& root, Keep keep) {
    std::vector<Vec3> out;
    // Going through world space and back by the root's inverse makes the result independent of
    // where the root itself stands.
    const Mat4 toRoot = root.WorldToLocalMatrix();
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!keep(r->Object())) continue;
        const Mat4 m = toRoot * r->Object().WorldMatrix();
        for (const Vertex& v : r->mesh->vertices) out.push_back(Vec3(m * Vec4(v.position, 1)));
    }
    return out;
}

// The shadow is a mesh under the car like the others, so size and outline checks must filter it
// out by name.
bool IsShadow(const Object& o) {
    return o.Name() == "Shadow";
}
// Looks at the parent's name, so it matches the meshes directly below a wheel object and not that
// object itself.
bool IsWheelPart(const Object& o) {
    return o.Parent() && o.Parent()->Name().starts_with("Wheel");
}

// The box starts inside out, so the first point sets both corners. With no points it stays that
// way and Size() comes out negative, which fails the size checks.
Bounds BoundsOf(const std::vector<Vec3>& points) {
    Bounds b{Vec3(1e9f), Vec3(-1e9f)};
    for (Vec3 p : points) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

/// The highest point of the car's body and wheels in each of `bins` slices along it.
std::vector<float> SideProfile(const Object& car, int bins) {
    // A slice that no vertex falls into reads as ground level.
    std::vector<float> top(bins, kGroundY);
    for (Vec3 p : Points(car, [](const Object& o) { return !IsShadow(o); })) {
        // Maps z from -4.2..4.2 onto the slices. With 24 bins each is 0.35 long: z = 0 gives 4.2 /
        // 8.4 * 24 = 12. z = 4.2 would give 24, one past the end, so the clamp puts it in slice
        // 23.
        const int bin = std::clamp(static_cast<int>((p.z + 4.2f) / 8.4f * bins), 0, bins - 1);
        top[bin] = std::max(top[bin], p.y);
    }
    return top;
}

class Cars : public ::testing::Test {
protected:
    // Runs after each test body, while the engine member still exists.
    void TearDown() override { engine.Shutdown(); }
    Engine engine{std::make_unique<ManualClock>()};
};

TEST_F(Cars, EveryCarIsTrackSizedAndModest) {
    for (int id = 0; id < kCarCount; ++id) {
        // The wheel design advances with the car id and wraps around, so different designs are
        // measured without building every pairing.
        const Object& car = content::BuildCar(id, id % content::kWheelDesignCount);
        const Bounds b = BoundsOf(Points(car, [](const Object& o) { return !IsShadow(o); }));
        const Vec3 size = b.Size();
        // The longest length allowed, 8.4, is also the span that SideProfile divides into slices.
        EXPECT_NEAR(size.z, 8.0f, 0.4f) << id;
        EXPECT_NEAR(size.x, 3.6f, 0.25f) << id;
        EXPECT_NEAR(b.min.y, kGroundY, 0.01f) << id << ": nothing sinks into the deck";
        // The sum of both edges is twice the offset of the middle, so 0.05 allows the car to sit
        // 0.025 off centre.
        EXPECT_NEAR(b.min.x + b.max.x, 0, 0.05f) << id << ": the car is centred across";
        EXPECT_LT(b.max.y, 2.0f) << id;
        // Nothing is filtered here: the shadow and the wheels count towards the triangle budget
        // too.
        int64_t triangles = 0;
        for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>())
            triangles += r->mesh->TriangleCount();
        EXPECT_LT(triangles, 9000) << id;
        EXPECT_GT(triangles, 1500) << id;
    }
}

TEST_F(Cars, WheelsStandOnTheDeckAndTheBodyClearsIt) {
    for (int id = 0; id < kCarCount; ++id) {
        const Object& car = content::BuildCar(id, 0);
        int wheels = 0;
        for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
            const Object* wheel = car.FindChild(name);
            ASSERT_TRUE(wheel) << id << " " << name;
            // Measured in the wheel's own frame, so min.y is how far the wheel reaches below its
            // hub. Adding the hub's height in the car's frame gives the lowest point, which holds
            // as long as the wheel is neither tilted nor scaled against the car.
            const Bounds tyre = BoundsOf(Points(*wheel, [](const Object&) { return true; }));
            const Vec3 centre = car.InverseTransformPoint(wheel->Position());
            EXPECT_NEAR(centre.y + tyre.min.y, kGroundY, 0.01f) << id << " " << name;
            EXPECT_GT(std::abs(centre.x), 0.8f) << id << " " << name;
            // Front wheels ahead of the middle, left wheels on the left.
            EXPECT_EQ(name[6] == 'F', centre.z > 0) << id << " " << name;
            EXPECT_EQ(name[7] == 'L', centre.x < 0) << id << " " << name;
            ++wheels;
        }
        EXPECT_EQ(wheels, 4);
        // Without the wheels and the shadow, which reach down to the deck or lie near it, the
        // lowest point left belongs to the body.
        const Bounds body =
            BoundsOf(Points(car, [](const Object& o) { return !IsShadow(o) && !IsWheelPart(o); }));
        EXPECT_GT(body.min.y, kGroundY + 0.15f) << id << ": the body rides clear of the deck";
    }
}

TEST_F(Cars, NoTwoSidesLookAlike) {
    constexpr int kBins = 24;
    std::vector<std::vector<float>> profiles;
    // All cars get wheel design 0, so a different choice of wheel cannot be what tells two
    // outlines apart.
    for (int id = 0; id < kCarCount; ++id) profiles.push_back(SideProfile(content::BuildCar(id, 0), kBins));
    for (int a = 0; a < kCarCount; ++a) {
        for (int b = a + 1; b < kCarCount; ++b) {
            // The largest height difference in a single slice decides: two cars equal in 23 slices
            // still pass if the last differs by more than 0.2.
            float most = 0;
            for (int k = 0; k < kBins; ++k) most = std::max(most, std::abs(profiles[a][k] - profiles[b][k]));
            EXPECT_GT(most, 0.2f) << content::CarDesignFor(a).name << " and "
                                  << content::CarDesignFor(b).name;
        }
    }
}

TEST_F(Cars, PartsHaveTheirLook) {
    for (int id = 0; id < kCarCount; ++id) {
        const Object& car = content::BuildCar(id, 1);
        // Gives null for a part the car lacks, so callers can tell a missing part from a wrong
        // look. A part that is found must carry a MeshRenderer.
        auto material = [&](const char* path) {
            const Object* o = car.FindChild(path);
            return o ? o->GetComponent<MeshRenderer>()->material : nullptr;
        };
        const auto paint = material("Body/Paint");
        ASSERT_TRUE(paint) << id;
        EXPECT_GE(paint->gloss, 0.7f) << id << ": paint is glossy";
        const auto glass = material("Body/Glass");
        ASSERT_TRUE(glass) << id << ": every car has glass, a screen or a visor";
        EXPECT_LT(glass->color.r + glass->color.g + glass->color.b, 0.4f) << id << ": glass is dark";
        ASSERT_TRUE(material("Body/Number")) << id;
        for (const char* lamp : {"Body/Headlights", "Body/Taillights"}) {
            // Headlights are optional and are checked only where present; taillights are required
            // further down.
            if (const auto m = material(lamp)) {
                EXPECT_GT(m->emission.r, 0.3f) << id << " " << lamp;
            }
        }
        ASSERT_TRUE(material("Body/Taillights")) << id;
        const auto shadow = material("Shadow");
        ASSERT_TRUE(shadow) << id;
        EXPECT_EQ(shadow->blend, Blend::Alpha) << id;
    }
}

TEST(Wheels, EveryDesignIsRoundSizedAndItsOwn) {
    // A rim is identified by its triangle and vertex counts alone. Two designs with equal counts
    // collapse into one entry and fail the size check, even if their shapes differ.
    std::set<std::pair<size_t, size_t>> looks;
    for (int design = 0; design < content::kWheelDesignCount; ++design) {
        // Radius 0.8 and width 0.7, with the axle along x: the tyre reaches 0.8 in y and z and
        // spans 0.7 in x.
        const content::WheelMeshes wheel = content::BuildWheel(design, 0.8f, 0.7f);
        const Bounds tyre = wheel.tyre->GetBounds(), rim = wheel.rim->GetBounds();
        EXPECT_NEAR(tyre.max.y, 0.8f, 0.01f) << design;
        EXPECT_NEAR(tyre.min.z, -0.8f, 0.01f) << design;
        EXPECT_NEAR(tyre.Size().x, 0.7f, 0.01f) << design;
        EXPECT_LT(rim.max.y, 0.8f) << design << ": the rim stays inside the tyre";
        // Half the width is 0.35, so the hub may reach x = 0.48.
        EXPECT_LE(rim.max.x, 0.35f + 0.13f) << design << ": the hub stands out no more than a cap";
        looks.insert({wheel.rim->TriangleCount(), wheel.rim->vertices.size()});
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(content::kWheelDesignCount)) << "two designs share a rim";
}

TEST(Shadow, IsDarkInsideAndFadesToNothingAtItsRim) {
    const MeshPtr shadow = content::BuildBlobShadow(9, 4);
    // Here centre collects the highest alpha near the middle, while rim collects the lowest 1 -
    // alpha along the border. A rim of exactly 1 therefore means that no border vertex has any
    // alpha left.
    float centre = 0, rim = 1;
    for (const Vertex& v : shadow->vertices) {
        EXPECT_EQ(v.position.y, 0);
        EXPECT_GT(v.normal.y, 0.99f);
        if (glm::length(Vec2(v.position.x, v.position.z)) < 0.5f) centre = std::max(centre, v.color.a);
        // The shadow is 9 long and 4 wide, so its borders lie at z = 4.5 and x = 2 either way; the
        // limits sit 0.01 inside to absorb rounding.
        if (std::abs(v.position.x) > 1.99f || std::abs(v.position.z) > 4.49f)
            rim = std::min(rim, 1 - v.color.a);
    }
    EXPECT_EQ(centre, 1.0f);
    EXPECT_EQ(rim, 1.0f);
    EXPECT_NEAR(shadow->GetBounds().Size().z, 9, 1e-4f);
}

TEST_F(Cars, UnknownCarsAndWheelsAreRefused) {
    EXPECT_THROW(content::BuildCar(-1, 0), std::out_of_range);
    EXPECT_THROW(content::BuildCar(kCarCount, 0), std::out_of_range);
    EXPECT_THROW(content::BuildCar(0, content::kWheelDesignCount), std::out_of_range);
    EXPECT_THROW(content::BuildWheel(-1, 1, 1), std::out_of_range);
    // The last valid id and design must still build, which pins the upper limits as exclusive.
    EXPECT_NO_THROW(content::BuildCar(kCarCount - 1, content::kWheelDesignCount - 1));
}

TEST(CarDesigns, NamesFollowTheModelTable) {
    const std::pair<int, std::string> cases[] = {{0, "ORIENTMODEL"},
                                                 {8, "FORMULAMODEL"},
                                                 {12, "MARANELLOMODEL"},
                                                 {16, "CAPONEMODEL"},
                                                 {19, "WINGMODEL"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(content::CarDesignFor(id).name, name);
    // The set keeps distinct styles only, so a style that no car uses lowers the count. Giving a
    // car a new style means raising the 9.
    std::set<content::BodyStyle> styles;
    for (int id = 0; id < kCarCount; ++id) styles.insert(content::CarDesignFor(id).style);
    EXPECT_EQ(styles.size(), 9u) << "every body style is used";
}

}  // namespace
