#pragma once
// The lofted shell of a car: its cross-sections blended smoothly along the car, wheel arches
// pressed into the sides, and any point of the surface found by where it lies along the car (z)
// and around the outline (0 bottom centre, 1 top centre, on either side).

#include "content/cars/CarDesigns.h"
#include "content/cars/MeshKit.h"

namespace content {

class BodyShell {
public:
    explicit BodyShell(const CarDesign& design) : design_(design) {}

    /// The cross-section at `z`, blended without overshoot between its neighbours.
    Section At(float z) const;
    /// A point on the surface; `side` +1 is the right, -1 the left.
    Vec3 Point(float z, float around, float side) const;
    /// The outward normal there.
    Vec3 Normal(float z, float around, float side) const;
    float Front() const { return design_.sections.back().z; }
    float Back() const { return design_.sections.front().z; }

    /// The painted shell: `lengthwise` sections, each `aroundEachTier` steps a tier, closed at both ends.
    void Build(Mesh& mesh, int lengthwise = 30, int aroundEachTier = 5) const;
    /// A patch of the surface from z0 to z1 and around a0 to a1 on one side, lifted `lift` off it.
    /// `rows` points along the car by `cols` around it.
    void Patch(MeshKit& kit, float z0, float z1, float a0, float a1, float side, float lift, Color color,
               int rows, int cols) const;

private:
    Vec2 Outline(const Section& s, float around) const;
    float ArchLift(float z, float x, float y) const;

    const CarDesign& design_;
};

}  // namespace content
