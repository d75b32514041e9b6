// The car model display: which body it shows, where, and on which wheels.

#include "race/garage/CarModelHelper.h"

#include "GarageFixture.h"
#include "engine/render/Camera.h"

namespace {

using engine::Object;
using engine::Vec3;

/// A display over `cars` bodies with four wheel slots each and `wheels` wheel models, as a scene sets
/// one up; car 4 is a prize car and car 6 cannot take other wheels.
class DisplayTest : public GarageTest {
protected:
    // The indexes-outside-the-lists test uses both counts as indexes: car 8 and wheel 3 are the
    // first ones past the ends of their lists.
    static constexpr int kBodies = 8, kWheelModels = 3;

    // Wires by hand the references the display works from: a camera, a parent for the bodies, the
    // wheel models and the bodies. Object creation and list order matter, because the tests use an
    // id both as a list position and as the expected index.
    DisplayTest() {
        Object& root = Object::Create("Showroom");
        parent = &Object::Create("Cars", &root);
        Object& camera = Object::Create("Camera", &root);
        // The camera starts off, so a test that finds it on knows that showing a car switched it
        // on.
        camera.AddComponent<engine::Camera>().SetEnabled(false);
        helper = &root.AddComponent<CarModelHelper>();
        helper->modelsCamera = camera.GetComponent<engine::Camera>();
        helper->carsParent = *parent;
        for (int id = 0; id < kWheelModels; ++id) helper->wheelItems.emplace_back(Item(Type::Wheel, id, 0));
        for (int id = 0; id < kBodies; ++id) {
            CarSetupItem& car = Item(Type::Car, id, 0, id == 4);
            car.Object().SetParent(parent);
            auto& adjust = car.Object().AddComponent<AdjustNewCar>();
            adjust.canAdjustCar = id != 6;
            for (int k = 0; k < 4; ++k) {
                Object& slot = Object::Create("Wheel", &car.Object());
                // Slots 0 and 1 lie at x = -1.5 and slots 2 and 3 at x = 1.5, while even slots
                // take z = -2.5 and odd ones 2.5. Slot 2 is thus at (1.5, -0.8, -2.5). No two
                // slots coincide, so a wheel fitted in the wrong place shows up as a changed
                // position.
                slot.SetLocalPosition({k < 2 ? -1.5f : 1.5f, -0.8f, k % 2 ? 2.5f : -2.5f});
                adjust.wheels.emplace_back(slot);
            }
            adjust.flares = Object::Create("Flares", &car.Object());
            // The flares start off, so that finding them on after a car is shown proves the
            // display lit them.
            adjust.flares->SetActive(false);
            car.carAdjusts = adjust;
            helper->carItems.emplace_back(car);
        }
        // All bodies are hidden before a test begins, which lets Visible() start out empty.
        helper->DeactivateCarModels();
    }

    CarSetupItem& Car(int id) { return *helper->carItems[size_t(id)]; }
    // Lists the ids of the bodies whose own active flag is set, in ascending order, so a test can
    // compare the whole set and catch a body left on by mistake.
    std::vector<int> Visible() {
        std::vector<int> shown;
        for (int id = 0; id < kBodies; ++id)
            if (Car(id).Object().ActiveSelf()) shown.push_back(id);
        return shown;
    }
    bool CameraOn() const { return helper->modelsCamera->Enabled(); }
    /// Whether every wheel slot of car `id` holds a shown copy of wheel model `wheel`.
    bool Wears(int id, int wheel) {
        // A copy carries its model's name with a suffix: wheel model 2 is "Item2", so its copies
        // are "Item2(Clone)". The bare slots made in the constructor are named "Wheel" and
        // therefore never match.
        const std::string name = helper->wheelItems[size_t(wheel)]->Object().Name() + "(Clone)";
        for (const auto& slot : Car(id).carAdjusts->wheels)
            if (!slot || slot->Name() != name || !slot->ActiveSelf() || slot->Parent() != &Car(id).Object())
                return false;
        return true;
    }

    Object* parent = nullptr;
    CarModelHelper* helper = nullptr;
};

TEST_F(DisplayTest, IndexesOutsideTheListsChangeNothingNotEvenTheCamera) {
    // Each pair joins one bad index to a valid one, so each bound of each list is tested on its
    // own. The cases can share one display because none of them may change it.
    const std::pair<int, int> cases[] = {{kBodies, 0}, {-1, 0}, {0, kWheelModels}, {0, -1}};
    for (auto [car, wheel] : cases) {
        SCOPED_TRACE(testing::Message() << "car " << car << " wheel " << wheel);
        helper->CreateCarModel(car, wheel, nullptr);
        EXPECT_FALSE(CameraOn());
        EXPECT_EQ(helper->currentCarIndex, -1);
        EXPECT_EQ(helper->currentWheelIndex, -1);
        EXPECT_TRUE(Visible().empty());
    }
}

TEST_F(DisplayTest, OnlyTheLastCarShownIsVisibleOnCopiesOfTheChosenWheel) {
    helper->CreateCarModel(3, 1, nullptr);
    // Taken before car 5 is fitted. The slot reference later points at a copy, which has to stand
    // exactly where the bare slot stood.
    const Vec3 slotBefore = Car(5).carAdjusts->wheels[2]->Position();
    helper->CreateCarModel(5, 2, nullptr);
    EXPECT_EQ(Visible(), std::vector<int>{5});
    EXPECT_TRUE(Wears(5, 2));
    EXPECT_EQ(Car(5).carAdjusts->wheels[2]->Position(), slotBefore);
    EXPECT_TRUE(Car(5).carAdjusts->flares->ActiveSelf());
    // Only the copies are seen; the wheel models they are made from stay hidden.
    for (const auto& model : helper->wheelItems) EXPECT_FALSE(model->Object().ActiveSelf());
    EXPECT_EQ(helper->currentCarIndex, 5);
    EXPECT_EQ(helper->currentWheelIndex, 2);
    EXPECT_TRUE(CameraOn());
    // The replaced wheels go at the end of the frame; fitting again replaces the copies.
    engine.RunFrame();
    EXPECT_EQ(Car(5).Object().ChildCount(), 5u);  // four wheels and the flares
    // Without a car argument the wheel goes to the car on display, here car 5.
    helper->SetWheel(0);
    EXPECT_TRUE(Wears(5, 0));
    engine.RunFrame();
    EXPECT_EQ(Car(5).Object().ChildCount(), 5u);
}

TEST_F(DisplayTest, PrizeCarsAndFixedBodiesKeepTheirOwnWheels) {
    for (int id : {4, 6}) {
        SCOPED_TRACE(id);
        // Compares the object itself and not its name, since a replaced wheel would be a different
        // object whatever it was called.
        const Object* first = Car(id).carAdjusts->wheels[0].Get();
        helper->CreateCarModel(id, 2, nullptr);
        EXPECT_EQ(Visible(), std::vector<int>{id});
        EXPECT_EQ(Car(id).carAdjusts->wheels[0].Get(), first);
    }
    // Asked in so many words, the display fits them all the same.
    helper->SetWheel(1, Car(4));
    EXPECT_TRUE(Wears(4, 1));
}

TEST_F(DisplayTest, HidingTheModelsAndShowingThemAgainShowsTheSameCar) {
    helper->CreateCarModel(2, 1, nullptr);
    helper->ViewModels(false);
    EXPECT_FALSE(CameraOn());
    // No index is passed here, so the car and its wheels have to come from what the display
    // remembers.
    helper->ViewModels(true);
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(Visible(), std::vector<int>{2});
    EXPECT_TRUE(Wears(2, 1));
}

TEST_F(DisplayTest, TheCarsTakeTheAnchorsPoseAndTheEquippedCarByDefault) {
    GlobalInfo::Equipments[catalogue::kCarSlot] = 3;
    GlobalInfo::Equipments[catalogue::kWheelSlot] = 2;
    Object& anchor = Object::Create("Anchor");
    anchor.SetPosition({4, 1, -2});
    anchor.SetEulerAngles({0, 90, 0});
    anchor.SetLocalScale(Vec3{2});
    // This overload takes only the anchor and reads car 3 and wheel 2 from the equipped slots set
    // above.
    helper->CreateCarModel(anchor);
    EXPECT_EQ(Visible(), std::vector<int>{3});
    EXPECT_TRUE(Wears(3, 2));
    EXPECT_NEAR(glm::length(parent->Position() - Vec3{4, 1, -2}), 0, 1e-5f);
    // A quaternion and its negative describe the same turn, so the dot product may be 1 or -1 and
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(parent->Rotation(), anchor.Rotation())), 1, 1e-5f);
    EXPECT_EQ(parent->LocalScale(), Vec3{2});
    // Without an anchor the models stand at the origin, unturned and at unit scale.
    helper->CreateCarModel(1, 0, nullptr);
    // The parent still has the anchor's pose from the call before, so this fails if a null anchor
    // merely leaves the pose alone.
    EXPECT_EQ(parent->Position(), Vec3{0});
    EXPECT_EQ(parent->LocalScale(), Vec3{1});
}

TEST_F(DisplayTest, TheGarageReachesTheDisplayAndASecondOneRemovesItself) {
    EXPECT_EQ(CarModelDisplay::Registered(), helper);
    auto& second = Object::Create("Other").AddComponent<CarModelHelper>();
    // The check waits for a frame, by which time the second display must have gone without taking
    // over the instance or the registration.
    engine.RunFrame();
    EXPECT_EQ(CarModelHelper::Instance(), helper);
    EXPECT_EQ(CarModelDisplay::Registered(), helper);
    (void)second;
}

}  // namespace
