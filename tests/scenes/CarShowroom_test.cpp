// The showroom the menus and the garage show cars in: every body and wheel model is there by id, hidden
// until the display shows one, and the wheels fitted share the models' meshes.

#include "scenes/garage/CarShowroom.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "ScenePictures.h"
#include "core/GlobalInfo.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Layout.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/CarModelHelper.h"

namespace {

using engine::Object;

// GlobalInfo is global state, so each test begins with a reset; otherwise the car and tyre one
// test equips would still be set for the next. The engine member already exists when the
// constructor's body runs, and Shutdown runs in the destructor's body, before that member is
// destroyed.
class ShowroomTest : public ::testing::Test {
protected:
    ShowroomTest() { GlobalInfo::Reset(); }
    ~ShowroomTest() override { engine.Shutdown(); }

    Object& Frame() {
        Object& canvas = engine::gui::Canvas::Create("Canvas").Object();
        Object& frame = Object::Create("Frame", &canvas);
        frame.AddComponent<engine::gui::Layout>().Fill();
        return frame;
    }
    // Both lookups are dereferenced unchecked, so the wheel must have a child named "Rim" that
    // carries a mesh renderer.
    static const engine::MeshRenderer& Rim(const Object& wheel) {
        return *wheel.FindChild("Rim")->GetComponent<engine::MeshRenderer>();
    }

    engine::Engine engine{std::make_unique<engine::ManualClock>()};
};

TEST_F(ShowroomTest, EveryBodyAndWheelModelIsThereByIdAndHidden) {
    CarModelHelper& display = scenes::AddCarShowroom(Frame());
    // The sizes are asserted, not just expected, because the loops below index both lists by id
    // and would read past the end of a shorter one.
    ASSERT_EQ(display.carItems.size(), size_t(catalogue::kCars));
    ASSERT_EQ(display.wheelItems.size(), size_t(catalogue::kParts));
    for (int id = 0; id < catalogue::kCars; ++id) {
        const CarSetupItem& car = *display.carItems[size_t(id)];
        SCOPED_TRACE(car.itemName);
        // An item's place in the list and its own index must agree: the display is asked for a car
        // by number, and entry 7 has to be car 7.
        EXPECT_EQ(car.itemIndex, id);
        EXPECT_EQ(car.itemType, CarSetupItem::ItemType::Car);
        EXPECT_EQ(car.itemName, catalogue::nomeCarro[size_t(id)]);
        EXPECT_EQ(car.isSpecial, catalogue::IsPrizeCar(id));
        ASSERT_TRUE(car.carAdjusts);
        EXPECT_EQ(car.carAdjusts->wheels.size(), 4u);
        EXPECT_TRUE(car.carAdjusts->flares);
        EXPECT_FALSE(car.Object().ActiveSelf());
        EXPECT_EQ(car.Object().Parent(), display.carsParent.Get());
    }
    for (int tyre = 0; tyre < catalogue::kParts; ++tyre) {
        EXPECT_EQ(display.wheelItems[size_t(tyre)]->itemIndex, tyre);
        EXPECT_FALSE(display.wheelItems[size_t(tyre)]->Object().ActiveSelf());
    }
    EXPECT_FALSE(display.modelsCamera->Enabled());
    // The mask has the showroom layer's bit and no other, so this camera leaves out the rest of
    // the scene. Layer 3, for example, would give 8.
    EXPECT_EQ(display.modelsCamera->cullingMask, 1u << scenes::kShowroomLayer);
    // One wheel deep inside one car stands for the rest: the layer has to reach the nested
    // objects, not only the car's root.
    EXPECT_EQ(display.carItems[7]->carAdjusts->wheels[3]->Layer(), scenes::kShowroomLayer);
}

TEST_F(ShowroomTest, TheEquippedCarStandsOnCopiesOfItsTyresThatShareTheirMeshes) {
    // Car and tyre get different numbers, so a display that mixed up the two slots would show the
    // wrong model and fail below.
    GlobalInfo::Equipments[catalogue::kCarSlot] = 9;
    GlobalInfo::Equipments[catalogue::kWheelSlot] = 4;
    CarModelHelper& display = scenes::AddCarShowroom(Frame());
    display.CreateCarModel();
    const CarSetupItem& car = *display.carItems[9];
    EXPECT_TRUE(car.Object().ActiveInHierarchy());
    EXPECT_TRUE(display.modelsCamera->Enabled());
    const Object& model = display.wheelItems[4]->Object();
    for (const auto& wheel : car.carAdjusts->wheels) {
        EXPECT_TRUE(wheel->ActiveInHierarchy());
        // This compares the mesh handles and not their contents: a copied wheel must point at the
        // model's own mesh.
        EXPECT_EQ(Rim(*wheel).mesh, Rim(model).mesh);
        EXPECT_EQ(wheel->Layer(), scenes::kShowroomLayer);
    }
}

// ---- Pictures ---------------------------------------------------------------------------------------

TEST_F(ShowroomTest, DISABLED_Pictures) {
    auto context = engine::GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine.AddSystem(renderer);
    auto& backdrop = Object::Create("Backdrop").AddComponent<engine::Camera>();
    backdrop.clear = engine::Camera::Clear::Color;
    backdrop.background = engine::Color::FromHex(0x13214b);
    // An empty mask selects no layer, so this camera contributes its background colour and no
    // objects.
    backdrop.cullingMask = 0;
    CarModelHelper& display = scenes::AddCarShowroom(Frame());
    for (int id = 0; id < catalogue::kCars; ++id) {
        // The remainder keeps the tyre number in range while the cars go on: with six tyres, car 7
        // stands on tyre 1.
        display.CreateCarModel(id, id % catalogue::kParts, &display.Object());
        for (int frame = 0; frame < 3; ++frame) engine.RunFrame();
        // The id is padded to two digits, as in showroom07.png, so that the pictures sort in the
        // order of the cars.
        ASSERT_TRUE(renderer.Capture().SavePng(fmt::format("{}/showroom{:02}.png", PictureDir(), id)));
    }
}

}  // namespace
