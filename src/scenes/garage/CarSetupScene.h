#pragma once
// The newer garage's scene "CarSetup_Veyra_Mobile_New": the screen's tabs, showroom, details card and
// dialogs, the garage model over the showroom's cars and wheels and the engines and chassis it adds to
// the turntable.

namespace scenes {

/// Builds the garage scene in the current world.
void BuildCarSetup();

}  // namespace scenes
