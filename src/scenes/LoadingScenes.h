#pragma once
// The loading scenes: the newer one (a Navigation_Loading, with its notice for a ghost download)
// and the older ones (a LoadingManager with its two pictures), and the two pictures themselves,
// which the news screen shows too.

#include <string_view>

#include "engine/scene/Object.h"
#include "scenes/kit/Box.h"

namespace scenes {

/// The circuit from above, "LOADING" and a tip line, filling `stage`.
engine::Object& AddCircuitPicture(const kit::Box& stage, std::string_view name);
/// The racer in profile, "LOADING" and a tip line, filling `stage`.
engine::Object& AddRacerPicture(const kit::Box& stage, std::string_view name);

/// "Loading_Veyra_Mobile_New".
void BuildNewerLoading();
/// "Loading _veyra" and "Loading".
void BuildOlderLoading();

}  // namespace scenes
