#pragma once
// The resources that race control loads by name: the race music "Music1" to "Music4".

namespace scenes {

/// Registers the makers of the race's resources with the resource table.
void RegisterRaceResources();

}  // namespace scenes
