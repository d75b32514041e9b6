/*
 * Fills the world's table of scene names and builder functions, then sets the click sound that the
 * buttons share. Builders are passed here, not called. A scene is found by its exact name, so odd
 * spellings such as the space in "Loading _veyra" must stay.
 */
#include "scenes/SceneTable.h"

#include "content/sound/SoundBank.h"
#include "core/GlobalInfo.h"
#include "core/kit/SimpleButtonHelper.h"
#include "engine/scene/World.h"
#include "menus/Navigation_MainMenu.h"
#include "race/garage/Functionality_CarSetup.h"
#include "scenes/LoadingScenes.h"
#include "scenes/NewsScene.h"
#include "scenes/StartupScenes.h"
#include "scenes/garage/CarSetupScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/prize/PrizeScene.h"
#include "scenes/race/CarTemplates.h"
#include "scenes/race/IntroScene.h"
#include "scenes/race/RaceResources.h"
#include "scenes/race/RaceScene.h"

namespace scenes {

void RegisterScenes() {
    auto& world = engine::World::Current();
    world.RegisterScene("MardekoIntro", BuildSplash);
    world.RegisterScene("MardekoAutoSaveInfo", BuildAutoSaveNotice);
    world.RegisterScene(GlobalInfo::loadingStartDatabase, BuildStartingDatabase);
    world.RegisterScene(GlobalInfo::loading, BuildNewerLoading);
    world.RegisterScene("Loading _veyra", BuildOlderLoading);
    world.RegisterScene("Loading", BuildOlderLoading);
    world.RegisterScene("Novidades_Veyra", BuildNews);
    world.RegisterScene(Navigation_MainMenu::kSceneName, BuildMainMenu);
    world.RegisterScene(Functionality_CarSetup::kSceneName, BuildCarSetup);
    RegisterRaceScenes();
    world.RegisterScene("Intro_pc", BuildIntro);
    // The prize scene takes its name from the last entry of the gameplay list, so that list must
    // not be empty, and an entry appended to it would move the prize builder to the new name.
    world.RegisterScene(GlobalInfo::listScenesGameplay.back(), BuildPrize);
    RegisterRaceResources();
    RegisterCarResources();
    // The shared click of every kit button, from the game's sounds.
    SimpleButtonHelper::clickEventSound = [] { return content::sound::SoundBank::Shared().Get("click"); };
}

}  // namespace scenes
