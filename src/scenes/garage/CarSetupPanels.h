#pragma once
// The parts of the garage screen, each wired to its screen as it is built: the coins in the top bar,
// the tabs, the showroom card with its arrows and page dots, the details card (name, price, prize-car
// notes, stat bars, buy and equip) and the two purchase dialogs.

#include "engine/scene/Object.h"
#include "scenes/kit/Screen.h"

class Navigation_CarSetup;

namespace scenes::carsetup {

void BuildCoins(const kit::Screen& screen, Navigation_CarSetup& nav);
void BuildTabs(const kit::Panel& panel, Navigation_CarSetup& nav);
/// The card the showroom's camera draws into; returns the element that marks its rectangle.
engine::Object& BuildShowroomCard(const kit::Panel& panel, Navigation_CarSetup& nav);
void BuildDetails(const kit::Panel& panel, Navigation_CarSetup& nav);
void BuildDialogs(const kit::Screen& screen, Navigation_CarSetup& nav);

}  // namespace scenes::carsetup
