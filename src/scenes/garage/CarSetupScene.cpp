/*
 * Assembles the garage screen and its 3D contents, in an order that the steps depend on. The
 * navigation object exists before the panel builders, which each take it along with the screen or
 * panel they fill. The showroom card yields the frame that the showroom's camera draws into, and
 * the showroom in turn yields the parent under which engines and chassis are added beside the
 * cars. The garage model ends up with lists of cars, wheels, engines and chassis, and only then is
 * the car shown.
 */
#include "scenes/garage/CarSetupScene.h"

#include <string>

#include "content/GarageArt.h"
#include "core/CatalogueIds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/garage/CarCatalogue.h"
#include "race/garage/CarModelHelper.h"
#include "race/garage/Functionality_CarSetup.h"
#include "race/garage/Navigation_CarSetup.h"
#include "scenes/garage/CarSetupPanels.h"
#include "scenes/garage/CarShowroom.h"
#include "scenes/kit/Screen.h"

namespace scenes {
namespace {

using engine::Object;
using Type = CarSetupItem::ItemType;

/// An engine or chassis as a garage item on the turntable, hidden until browsed.
CarSetupItem& AddPartModel(Object& parent, Type type, int id, engine::MeshPtr mesh) {
    // Made on the first call and shared by every engine and chassis, so a change to it shows on
    // all of them.
    static const auto material = [] {
        auto m = engine::Material::MakeLit({1, 1, 1, 1}, 0.8f);
        m->shininess = 50;
        return m;
    }();
    const bool engine = type == Type::Engine;
    Object& o = Object::Create((engine ? "Motor " : "Chassis ") + std::to_string(id), &parent);
    o.SetLocalPosition({0, -1.7f, 0});  // the deck, below the cars' origin
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material;
    // AddCarShowroom has already set its layer and hidden its models by the time parts are added,
    // so each part does both for itself; off this layer the showroom's camera would skip it.
    o.SetLayer(kShowroomLayer);
    o.SetActive(false);
    auto& item = o.AddComponent<CarSetupItem>();
    item.itemName = engine ? catalogue::nomeMotor[size_t(id)] : catalogue::nomeChassiMobile[size_t(id)];
    item.itemIndex = id;
    item.itemType = type;
    // Wheels take their price from this same table, so engine 2, chassis 2 and wheel 2 cost the
    // same.
    item.itemPrice = static_cast<float>(catalogue::precoOutros[size_t(id)]);
    return item;
}

}  // namespace

void BuildCarSetup() {
    // The model first: it reloads the set-up from the store before the screen reads it.
    auto& model = Object::Create("Functionality_CarSetup").AddComponent<Functionality_CarSetup>();
    const kit::Screen screen = kit::Screen::Create("GARAGE");
    auto& nav = Object::Create("Navigation_CarSetup").AddComponent<Navigation_CarSetup>();
    nav.carSetupPanelManager = screen.Panels();
    screen.Back().Calls(nav, "CallMainMenu");
    carsetup::BuildCoins(screen, nav);

    const kit::Panel main = screen.Panel("PANEL_CAR_SETUP_MAIN");
    nav.PANEL_CAR_SETUP_MAIN = main.Root();
    carsetup::BuildTabs(main, nav);
    Object& frame = carsetup::BuildShowroomCard(main, nav);
    carsetup::BuildDetails(main, nav);
    nav.PANEL_CAR_SETUP_MAIN_POPUPS = screen.Panel("PANEL_CAR_SETUP_MAIN_POPUPS").Root();
    carsetup::BuildDialogs(screen, nav);

    CarModelHelper& display = AddCarShowroom(frame);
    model.carItems = display.carItems;
    model.wheelItems = display.wheelItems;
    for (int id = 0; id < catalogue::kParts; ++id) {
        // Added in ascending id, keeping the list in the order of the catalogue's tables.
        model.engineItems.emplace_back(
            AddPartModel(*display.carsParent, Type::Engine, id, content::BuildMotor(id)));
        model.chassiItems.emplace_back(
            AddPartModel(*display.carsParent, Type::Chassi, id, content::BuildChassis(id)));
    }
    // Every body browsed here has its lamps lit, not only the one the display first shows.
    for (const auto& car : display.carItems) car->carAdjusts->EnableFlares(true);
    display.CreateCarModel();
}

}  // namespace scenes
