#include "scenes/SceneTable.h"

#include "core/GlobalInfo.h"
#include "engine/scene/World.h"
#include "scenes/StartupScenes.h"

namespace scenes {

void RegisterScenes() {
    auto& world = engine::World::Current();
    world.RegisterScene("MardekoIntro", BuildSplash);
    world.RegisterScene("MardekoAutoSaveInfo", BuildAutoSaveNotice);
    world.RegisterScene(GlobalInfo::loadingStartDatabase, BuildStartingDatabase);
}

}  // namespace scenes
