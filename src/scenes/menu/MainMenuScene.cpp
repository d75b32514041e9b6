#include "scenes/menu/MainMenuScene.h"

#include <string>

#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "menus/Estrela.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Functionality_Options.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"
#include "race/control/MusicControl.h"
#include "scenes/menu/MenuScreen.h"
#include "scenes/menu/MenuWiring.h"

namespace scenes {
namespace {

using engine::Object;

template <typename T>
T& Add(std::string_view name) {
    return Object::Create(name).AddComponent<T>();
}

/// Gives its audio source a clip of the sound bank once a worker has built it: a song takes longer to
/// make than a frame, and the menu does not wait for it.
class ClipWhenReady : public engine::Behaviour {
public:
    std::string clip;  ///< A name of the sound bank.
    void OnFrame() override {
        auto* source = Object().GetComponent<engine::AudioSource>();
        if (!source) return;
        if (engine::AudioClipPtr ready = content::sound::SoundBank::Shared().TryGet(clip)) {
            source->SetClip(std::move(ready));
            SetEnabled(false);
        }
    }
};

/// The menu's song, looping at the stored volume until the options change it.
void AddMusic() {
    Object& music = Object::Create("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    source.SetLoop(true);
    music.AddComponent<ClipWhenReady>().clip = "menu";
    content::sound::SoundBank::Shared().Prepare("menu");
    music.AddComponent<MusicControl>();
}

}  // namespace

void BuildMainMenu() {
    menu::MenuBehaviours b{
        .menu = Add<Navigation_MainMenu>("Navigation_MainMenu"),
        .help = Add<Navigation_HowToPlay>("Navigation_HowToPlay"),
        .preview = Add<TrackPreviewManager>("TrackPreviewManager"),
        .optionsModel = Add<Functionality_Options>("Functionality_Options"),
        .options = Add<Navigation_Options>("Navigation_Options"),
        .championshipModel = Add<Functionality_Championship>("Functionality_Championship"),
        .championship = Add<Navigation_RaceChampionship>("Navigation_RaceChampionship"),
        .practiceModel = Add<Functionality_Practice>("Functionality_Practice"),
        .practice = Add<Navigation_RacePractice>("Navigation_RacePractice"),
        .extraModel = Add<Functionality_ExtraTracks>("Functionality_ExtraTracks"),
        .extra = Add<Navigation_RaceExtraTracks>("Navigation_RaceExtraTracks"),
        .prompt = Add<Estrela>("Estrela"),
    };
    const menu::MenuScreen screen =
        menu::LayOutMenu({&b.menu, &b.help, &b.options, &b.championship, &b.practice, &b.extra, &b.prompt});
    menu::WireMenu(screen, b);
    AddMusic();
}

}  // namespace scenes
