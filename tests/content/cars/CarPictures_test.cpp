// Pictures of the cars for people to look at, not checks: run with --gtest_also_run_disabled_tests
// and RAVOLT_PICTURE_DIR set to a folder (default /tmp). Writes car-NN-front.png and car-NN-top.png
// (and -side, -rear) for each car, and
// cars-sheet.png, cars-sides.png and cars-tops.png with all twenty.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "ScenePictures.h"
#include "content/cars/CarDesigns.h"
#include "content/cars/CarModel.h"
#include "content/cars/Wheels.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

// A flat square centred on the origin, facing up. Texture coordinates equal the position, so a
// texture would repeat by units and not stretch with the size.
MeshPtr Deck(float size) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    for (Vec3 p : {Vec3(-h, 0, -h), Vec3(-h, 0, h), Vec3(h, 0, h), Vec3(h, 0, -h)}) {
        mesh->vertices.push_back({p, {0, 1, 0}, {p.x, p.z}, {1, 1, 1, 1}});
    }
    // The corners go round the square and the two triangles share the edge from 0 to 2. Both must
    // wind the same way, or half the deck would face down.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->Changed();
    return mesh;
}

/// Copies `tile` into `sheet` with its top left corner at (x, y).
void Paste(Image& sheet, const Image& tile, int x, int y) {
    // Copies row by row at four bytes a pixel without clipping, so the tile must fit wholly inside
    // the sheet. On a sheet 2000 wide, a tile at (800, 260) starts at pixel 260 * 2000 + 800 =
    // 520800.
    for (int row = 0; row < tile.height; ++row) {
        std::copy_n(&tile.rgba[static_cast<size_t>(row) * tile.width * 4], tile.width * 4,
                    &sheet.rgba[(static_cast<size_t>(y + row) * sheet.width + x) * 4]);
    }
}

TEST(CarPictures, DISABLED_EveryCarFromThreeQuartersAndAbove) {
    Engine engine{std::make_unique<ManualClock>()};
    const int width = 400, height = 260;
    auto context = GraphicsContext::CreateHeadless(width, height);
    ASSERT_TRUE(context);
    RenderSystem renderer(*context);
    Lighting::Current() = {};

    Object& deck = Object::Create("Deck");
    deck.SetPosition({0, content::kGroundY, 0});
    auto& deckRenderer = deck.AddComponent<MeshRenderer>();
    deckRenderer.mesh = Deck(200);
    deckRenderer.material = Material::MakeLit(Color::FromHex(0x8a8f99), 0.1f);

    Object& eye = Object::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 30;

    const int columns = 5;
    // Five columns by four rows hold twenty tiles; a larger kCarCount needs more rows here, since
    // Paste would write past the end.
    Image sheet{width * columns, height * 4, {}};
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    // Copied while the sheet is still blank, so all three start empty and equal in size.
    Image sides = sheet, tops = sheet;
    for (int id = 0; id < content::kCarCount; ++id) {
        // Wheel designs are dealt out in turn, starting over when the cars outnumber them.
        Object& car = content::BuildCar(id, id % content::kWheelDesignCount);
        size_t triangles = 0;
        for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>())
            triangles += r->mesh->TriangleCount();
        std::printf("%2d %-16s %zu triangles\n", id, content::CarDesignFor(id).name, triangles);
        eye.SetPosition({7.5f, 4.2f, 9});
        eye.LookAt({0, -0.7f, 0.2f});
        const Image front = renderer.Capture();
        ASSERT_TRUE(front.SavePng(fmt::format("{}/car-{:02}-front.png", PictureDir(), id)));
        // Cars fill the sheet left to right, then down: car 7 goes to column 2, row 1, which is
        // pixel (800, 260).
        Paste(sheet, front, (id % columns) * width, (id / columns) * height);
        eye.SetPosition({0, 22, 0.01f});
        // Looking almost straight down, the view runs nearly along the y axis, so z is passed as
        // the up direction to keep the picture's orientation well defined.
        eye.LookAt({0, 0, 0}, {0, 0, 1});
        const Image top = renderer.Capture();
        ASSERT_TRUE(top.SavePng(fmt::format("{}/car-{:02}-top.png", PictureDir(), id)));
        Paste(tops, top, (id % columns) * width, (id / columns) * height);
        eye.SetPosition({-8, 4, -9});
        eye.LookAt({0, -0.7f, -0.2f});
        // The rear view is saved only as its own file; no sheet collects it.
        ASSERT_TRUE(renderer.Capture().SavePng(fmt::format("{}/car-{:02}-rear.png", PictureDir(), id)));
        eye.SetPosition({16, 0.2f, 0});
        eye.LookAt({0, -0.3f, 0});
        const Image side = renderer.Capture();
        ASSERT_TRUE(side.SavePng(fmt::format("{}/car-{:02}-side.png", PictureDir(), id)));
        Paste(sides, side, (id % columns) * width, (id / columns) * height);
        // Every car is built in the same spot, so this one must be gone before the next is
        // pictured.
        Object::DestroyNow(car);
    }
    ASSERT_TRUE(sheet.SavePng(PictureDir() + "/cars-sheet.png"));
    ASSERT_TRUE(sides.SavePng(PictureDir() + "/cars-sides.png"));
    ASSERT_TRUE(tops.SavePng(PictureDir() + "/cars-tops.png"));
    engine.Shutdown();
}

}  // namespace
