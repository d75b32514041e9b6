#include "scenes/menu/MenuWiring.h"

#include "content/sound/SoundBank.h"
#include "core/CoreSettings.h"
#include "engine/audio/AudioSource.h"
#include "scenes/menu/PreviewFraming.h"

namespace scenes::menu {
namespace {

using engine::Object;

void WireMainMenu(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_MainMenu& menu = b.menu;
    menu.mainMenuPanelManager = m.screen.Panels();
    menu.PANEL_MAIN_MENU = *m.main.panel;
    menu.PANEL_MENU_RACE = *m.race.panel;
    menu.PANEL_MENU_OPTIONS = *m.options.panel;
    menu.PANEL_MENU_RATE_US = *m.dialogs.rateUs;
    menu.PANEL_MENU_CREDITS = *m.credits;
    menu.PANEL_MENU_HOW_TO_USE = *m.help.panel;
    menu.PANEL_MENU_EXIT = *m.dialogs.exit;
    menu.facebookBTN = m.main.likeUs->Object();
    menu.moreGamesBTN = m.main.moreGames->Object();
    menu.trackPreviewManager = b.preview;
    menu.carModelPosition = *m.car.menu;
    menu.carModelPositionExitGame = *m.car.exit;

    // The phones' store pages are the scene's, from the settings; elsewhere the prompt reads the settings.
    b.prompt.rateus = menu;
    b.prompt.urlAndroidMarket = CoreSettings::Current().androidStorePageUrl;
    b.prompt.urlItunes = CoreSettings::Current().iosStorePageUrl;

    b.help.gameplayTouch = *m.help.touchPage;
    b.help.gameplayButton = *m.help.buttonPage;
    b.help.btnNext = m.help.next->Object();
}

void WireOptions(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_Options& o = b.options;
    const OptionsPanel& p = m.options;
    o.camera_RadioButton_Top = *p.camera[0];
    o.camera_RadioButton_Racer = *p.camera[1];
    o.camera_RadioButton_Perspective = *p.camera[2];
    o.difficulty_RadioButton_Easy = *p.difficulty[0];
    o.difficulty_RadioButton_Normal = *p.difficulty[1];
    o.difficulty_RadioButton_Hard = *p.difficulty[2];
    o.progressBar_Music = *p.music;
    o.progressBar_SoundFX = *p.effects;
    o.progressBarPercent_Music = *p.musicPercent;
    o.progressBarPercent_SoundFX = *p.effectsPercent;
    o.playerNameInput = *p.name;
    o.playerCarName = *p.carName;
    o.bar_Accel = *p.bars[0];
    o.bar_Speed = *p.bars[1];
    o.bar_Grip = *p.bars[2];
    o.carModelPosition = *m.car.menu;
    // The beep of the start lights: short, and heard at once when the effects volume is tried.
    auto& sample = Object::Create("sampleSoundFx").AddComponent<engine::AudioSource>();
    sample.SetClip(content::sound::SoundBank::Shared().Get("beep-go"));
    o.sampleSoundFx = sample;
}

void WireChampionship(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_RaceChampionship& v = b.championship;
    const BrowserPanel& p = m.championship;
    v.PANEL_RACE_CHAMPIONSHIP = *p.panel;
    v.raceChampionshipPanelManager = *m.notice.manager;
    v.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED = *m.notice.panel;
    v.championshipCurrentDifficultyUnlocked = *m.notice.category;
    v.topBtn_Championship_Novice = *p.tabs[0];
    v.topBtn_Championship_Advanced = *p.tabs[1];
    v.topBtn_Championship_Pro = *p.tabs[2];
    v.topBtn_Championship_Novice_ButtonArrow = *p.tabArrows[0];
    v.topBtn_Championship_Advanced_ButtonArrow = *p.tabArrows[1];
    v.topBtn_Championship_Pro_ButtonArrow = *p.tabArrows[2];
    v.topBtn_Championship_Advanced_Padlock = *p.padlocks[0];
    v.topBtn_Championship_Pro_Padlock = *p.padlocks[1];
    v.championshipTracksPaging = *p.dots;
    v.championshipTrackName = *p.title;
    v.championshipBestLap = *p.bestLap;
    v.championship_Rank_PlayerPosition_first = *p.podium[0];
    v.championship_Rank_PlayerPosition_second = *p.podium[1];
    v.championship_Rank_PlayerPosition_third = *p.podium[2];
    v.championship_Rank_PlayerPosition_trackLocked = *p.rankLocked;
    v.championship_TrackInfo_trackLocked = *p.infoLocked;
    v.championship_Btn_Race = p.race->Object();
}

void WirePracticeAndExtra(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_RacePractice& v = b.practice;
    const BrowserPanel& p = m.practice;
    v.PANEL_RACE_PRACTICE = *p.panel;
    v.topBtn_Practice_Novice = *p.tabs[0];
    v.topBtn_Practice_Advanced = *p.tabs[1];
    v.topBtn_Practice_Pro = *p.tabs[2];
    v.topBtn_Practice_Novice_ButtonArrow = *p.tabArrows[0];
    v.topBtn_Practice_Advanced_ButtonArrow = *p.tabArrows[1];
    v.topBtn_Practice_Pro_ButtonArrow = *p.tabArrows[2];
    v.topBtn_Practice_Advanced_Padlock = *p.padlocks[0];
    v.topBtn_Practice_Pro_Padlock = *p.padlocks[1];
    v.lowerBtn_Practice = p.race->Object();
    v.practiceTracksPaging = *p.dots;
    v.practiceTrackName = *p.title;

    Navigation_RaceExtraTracks& x = b.extra;
    const BrowserPanel& e = m.extra;
    x.PANEL_RACE_EXTRA_TRACKS = *e.panel;
    x.extraTracksTracksPaging = *e.dots;
    x.extraTracksTrackName = *e.title;
    x.extraTracksBestLap = *e.bestLap;
    x.extraTracks_Rank_PlayerPosition_first = *e.podium[0];
    x.extraTracks_Rank_PlayerPosition_second = *e.podium[1];
    x.extraTracks_Rank_PlayerPosition_third = *e.podium[2];
}

/// One builder for every browser and the manager's stepping: one model in the preview at a time.
void WirePreview(const MenuScreen& m, MenuBehaviours& b) {
    const TrackPreviewRig& rig = m.preview;
    b.preview.cam3DTrack = *rig.root;
    b.preview.pista = *rig.builder;
    b.preview.buildPosition = BuildPositions();
    rig.fit->track = [] { return TrackPreviewManager::numerodapista; };
    rig.fit->middle = [manager = engine::Ref<TrackPreviewManager>(b.preview)](int track) {
        return manager ? manager->buildPosition[static_cast<size_t>(track)] : engine::Vec3(0);
    };
    for (TrackBrowserModel* model : {static_cast<TrackBrowserModel*>(&b.championshipModel),
                                     static_cast<TrackBrowserModel*>(&b.practiceModel)}) {
        model->trackPreviewLoader = *rig.builder;
    }
    b.extraModel.trackPreviewLoader = *rig.builder;
}

}  // namespace

void WireMenu(const MenuScreen& screen, MenuBehaviours& b) {
    WireMainMenu(screen, b);
    WireOptions(screen, b);
    WireChampionship(screen, b);
    WirePracticeAndExtra(screen, b);
    WirePreview(screen, b);
}

}  // namespace scenes::menu
