// The main-menu scene as the game builds it: every reference its behaviours need is set, every control
// calls a method its target has, the Back key and the browsers reach the menu's panel manager, and the
// 3D preview centres each built-in design and holds it whole in its camera's view while it turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/Control.h"
#include "engine/gui/ScrollArea.h"
#include "engine/gui/TextField.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "menus/Estrela.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"
#include "menus/TrackBrowser.h"
#include "scenes/SceneTable.h"
#include "scenes/kit/PanelFrame.h"
#include "scenes/menu/MenuViews.h"

namespace {

using engine::Object;
using engine::Vec3;

// The order in the constructor matters: globals are reset, the store is pointed at a temporary
// file and the date is replaced before the scene loads, so the menu's behaviours start on the
// test's data and not the device's.
class MenuSceneTest : public ::testing::Test, protected SceneWorld {
protected:
    // Members are destroyed after the destructor's body has run, which is why the folder still
    // exists during the Shutdown there.
    TempDir store{"menu"};

    MenuSceneTest() {
        GlobalInfo::Reset();
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((store.Path() / "database.json").string()));
        // The hook is static and captures this fixture, so the destructor must put the device's
        // date back, or a later call would reach a destroyed object. It reads `today` at each
        // call.
        Estrela::localDate = [this] { return today; };
        scenes::RegisterScenes();
        engine::World::Current().LoadScene(Navigation_MainMenu::kSceneName);
        Frames(2);
    }
    ~MenuSceneTest() override {
        engine.Shutdown();  // while the store's folder is there
        Estrela::localDate = Estrela::DeviceDate;
        // The settings are shared by the whole process, and the rate-us test sets this address, so
        // it is cleared for the tests that follow.
        CoreSettings::Current().makerSiteUrl.clear();
    }
    /// Game seconds of frames, for the panels' slides and the browsers' opening routines.
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60))); }
    // The instance is looked up at every call and not kept, because a test may load the menu again
    // and so replace the object. The scene must be loaded, since the pointer is not checked.
    static Navigation_MainMenu& Menu() { return *Navigation_MainMenu::Instance(); }

    CalendarDay today{12, 1};  ///< The device's local date, as the rate-us prompt reads it.
};

// Pairs a label with a check that runs later, in the loop over the table, so that a failure can
// name the reference that is not set.
struct Field {
    const char* name;
    std::function<bool()> set;
};

TEST_F(MenuSceneTest, EveryReferenceTheBehavioursNeedIsSet) {
    // These are dereferenced before the table is built, so each behaviour must already have its
    // instance. The table checks what they refer to, not that they exist.
    auto& m = Menu();
    auto& h = *Navigation_HowToPlay::Instance();
    auto& o = *Navigation_Options::Instance();
    auto& c = *Navigation_RaceChampionship::Instance();
    auto& p = *Navigation_RacePractice::Instance();
    auto& x = *Navigation_RaceExtraTracks::Instance();
    auto& t = *m.trackPreviewManager;
    const Field fields[] = {
        {"mainMenuPanelManager", [&] { return bool(m.mainMenuPanelManager); }},
        {"PANEL_MAIN_MENU", [&] { return bool(m.PANEL_MAIN_MENU); }},
        {"PANEL_MENU_RACE", [&] { return bool(m.PANEL_MENU_RACE); }},
        {"PANEL_MENU_OPTIONS", [&] { return bool(m.PANEL_MENU_OPTIONS); }},
        {"PANEL_MENU_RATE_US", [&] { return bool(m.PANEL_MENU_RATE_US); }},
        {"PANEL_MENU_CREDITS", [&] { return bool(m.PANEL_MENU_CREDITS); }},
        {"PANEL_MENU_HOW_TO_USE", [&] { return bool(m.PANEL_MENU_HOW_TO_USE); }},
        {"PANEL_MENU_EXIT", [&] { return bool(m.PANEL_MENU_EXIT); }},
        {"facebookBTN", [&] { return bool(m.facebookBTN); }},
        {"moreGamesBTN", [&] { return bool(m.moreGamesBTN); }},
        {"rateus", [&] { return bool(Estrela::Instance()) && Estrela::Instance()->rateus.Get() == &m; }},
        {"carModelPosition", [&] { return bool(m.carModelPosition); }},
        {"carModelPositionExitGame", [&] { return bool(m.carModelPositionExitGame); }},
        {"gameplayTouch", [&] { return bool(h.gameplayTouch); }},
        {"gameplayButton", [&] { return bool(h.gameplayButton); }},
        {"btnNext", [&] { return bool(h.btnNext); }},
        {"cam3DTrack", [&] { return bool(t.cam3DTrack); }},
        {"pista", [&] { return bool(t.pista); }},
        {"camera radio",
         [&] {
             // Related references share one entry, so a failure here names the group and not the
             // button that is missing.
             return o.camera_RadioButton_Top && o.camera_RadioButton_Racer &&
                    o.camera_RadioButton_Perspective;
         }},
        {"difficulty radio",
         [&] {
             return o.difficulty_RadioButton_Easy && o.difficulty_RadioButton_Normal &&
                    o.difficulty_RadioButton_Hard;
         }},
        {"sliders", [&] { return o.progressBar_Music && o.progressBar_SoundFX; }},
        {"percents", [&] { return o.progressBarPercent_Music && o.progressBarPercent_SoundFX; }},
        {"playerNameInput", [&] { return bool(o.playerNameInput); }},
        {"playerCarName", [&] { return bool(o.playerCarName); }},
        {"bars", [&] { return o.bar_Accel && o.bar_Speed && o.bar_Grip; }},
        {"options carModelPosition", [&] { return bool(o.carModelPosition); }},
        {"sampleSoundFx", [&] { return o.sampleSoundFx && o.sampleSoundFx->Clip(); }},
        {"PANEL_RACE_CHAMPIONSHIP", [&] { return bool(c.PANEL_RACE_CHAMPIONSHIP); }},
        {"raceChampionshipPanelManager", [&] { return bool(c.raceChampionshipPanelManager); }},
        {"PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED",
         [&] { return bool(c.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED); }},
        {"championshipCurrentDifficultyUnlocked",
         [&] { return bool(c.championshipCurrentDifficultyUnlocked); }},
        {"PANEL_RACE_PRACTICE", [&] { return bool(p.PANEL_RACE_PRACTICE); }},
        {"lowerBtn_Practice", [&] { return bool(p.lowerBtn_Practice); }},
        {"PANEL_RACE_EXTRA_TRACKS", [&] { return bool(x.PANEL_RACE_EXTRA_TRACKS); }},
        {"extraTracksTracksPaging", [&] { return bool(x.extraTracksTracksPaging); }},
        {"extraTracksTrackName", [&] { return bool(x.extraTracksTrackName); }},
        {"extraTracksBestLap", [&] { return bool(x.extraTracksBestLap); }},
        {"extraTracks podium",
         [&] {
             return x.extraTracks_Rank_PlayerPosition_first && x.extraTracks_Rank_PlayerPosition_second &&
                    x.extraTracks_Rank_PlayerPosition_third;
         }},
        {"championship loader",
         [] { return bool(Functionality_Championship::Instance()->trackPreviewLoader); }},
        {"practice loader", [] { return bool(Functionality_Practice::Instance()->trackPreviewLoader); }},
        {"extra loader", [] { return bool(Functionality_ExtraTracks::Instance()->trackPreviewLoader); }},
    };
    // EXPECT lets the loop go on after a failure, so one run lists every reference that is not
    // set.
    for (const Field& field : fields) EXPECT_TRUE(field.set()) << field.name;

    // The browsers' parts, all of which the championship shows and the practice browser in part.
    const TrackBrowserParts parts[] = {c.Parts(), p.Parts()};
    // Both browsers must fill every tab, arrow and padlock slot, as well as the paging, the title
    // and the race button. The remaining parts are asked of the championship alone, below.
    for (const TrackBrowserParts& part : parts) {
        for (auto* tab : part.tabs) EXPECT_TRUE(tab);
        for (auto* arrow : part.arrows) EXPECT_TRUE(arrow);
        for (auto* padlock : part.padlocks) EXPECT_TRUE(padlock);
        EXPECT_TRUE(part.paging && part.title && part.raceButton);
    }
    // Entry 0 is the championship, following the order of the array above.
    const TrackBrowserParts& champ = parts[0];
    EXPECT_TRUE(champ.bestLap && champ.podium[0] && champ.podium[1] && champ.podium[2]);
    EXPECT_TRUE(champ.lockMarks[0] && champ.lockMarks[1]);
}

TEST_F(MenuSceneTest, EveryControlCallsAMethodItsTargetHas) {
    std::vector<engine::gui::Control*> controls;
    for (const auto& root : engine::World::Current().Roots()) {
        for (auto* control : root->GetComponentsInChildren<engine::gui::Control>(true))
            controls.push_back(control);
    }
    // A lower bound, so that the test cannot pass by finding few controls or none and checking
    // nothing.
    ASSERT_GE(controls.size(), 50u);
    for (engine::gui::Control* control : controls) {
        const std::string method = control->Method();
        const engine::Ref<engine::Behaviour> target = control->MethodTarget();
        // The object's path and the method's name go into every message below, since the loop
        // itself does not show which control failed.
        const std::string where = control->Object().Path() + " -> " + method;
        // The name field takes typing and the credits' list scrolls; every other control is a button or a
        // slider, and calls a method.
        if (dynamic_cast<engine::gui::TextField*>(control) ||
            dynamic_cast<engine::gui::ScrollArea*>(control)) {
            continue;
        }
        ASSERT_FALSE(method.empty()) << where;
        // This has to be fatal, because the next line dereferences the target.
        ASSERT_TRUE(target) << where;
        // Only the name is looked up; nothing is invoked, so no control's action changes the scene
        // while the others are checked.
        EXPECT_TRUE(target->Calls().Has(method)) << where;
    }
}

TEST_F(MenuSceneTest, TheBackKeyAndTheBrowsersGoThroughTheMenusPanelManager) {
    SimplePanelTransitionManager& panels = *Menu().mainMenuPanelManager;
    EXPECT_EQ(panels.currentPanel.Get(), Menu().PANEL_MAIN_MENU.Get());
    // On the main panel the Back key is bound to the menu's exit question. The last steps of this
    // test press the key and rely on it.
    EXPECT_EQ(SimpleAndroidHelper::Instance().methodObj.Get(), &Menu());
    EXPECT_EQ(SimpleAndroidHelper::Instance().methodName, "CallExitGame");

    const engine::Ref<engine::Object> browsers[] = {
        Navigation_RaceChampionship::Instance()->PANEL_RACE_CHAMPIONSHIP,
        Navigation_RacePractice::Instance()->PANEL_RACE_PRACTICE,
        Navigation_RaceExtraTracks::Instance()->PANEL_RACE_EXTRA_TRACKS};
    // The browsers belong to behaviours of their own, yet their panels must be listed in the
    // menu's manager, as it is the one that moves between them.
    for (const auto& browser : browsers) {
        EXPECT_NE(std::find(panels.m_panels.begin(), panels.m_panels.end(), browser), panels.m_panels.end());
    }
    // The notice slides through the championship's own manager, not the menu's.
    auto& champ = *Navigation_RaceChampionship::Instance();
    const auto& own = champ.raceChampionshipPanelManager->m_panels;
    EXPECT_NE(std::find(own.begin(), own.end(), champ.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED),
              own.end());
    // The notice must be missing here as well as present in the other list: shown through the
    // menu's manager it would replace the championship as the current panel.
    EXPECT_EQ(std::find(panels.m_panels.begin(), panels.m_panels.end(),
                        champ.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED),
              panels.m_panels.end());

    // Escape on the main panel asks before leaving; from the race modes it goes back a step.
    Menu().CallRaceMenu();
    // Two seconds are 120 frames at 60 a second, time for a slide to end before the next key
    // press.
    Seconds(2);
    BackKey();
    Seconds(2);
    EXPECT_EQ(panels.currentPanel.Get(), Menu().PANEL_MAIN_MENU.Get());
    // The same key now acts from the main panel. The whole walk is race modes, Back to the main
    // panel, Back to the exit question.
    BackKey();
    Seconds(2);
    EXPECT_EQ(panels.currentPanel.Get(), Menu().PANEL_MENU_EXIT.Get());
}

TEST_F(MenuSceneTest, TheFifthCountedVisitBringsTheRateUsPopUpWhoseButtonsAnswerIt) {
    CoreSettings::Current().makerSiteUrl = "about:ravolt-maker";  // refused by the device: no browser opens
    // The pop-up counts as shown when its frame lies less than one unit from its resting place.
    // The offset is measured because a panel enters and leaves by sliding. A panel without a frame
    // counts as not shown.
    const auto popUpShown = [] {
        const auto* frame = Menu().PANEL_MENU_RATE_US->GetComponent<kit::PanelFrame>();
        return frame && glm::length(frame->Offset()) < 1.0f;
    };
    // Finds a button by the text on it and invokes its method by name, without a simulated touch.
    // The first match is pressed, one frame runs, and the return leaves the whole lambda; reaching
    // the end therefore means that no label matched.
    const auto press = [this](std::string_view label) {
        for (auto* control : Menu().PANEL_MENU_RATE_US->GetComponentsInChildren<engine::gui::Control>()) {
            for (auto* text : control->Object().GetComponentsInChildren<engine::gui::Label>()) {
                if (text->Text() != label) continue;
                control->MethodTarget()->Invoke(control->Method());
                Frames(1);
                return;
            }
        }
        ADD_FAILURE() << "no button " << label << " on the pop-up";
    };
    // An empty optional stands for a key that must be absent from the store, which is different
    // from a key that holds 0.
    struct Answer {
        const char* button;
        std::optional<int> accepted, day, month, count;  ///< The store's keys after it.
    };
    // LATER leaves no answer, moves the stored date to today, 12/1, and puts the counter back to
    // 0. RATE IT stores 1 and leaves the rest alone: the date stays at the 10/1 written below and
    // the counter at the 5 it had reached.
    const Answer answers[] = {{"LATER", std::nullopt, 12, 1, 0}, {"RATE IT", 1, 10, 1, 5}};
    for (const Answer& a : answers) {
        // The second round must not see the first one's answer, so each starts from an emptied
        // store holding a date two days before `today` and a counter of 0.
        PlayerPrefsX::DeleteAll();
        for (auto [key, value] : {std::pair{"RateStars_Mostrou_dia", 10},
                                  {"RateStars_Mostrou_mes", 1},
                                  {"RateStars_contador", 0}}) {
            PlayerPrefsX::SetInt(key, value);
        }
        // Each load of the scene is one visit. The first four wait as long as the fifth, so a
        // pop-up that came too early would have slid in by the time it is looked for.
        for (int visit = 1; visit <= 5; ++visit) {
            engine::World::Current().LoadScene(Navigation_MainMenu::kSceneName);
            Seconds(2);
            EXPECT_EQ(popUpShown(), visit == 5) << a.button << ", visit " << visit;
        }
        press(a.button);
        Seconds(2);
        EXPECT_FALSE(popUpShown()) << a.button;
        // Either answer must also hand the menu back to its main panel, not merely move the pop-up
        // out of sight.
        EXPECT_EQ(Menu().mainMenuPanelManager->currentPanel.Get(), Menu().PANEL_MAIN_MENU.Get()) << a.button;
        // HasKey is asked first so that a missing key stays apart from a stored zero: after LATER
        // the counter is a real 0, while the answer key does not exist.
        const auto stored = [](const char* key) {
            return PlayerPrefsX::HasKey(key) ? std::optional(PlayerPrefsX::GetInt(key)) : std::nullopt;
        };
        EXPECT_EQ(stored("RateStars"), a.accepted) << a.button;
        EXPECT_EQ(stored("RateStars_Mostrou_dia"), a.day) << a.button;
        EXPECT_EQ(stored("RateStars_Mostrou_mes"), a.month) << a.button;
        EXPECT_EQ(stored("RateStars_contador"), a.count) << a.button;
    }
}

TEST_F(MenuSceneTest, TheCategoryNoticeSlidesInOverTheChampionshipWhichStaysTheMenusPanel) {
    // The championship has to be the menu's current panel before the notice comes, or the last
    // check would prove nothing.
    Menu().CallRaceChampionship();
    Seconds(2);
    auto& champ = *Navigation_RaceChampionship::Instance();
    // With false the notice names the category "PRO", which is checked below.
    champ.ShowDifficultyUnlockedNotification(false);
    Seconds(2);
    auto* frame = champ.PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED->GetComponent<kit::PanelFrame>();
    ASSERT_TRUE(frame);
    EXPECT_LT(glm::length(frame->Offset()), 1.0f) << "the notice stands in the middle of the screen";
    EXPECT_EQ(champ.championshipCurrentDifficultyUnlocked->Text(), "PRO");
    // The notice moved through the championship's own manager, so the menu's manager still holds
    // the panel underneath.
    EXPECT_EQ(Menu().mainMenuPanelManager->currentPanel.Get(), champ.PANEL_RACE_CHAMPIONSHIP.Get());
}

TEST_F(MenuSceneTest, EveryDialogCentresItsRowOfButtonsInItsCard) {
    // The exit and rate-us dialogs and the category notice: the title and lines stand centred, and so
    // must the buttons under them, at a wide screen and at 4:3.
    for (const engine::Vec2 screen : {engine::Vec2(1280, 720), engine::Vec2(1024, 768)}) {
        engine::Camera::SetScreenSize(screen);
        // One frame runs at the new screen size before the rectangles are read.
        Frames(1);
        // Counted afresh for each screen. The rows are found by object name, so without the count
        // a renamed object would leave the loop with nothing to check and the test would still
        // pass.
        int rows = 0;
        for (const auto& root : engine::World::Current().Roots()) {
            for (auto* layout : root->GetComponentsInChildren<engine::gui::Layout>(true)) {
                const Object& buttons = layout->Object();
                Object* card = buttons.Parent();
                // A dialog's row is an object named "Buttons" directly under one named "Card"; any
                // other layout is passed over.
                if (buttons.Name() != "Buttons" || !card || card->Name() != "Card") continue;
                ++rows;
                // The infinities let the first button set both ends. Buttons spanning 400 to 600
                // and 680 to 880 give 400 and 880, so a middle of 640. A row without an active
                // button leaves a sum that is not a number, which fails the comparison below.
                float left = INFINITY, right = -INFINITY;
                for (size_t i = 0; i < buttons.ChildCount(); ++i) {
                    auto* button = buttons.Child(i).GetComponent<engine::gui::Layout>();
                    // Buttons switched off are left out, as their rectangles would shift the
                    // middle of the ones the player sees.
                    if (!button || !button->Object().ActiveSelf()) continue;
                    const engine::Rect r = button->ScreenRect();
                    left = std::min(left, r.x);
                    right = std::max(right, r.x + r.w);
                }
                // The comparison is with the card's middle and not the screen's, so it holds
                // wherever the card stands.
                const float middle = card->GetComponent<engine::gui::Layout>()->ScreenRect().Center().x;
                EXPECT_NEAR((left + right) / 2, middle, 1.0f)
                    << card->Parent()->Parent()->Name() << " at " << screen.x << "x" << screen.y;
            }
        }
        EXPECT_EQ(rows, 3) << "the exit, rate-us and category dialogs";
    }
}

TEST_F(MenuSceneTest, ThePreviewTurnsByItsCameraSoItsMergedModelStandsStill) {
    // A static model that moved would be merged and uploaded again every frame, and the memory with it.
    Menu().CallRaceChampionship();
    Seconds(2);
    MontaPista* loader = Functionality_Championship::Instance()->trackPreviewLoader.Get();
    ASSERT_TRUE(loader && loader->pistaGerada && loader->Paidetodos);
    std::vector<std::pair<const engine::MeshRenderer*, engine::Mat4>> poses;
    for (const engine::MeshRenderer* r :
         loader->Paidetodos->GetComponentsInChildren<engine::MeshRenderer>()) {
        // The matrix is copied, giving a fixed pose to compare with later. Renderers that are not
        // static are free to move and are left out.
        if (r->isStatic) poses.emplace_back(r, r->Object().WorldMatrix());
    }
    // Makes sure there is something to compare; with an empty list the loop at the end would pass
    // untested.
    ASSERT_GT(poses.size(), 10u);
    auto* camera = Menu().trackPreviewManager->cam3DTrack->GetComponentInChildren<engine::Camera>();
    // A copy of the position, taken before the second of frames that follows.
    const engine::Vec3 seenFrom = camera->Object().Position();
    Seconds(1);
    // Shows that the preview really is turning; if it stood still, the unmoved model below would
    // mean nothing.
    EXPECT_GT(glm::distance(camera->Object().Position(), seenFrom), 0.01f) << "the camera goes round";
    // The comparison is exact, with no tolerance, because a static model's matrix must not be
    // touched at all.
    for (const auto& [renderer, pose] : poses) EXPECT_EQ(renderer->Object().WorldMatrix(), pose);
}

/// Every drawn vertex of the preview's model (a sample of them), in the turntable's frame.
std::vector<Vec3> ModelPoints(const Object& turntable, const Object& root) {
    std::vector<Vec3> points;
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        // A renderer may have no mesh, and then adds no points.
        if (!renderer->mesh) continue;
        const auto& vertices = renderer->mesh->vertices;
        // Every 37th vertex keeps the list short. A mesh of 100 vertices gives numbers 0, 37 and
        // 74, and even the smallest mesh that has vertices gives its first.
        for (size_t i = 0; i < vertices.size(); i += 37) {
            // Each vertex goes from its renderer's space to the world and then into the
            // turntable's space, so the caller can measure the model about the turntable's axis
            // and later turn the points back into world positions.
            points.push_back(
                turntable.InverseTransformPoint(renderer->Object().TransformPoint(vertices[i].position)));
        }
    }
    return points;
}

TEST_F(MenuSceneTest, ThePreviewCentresEveryBuiltInDesignAndHoldsItWholeAsItTurns) {
    Menu().CallRaceChampionship();
    Seconds(2);
    MontaPista* loader = Functionality_Championship::Instance()->trackPreviewLoader.Get();
    ASSERT_TRUE(loader);
    // The loader hangs directly under the turntable, whose origin is the axis the model must be
    // centred on.
    Object& turntable = *loader->Object().Parent();
    auto* camera = Menu().trackPreviewManager->cam3DTrack->GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(camera && camera->Object().ActiveInHierarchy());
    // From 4:3 to 21:9, the preview area's shape changes with the screen's.
    const engine::Vec2 screens[] = {{1024, 768}, {1280, 720}, {2560, 1080}};
    for (const engine::Vec2 screen : screens)
        for (int track = 0; track < SimpleInterfaceManager::TOTAL_DEFAULT_TRACKS; ++track) {
            engine::Camera::SetScreenSize(screen);
            // The design is built again for every screen shape, so its points are collected afresh
            // each time as well.
            BuildBuiltInPreview(loader, track);
            Frames(2);
            ASSERT_TRUE(loader->pistaGerada && loader->Paidetodos) << track;
            const std::vector<Vec3> points = ModelPoints(turntable, *loader->Paidetodos);
            // Needed for the checks below to mean anything: without points, low and high would
            // keep their starting values, whose middle is exactly 0, and the model would pass as
            // centred.
            ASSERT_GT(points.size(), 100u) << track;
            // Seen from above, the model's extent has its middle on the turntable's axis.
            Vec3 low(1e9f), high(-1e9f);
            // The comma makes both updates the body of the one loop. The starting values lie far
            // outside any model, so the first point replaces them.
            for (const Vec3& p : points) low = glm::min(low, p), high = glm::max(high, p);
            const Vec3 middle = (low + high) * 0.5f;
            // The diagonal of the bounding box sets the scale of the tolerance: a model with a
            // diagonal of 10 may be off centre by less than 0.2. Height is not checked, since only
            // the view from above has to be centred.
            const float size = glm::length(high - low);
            EXPECT_LT(std::abs(middle.x), 0.02f * size) << "track " << track;
            EXPECT_LT(std::abs(middle.z), 0.02f * size) << "track " << track;

            // Turned any way, every point lies in the camera's view, and the model fills a good part of it.
            const engine::Rect view = camera->PixelRect();
            // The camera goes round the model: a turn of the model by some degrees is one of the camera
            // by as many the other way.
            engine::Object& orbit = *camera->Object().Parent();
            // Kept so that the orbit can be put back after the loop; otherwise the next design
            // would start from the last angle tried here.
            const engine::Quat rest = orbit.Rotation();
            float widest = 0;
            // Eight directions, from 0 to 315 degrees. No frame runs inside the loop, so the
            // preview's own turning cannot change an angle while it is measured.
            for (int degrees = 0; degrees < 360; degrees += 45) {
                orbit.SetRotation(glm::angleAxis(-degrees * engine::kDegToRad, engine::kUp));
                // Here w and h hold the largest x and y seen, not a width and a height as they do
                // in `view`. The rectangle starts inside out, so the first point sets all four.
                // Points at x 200 and 900 end as x = 200 and w = 900.
                engine::Rect seen{1e9f, 1e9f, -1e9f, -1e9f};
                for (const Vec3& p : points) {
                    const Vec3 s = camera->WorldToScreenPoint(turntable.TransformPoint(p));
                    seen = {std::min(seen.x, s.x), std::min(seen.y, s.y), std::max(seen.w, s.x),
                            std::max(seen.h, s.y)};
                }
                EXPECT_GE(seen.x, view.x) << "track " << track << " at " << degrees << " on " << screen.x;
                EXPECT_GE(seen.y, view.y) << "track " << track << " at " << degrees << " on " << screen.x;
                // The right edge is compared with x plus w of the view, because there w is a true
                // width.
                EXPECT_LE(seen.w, view.x + view.w)
                    << "track " << track << " at " << degrees << " on " << screen.x;
                EXPECT_LE(seen.h, view.y + view.h)
                    << "track " << track << " at " << degrees << " on " << screen.x;
                // The share of the view that the model spans, on the larger of the two axes, with
                // the best of all angles kept. A span from 200 to 900 in a view 1000 wide counts
                // as 0.7.
                widest = std::max({widest, (seen.w - seen.x) / view.w, (seen.h - seen.y) / view.h});
            }
            orbit.SetRotation(rest);
            // The edge checks above limit the model's size from one side and this one from the
            // other: a tiny model would fit at every angle. One angle and one axis above 0.6 are
            // enough, as a long, narrow design fills little of the view when seen end on.
            EXPECT_GT(widest, 0.6f) << "track " << track << " is small in its view";
        }
}

}  // namespace
