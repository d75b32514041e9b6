#include <gtest/gtest.h>

#include "Shapes.h"
#include "engine/render/Material.h"

using namespace engine;
using namespace shapes;

namespace {

class RenderSystemTest : public HeadlessScene {};

TEST_F(RenderSystemTest, LitCubeOnGroundUnderSky) {
    PlaceCamera({0, 2.5f, -5}, {0, 0.3f, 0});
    Place("Ground", Ground(20), Material::MakeLit(Color::FromHex(0x55aa55)), {0, 0, 0});
    Place("Cube", Cube(1.5f), Material::MakeLit(Color::FromHex(0xdd3333), 0.6f), {0, 0.75f, 0}, {0, 35, 0});
    const Image image = renderer->Capture();
    image.SavePng("/tmp/render-scratch.png");
}

}  // namespace
