/*
 * Hands the parts of a laid-out menu screen to the behaviours that drive them, by setting
 * reference fields on each behaviour. WireMenu runs one step per area. The three track browsers
 * share WireBrowser, which copies the parts of a panel into whichever fields a view lists in a
 * BrowserFields and skips the rest. The last step joins the track preview to its manager and gives
 * the three track models the same builder. The screen must be completely laid out first, since
 * most parts are dereferenced as they are assigned.
 */
#include "scenes/menu/MenuWiring.h"

#include <array>

#include "content/sound/SoundBank.h"
#include "core/CoreSettings.h"
#include "engine/audio/AudioSource.h"
#include "scenes/menu/PreviewFraming.h"

namespace scenes::menu {
namespace {

using engine::Object;

// Also wires the rate-us prompt and the how-to-play pages, which have no step of their own.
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
    // The options panel is given this same stand in WireOptions, while the exit dialog has a
    // separate one.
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

// Creates a new sound object on each call, so it should run once per laid-out screen.
void WireOptions(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_Options& o = b.options;
    const OptionsPanel& p = m.options;
    // The indices here and for the difficulty follow the order in which BuildOptionsPanel lists
    // its choices. Reordering a row there without changing these lines would still compile, but
    // would tie a field to the wrong button face.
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
    // The bars are also matched by position: BuildOptionsPanel makes acceleration, speed and grip
    // in that order.
    o.bar_Accel = *p.bars[0];
    o.bar_Speed = *p.bars[1];
    o.bar_Grip = *p.bars[2];
    o.carModelPosition = *m.car.menu;
    // The beep of the start lights: short, and heard at once when the effects volume is tried.
    auto& sample = Object::Create("sampleSoundFx").AddComponent<engine::AudioSource>();
    sample.SetClip(content::sound::SoundBank::Shared().Get("beep-go"));
    o.sampleSoundFx = sample;
}

/// Where a browser's view keeps the parts of its panel; a view without a part leaves its field out.
struct BrowserFields {
    // Points at a reference inside the view, not at the part itself, so that WireBrowser can write
    // through it. Null means that the view has no such field. The pointers are used only during
    // the WireBrowser call.
    template <class T>
    using Field = engine::Ref<T>*;

    Field<Object> panel = nullptr;
    // The empty braces set every entry to null, so a view that leaves out a whole group has each
    // of its entries skipped.
    std::array<Field<SimpleButtonHelper>, 3> tabs{};  ///< Novice, advanced, pro.
    std::array<Field<Object>, 3> tabArrows{};
    std::array<Field<Object>, 2> padlocks{};  ///< Advanced, pro.
    Field<PagingMarker> dots = nullptr;
    Field<engine::gui::Label> title = nullptr;
    Field<engine::gui::Label> bestLap = nullptr;
    std::array<Field<Object>, 3> podium{};  ///< First, second, third.
    Field<Object> rankLocked = nullptr;
    Field<Object> infoLocked = nullptr;
    Field<Object> race = nullptr;  ///< Takes the race button's object.
};

// Assigns one part if the view has a field for it. The part's pointer is passed on as it is, null
// included.
template <class T, class Part>
void Wire(engine::Ref<T>* field, Part* part) {
    if (field) *field = part;
}

// Pairs fields and parts by index. Both arrays share N, so groups of different sizes fail to
// compile. The single-part overload must stay declared above this one, because the call in the
// loop would not find it for engine types otherwise.
template <class T, class Part, size_t N>
void Wire(const std::array<engine::Ref<T>*, N>& fields, const std::array<Part*, N>& parts) {
    for (size_t i = 0; i < N; ++i) Wire(fields[i], parts[i]);
}

void WireBrowser(const BrowserPanel& p, const BrowserFields& f) {
    Wire(f.panel, p.panel);
    Wire(f.tabs, p.tabs);
    Wire(f.tabArrows, p.tabArrows);
    Wire(f.padlocks, p.padlocks);
    Wire(f.dots, p.dots);
    Wire(f.title, p.title);
    Wire(f.bestLap, p.bestLap);
    Wire(f.podium, p.podium);
    Wire(f.rankLocked, p.rankLocked);
    Wire(f.infoLocked, p.infoLocked);
    // The panel holds the button's helper while the views keep its object, so Wire does not fit
    // here. The button is dereferenced only for a view that asks for it.
    if (f.race) *f.race = p.race->Object();
}

void WireChampionship(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_RaceChampionship& v = b.championship;
    // This panel manager comes from the unlock notice, whereas the main menu takes its manager
    // from the screen.
    v.raceChampionshipPanelManager = *m.notice.manager;
    v.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED = *m.notice.panel;
    v.championshipCurrentDifficultyUnlocked = *m.notice.category;
    WireBrowser(
        m.championship,
        {.panel = &v.PANEL_RACE_CHAMPIONSHIP,
         .tabs = {&v.topBtn_Championship_Novice, &v.topBtn_Championship_Advanced, &v.topBtn_Championship_Pro},
         .tabArrows = {&v.topBtn_Championship_Novice_ButtonArrow, &v.topBtn_Championship_Advanced_ButtonArrow,
                       &v.topBtn_Championship_Pro_ButtonArrow},
         .padlocks = {&v.topBtn_Championship_Advanced_Padlock, &v.topBtn_Championship_Pro_Padlock},
         .dots = &v.championshipTracksPaging,
         .title = &v.championshipTrackName,
         .bestLap = &v.championshipBestLap,
         .podium = {&v.championship_Rank_PlayerPosition_first, &v.championship_Rank_PlayerPosition_second,
                    &v.championship_Rank_PlayerPosition_third},
         .rankLocked = &v.championship_Rank_PlayerPosition_trackLocked,
         .infoLocked = &v.championship_TrackInfo_trackLocked,
         .race = &v.championship_Btn_Race});
}

// Lists no best lap, podium or locked marks, in step with the practice look, which turns the
// details off.
void WirePractice(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_RacePractice& v = b.practice;
    WireBrowser(m.practice,
                {.panel = &v.PANEL_RACE_PRACTICE,
                 .tabs = {&v.topBtn_Practice_Novice, &v.topBtn_Practice_Advanced, &v.topBtn_Practice_Pro},
                 .tabArrows = {&v.topBtn_Practice_Novice_ButtonArrow, &v.topBtn_Practice_Advanced_ButtonArrow,
                               &v.topBtn_Practice_Pro_ButtonArrow},
                 .padlocks = {&v.topBtn_Practice_Advanced_Padlock, &v.topBtn_Practice_Pro_Padlock},
                 .dots = &v.practiceTracksPaging,
                 .title = &v.practiceTrackName,
                 .race = &v.lowerBtn_Practice});
}

// Lists no tabs, arrows or padlocks, as the extra tracks' look turns tabs and locks off. It names
// no race field either, so WireBrowser never touches that panel's race button.
void WireExtra(const MenuScreen& m, MenuBehaviours& b) {
    Navigation_RaceExtraTracks& v = b.extra;
    WireBrowser(m.extra, {.panel = &v.PANEL_RACE_EXTRA_TRACKS,
                          .dots = &v.extraTracksTracksPaging,
                          .title = &v.extraTracksTrackName,
                          .bestLap = &v.extraTracksBestLap,
                          .podium = {&v.extraTracks_Rank_PlayerPosition_first,
                                     &v.extraTracks_Rank_PlayerPosition_second,
                                     &v.extraTracks_Rank_PlayerPosition_third}});
}

/// One builder for every browser and the manager's stepping: one model in the preview at a time.
void WirePreview(const MenuScreen& m, MenuBehaviours& b) {
    const TrackPreviewRig& rig = m.preview;
    b.preview.cam3DTrack = *rig.root;
    b.preview.pista = *rig.builder;
    // The whole table is computed here, once per wiring, by walking the pieces of every built-in
    // design.
    b.preview.buildPosition = BuildPositions();
    // Reads the static track number whenever the fit asks, so a later change of track is seen
    // without wiring again.
    rig.fit->track = [] { return TrackPreviewManager::numerodapista; };
    // Holds a reference to the manager and reads its table at the time of the call, so it sees
    // later changes to buildPosition. An empty reference gives the origin; otherwise the track
    // must be a valid index into the table.
    rig.fit->middle = [manager = engine::Ref<TrackPreviewManager>(b.preview)](int track) {
        return manager ? manager->buildPosition[static_cast<size_t>(track)] : engine::Vec3(0);
    };
    // The list holds pointers to the models' own fields, so the assignment in the loop changes the
    // models and not copies.
    for (auto* loader : {&b.championshipModel.trackPreviewLoader, &b.practiceModel.trackPreviewLoader,
                         &b.extraModel.trackPreviewLoader}) {
        *loader = *rig.builder;
    }
}

}  // namespace

// No step reads a field that another one sets, so their order is free.
void WireMenu(const MenuScreen& screen, MenuBehaviours& b) {
    WireMainMenu(screen, b);
    WireOptions(screen, b);
    WireChampionship(screen, b);
    WirePractice(screen, b);
    WireExtra(screen, b);
    WirePreview(screen, b);
}

}  // namespace scenes::menu
