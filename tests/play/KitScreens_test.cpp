/*
 * Plays a sample screen made of the kit's parts, and some of the game's own scenes, and measures
 * what ends up on the screen. SetUp registers the sample under a name, a test starts a scene
 * through the driver and runs frames or script lines, and ExpectLaidOutWell then compares the
 * rectangles of the visible controls and texts. The screen's size is changed while a scene runs,
 * so the tests cover resizing as well as the first layout. The last test plays against a local
 * server that never replies, which keeps a download open for as long as the test watches it.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "core/GlobalInfo.h"
#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/OnScreen.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "scenes/kit/Screen.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;

/// The methods a sample screen's controls call.
class SampleMenu : public engine::Behaviour {
public:
    // Both methods are empty, so a press changes nothing and the sample stays as it was built.
    void CallMainMenu() {}
    void StartRace() {}
    const engine::CallTable& Calls() const override {
        // The strings given to Calls() in BuildSample must match these names, since a control
        // reaches its method by name.
        return engine::CallsOf<SampleMenu>(
            {{"CallMainMenu", &SampleMenu::CallMainMenu}, {"StartRace", &SampleMenu::StartRace}});
    }
};

/// A screen with one of each of the kit's parts: a list with long names, a card with a state's face,
/// dots and a bar, the main action, a second panel and a dialog waiting out of view.
void BuildSample() {
    const kit::Screen screen =
        kit::Screen::Create("A SCREEN TITLE LONG ENOUGH TO CROWD THE TOP BAR OF THE SCREEN");
    auto& menu = Object::Create("Menu").AddComponent<SampleMenu>();
    screen.Back().Calls(menu, "CallMainMenu");
    screen.TopRight().Icon(content::Icon::Coin, kit::Vh(6));
    const kit::Panel panel = screen.Panel("PANEL_MAIN");
    kit::Box card = panel.Card("Card");
    card.Place().anchorMax = {0.45f, 1};
    // The height loses kTarget + kGap and the card moves by half of that. Around a centred pivot
    // this keeps one edge in place and frees the whole strip at the other.
    card.Place().size = {kit::Px(0), -(kit::kTarget + kit::kGap)};
    card.Place().position = {kit::Px(0), (kit::kTarget + kit::kGap) * 0.5f};
    card.Notice(kit::State::Locked, "LOCKED", "Win the track before to race this one.");
    kit::Box dots = card.Area("Dots");
    dots.Layout().Band(0, kit::Vh(4));
    dots.PageDots(5);
    kit::Box right = panel.Area("Right");
    // The card ends at 0.45 of the panel's width and this area begins at 0.5, which leaves a
    // twentieth of the width between the columns. The height is cut by the same strip as the
    // card's.
    right.Layout().anchorMin = {0.5f, 0};
    right.Layout().size = {kit::Px(0), -(kit::kTarget + kit::kGap)};
    right.Layout().position = {kit::Px(0), (kit::kTarget + kit::kGap) * 0.5f};
    const kit::RowList list = right.List("Tracks");
    list.Row(content::Icon::Medal, "A TRACK WITH A NAME FAR TOO LONG FOR ANY ROW OF ANY LIST", "1:02.45")
        .Calls(menu, "StartRace");
    list.Row("HARBOUR", "0:58.10").Calls(menu, "StartRace");
    panel.PrimaryButton("RACE").Calls(menu, "StartRace");
    const kit::Panel other = screen.Panel("PANEL_OTHER");
    other.PrimaryButton("OTHER").Calls(menu, "StartRace");
    kit::PinTo(other.Button("LEFT"), {0, 0})
        .Object()
        .GetComponent<SimpleButtonHelper>()
        ->Calls(menu, "CallMainMenu");
    // The title is also the name by which the dialog test finds this object, so the two texts
    // change together.
    const kit::Dialog dialog = screen.Dialog("LEAVE THE GAME?");
    dialog.Line("Your progress is saved.");
    dialog.Button("STAY").Calls(menu, "CallMainMenu");
    dialog.PrimaryButton("LEAVE").Calls(menu, "CallMainMenu");
}

class KitScreensTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Registered before any test calls Start, because the sample is opened by its name like
        // any other scene.
        engine::World::Current().RegisterScene("KitSample", BuildSample);
    }
    // Needs a started driver. Unlike a "wait" line, it counts frames and not seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) driver->Frame();
    }
    /// Starts on a scene with the screen at a size, and with the web server at `server`.
    void StartAt(const std::string& scene, Vec2 size, const std::string& server = "") {
        app::Settings settings;
        settings.dataDir = dataDir.string();
        settings.scene = scene;
        settings.platform = "linux";
        settings.seed = 7;
        settings.width = static_cast<int>(size.x);
        settings.height = static_cast<int>(size.y);
        settings.server = server;
        std::string error;
        // Taken before the driver starts, so that errors logged during start-up count in
        // TearDown's comparison too.
        errorsAtStart = engine::Log::ErrorCount();
        driver = drive::Driver::Start(settings, error);
        ASSERT_TRUE(driver) << error;
    }
};

// Walks from `o` up through its parents. An object counts as above itself, and a null `o` gives
// false.
bool SelfOrAbove(const Object* above, const Object* o) {
    for (; o; o = o->Parent()) {
        if (o == above) return true;
    }
    return false;
}

// The shared area must be more than a pixel both wide and high, so edges that touch or round into
// each other pass: a strip 0.5 wide and 50 high is no overlap, one 2 by 50 is.
bool Overlap(Rect a, Rect b) {
    const Rect i = engine::gui::Intersect(a, b);
    return i.w > 1 && i.h > 1;
}

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
           inner.y + inner.h <= outer.y + outer.h + 1;
}

/// A visible label, its drawn text's box on screen and its own rectangle.
struct Shown {
    // Points into the running scene without owning the label, so a list of these is used before
    // the scene changes.
    const engine::gui::Label* label;
    Rect drawn, box;
};

/// The labels a player sees: active, not transparent, not under something drawn over them.
std::vector<Shown> VisibleLabels() {
    // The rectangles read below come from the layout, which has to match the present screen size
    // first.
    engine::gui::LayOutAll();
    std::vector<Shown> out;
    for (const engine::gui::Canvas* canvas : engine::gui::Canvas::All()) {
        for (const engine::gui::Element& e : canvas->Elements()) {
            const auto* label = dynamic_cast<const engine::gui::Label*>(e.graphic.Get());
            if (!label || !label->IsActiveAndEnabled() || label->Text().empty() ||
                label->DrawnColor().a < 0.02f)
                continue;
            const Rect box = canvas->ToScreen(*e.object, e.layout->LocalRect());
            // A label wholly outside the screen belongs to something waiting there and is left
            // out. One that is partly outside stays in the list, so that it can fail as cut off.
            if (!Overlap(box, {0, 0, engine::Camera::ScreenSize().x, engine::Camera::ScreenSize().y}))
                continue;
            // Only the middle of the box is probed. The label stays when the topmost object there
            // is itself or one of its parents, such as the button that carries it, or when nothing
            // is found. Any other object, such as a dialog's scrim, hides it.
            const Object* top = engine::gui::TopmostAt(box.Center());
            if (top && !SelfOrAbove(top, e.object.Get())) continue;
            const Vec2 extent = label->ShownExtent();
            const Vec2 c = box.Center();
            // The text's extent is laid around the middle of the box. For a box from x 100 to 300,
            // an extent of 120 gives 140 to 260, which fits; an extent of 260 starts at 70 and is
            // reported as spilling out.
            out.push_back({label, {c.x - extent.x / 2, c.y - extent.y / 2, extent.x, extent.y}, box});
        }
    }
    return out;
}

/// What a finished screen keeps at every size: thumb-sized controls, nothing cut off by the screen's
/// edge, no two controls or texts on top of each other, every text inside its own box.
void ExpectLaidOutWell(const std::string& scene, bool hasControls = true) {
    const Vec2 size = engine::Camera::ScreenSize();
    SCOPED_TRACE(scene + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    const Rect screen{0, 0, size.x, size.y};
    std::vector<engine::gui::ControlOnScreen> controls;
    for (const auto& c : engine::gui::ControlsOnScreen()) {
        // Covered controls are left out, so a dialog's buttons are not compared with those lying
        // behind it.
        if (!c.covered && !c.control->Scrolls()) controls.push_back(c);
    }
    // Fails both ways: when expected controls are missing and when a scene meant to have none
    // shows one. Without it, an empty screen would pass the loop below.
    EXPECT_EQ(controls.empty(), !hasControls);
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        // Both limits are 7% of the screen's height, less a pixel for rounding, so a wider screen
        // does not ask for wider controls. At 1280x720 that is 50.4 - 1 = 49.4 pixels.
        EXPECT_GE(c.rect.h, 0.07f * size.y - 1) << c.name << " is too small to hit";
        EXPECT_GE(c.rect.w, 0.07f * size.y - 1) << c.name << " is too narrow to hit";
        EXPECT_TRUE(Inside(c.rect, screen)) << c.name << " is cut off by the screen's edge";
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(c.rect, controls[j].rect)) << c.name << " overlaps " << controls[j].name;
        }
    }
    const std::vector<Shown> texts = VisibleLabels();
    for (size_t i = 0; i < texts.size(); ++i) {
        const Shown& t = texts[i];
        EXPECT_TRUE(Inside(t.drawn, screen)) << "\"" << t.label->Text() << "\" is cut off";
        EXPECT_TRUE(Inside(t.drawn, t.box)) << "\"" << t.label->ShownText() << "\" spills out of its box";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(Overlap(t.drawn, texts[j].drawn))
                << "\"" << t.label->Text() << "\" overlaps \"" << texts[j].label->Text() << "\"";
        }
    }
}

TEST_F(KitScreensTest, EveryKitButtonOfEverySceneCallsAMethodItsTargetHasOnceTheSceneRuns) {
    Start();
    ExpectRefusedLoadsOf({"Menu_Veyra_Mobile_New"});
    for (const std::string& name : engine::World::Current().SceneNames()) {
        engine::World::Current().LoadScene(name);
        for (int frame = 0; frame < 6; ++frame) {
            driver->Frame();
            for (const auto& root : engine::World::Current().Roots()) {
                // Looked at after each frame, so objects made while the scene runs are covered
                // too. ADD_FAILURE does not stop the test, and one run lists the problems of all
                // the scenes.
                for (const std::string& problem : engine::gui::MissingCalls(*root))
                    ADD_FAILURE() << name << ": " << problem;
            }
        }
    }
}

TEST_F(KitScreensTest, KitScreensFitFromFourByThreeToTwentyOneByNineAndAfterEveryResize) {
    // The scene is not reloaded between sizes. The first size comes again at the end, to show that
    // the layout also finds its way back.
    const Vec2 sizes[] = {{1280, 720}, {800, 480}, {1024, 768}, {2560, 1080}, {3840, 2160}, {1280, 720}};
    for (const char* scene : {"KitSample", "Novidades_Veyra"}) {
        Start(scene);
        Play("wait 1.6\n");
        for (Vec2 size : sizes) {
            engine::Camera::SetScreenSize(size);
            Frames(2);
            ExpectLaidOutWell(scene);
        }
        // The game ends before its data folder is emptied, and the next scene then starts from an
        // empty one.
        driver.reset();
        data.Clear();
    }
}

TEST_F(KitScreensTest, PageDotsKeepTheirShareOfTheScreenThroughEveryResize) {
    Start("KitSample");
    Frames(2);
    const auto* marker = Object::Find("Dots")->GetComponentInChildren<PagingMarker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->pageIndicator.size(), 5u);
    auto spacing = [&] {
        engine::gui::LayOutAll();
        const auto* canvas = marker->Object().GetComponentInParent<engine::gui::Canvas>();
        auto centre = [&](size_t i) {
            const engine::gui::Graphic& dot = *marker->pageIndicator[i];
            return canvas->ToScreen(dot.Object(), dot.DrawnRect()).Center();
        };
        // The distance from the first dot to the fifth as a share of the screen's height, which
        // makes sizes comparable.
        return (centre(4).x - centre(0).x) / engine::Camera::ScreenSize().y;
    };
    const float at720 = spacing();
    // At 720 high the dots must span more than 36 pixels. Dots collapsed onto one point would
    // otherwise agree with themselves at every size.
    EXPECT_GT(at720, 0.05f);
    for (Vec2 size : {Vec2(2560, 1080), Vec2(800, 480), Vec2(3840, 2160)}) {
        engine::Camera::SetScreenSize(size);
        Frames(2);
        EXPECT_NEAR(spacing(), at720, at720 * 0.02f) << size.x << "x" << size.y;
    }
}

TEST_F(KitScreensTest, APanelSentOutStaysOutOfViewWhenTheScreenGrowsAndComesBackWhole) {
    Start("KitSample");
    Play("wait 1.6\n");
    // Three times the starting width while the second panel waits: a panel parked a fixed 1280
    // pixels aside would now be in view.
    engine::Camera::SetScreenSize({3840, 2160});
    Frames(2);
    EXPECT_FALSE(Play("controls\n").find("OTHER") != std::string::npos)
        << "the waiting panel stays out of sight";
    auto* panels = Object::Find("Panels Manager")->GetComponent<SimplePanelTransitionManager>();
    panels->BringPanel(Object::Find("PANEL_OTHER"));
    Play("wait 1.6\n");
    const std::string controls = Play("controls\n");
    EXPECT_NE(controls.find("OTHER"), std::string::npos);
    EXPECT_EQ(controls.find("RACE"), std::string::npos) << "the first panel went out";
    ExpectLaidOutWell("KitSample, second panel");
}

TEST_F(KitScreensTest, ADialogComesOverTheScreenAndItsScrimTakesThePressesBehindIt) {
    Start("KitSample");
    Play("wait 1.6\n");
    auto* panels = Object::Find("Panels Manager")->GetComponent<SimplePanelTransitionManager>();
    panels->BringPanel(Object::Find("LEAVE THE GAME?"), false);
    Play("wait 1.6\n");
    // Shows that the dialog's own button takes presses. Its method is empty, so the dialog is
    // still up for the next tap.
    Play("tap \"LEAVE\"\n");
    std::istringstream in("tap \"RACE\"\n");
    std::ostringstream out, err;
    // Runs the script directly because Play expects status 0, while here the tap has to be
    // refused.
    EXPECT_NE(driver->RunScript(in, out, err), 0) << "the main action lies under the scrim";
    ExpectLaidOutWell("KitSample with its dialog");
}

TEST_F(KitScreensTest, TheOlderLoadingSceneFitsTheScreenOnItsSecondVisit) {
    // Its pictures taking turns is scripts/older-loading-pictures-take-turns.drive's.
    LoadingManager::toShow = false;
    // With a target written before (in this process), the scene hands over to a menu not built yet.
    ExpectRefusedLoadsOf({"Menu_Veyra_Mobile_New"});
    Start("Loading");
    engine::World::Current().LoadScene("Loading _veyra");
    Frames(2);
    ExpectLaidOutWell("Loading _veyra", false);
}

/// A server that takes connections and never answers, so that a download lasts.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname reads back which
        // it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), len);
        // The system completes connections for a listening socket by itself. With no accept and no
        // reply, the client connects and then waits.
        listen(fd_, 4);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // The server is a local of the test's body, so it closes before TearDown ends the driver.
    ~SilentServer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(KitScreensTest, WhileAGhostDownloadsTheNewerLoadingSceneShowsItsNoticeAndItsDotsStep) {
    SilentServer server;
    // Set after SetUp, which resets GlobalInfo, and before the start, so the loading scene finds
    // the mode and the target in place.
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    Navigation_Loading::nextLevel = std::string("Pista07");
    StartAt(GlobalInfo::loading, {1280, 720}, server.Url());
    Frames(1);
    EXPECT_NE(Play("texts\n").find("DOWNLOADING YOUR RIVAL'S GHOST"), std::string::npos);
    auto* dots = Object::Find("Dots")->GetComponent<PagingMarker>();
    int steps = 0;
    for (int frame = 0, last = dots->currentPageIndex; frame < 60; ++frame) {
        Frames(1);
        // Adds one for each frame in which the index differs from the frame before.
        steps += dots->currentPageIndex != last;
        last = dots->currentPageIndex;
    }
    // A step every 0.8 s of game time, which runs at the time scale the start-up set.
    EXPECT_EQ(steps, static_cast<int>(engine::Time::Scale() / 0.8f))
        << "the waiting indicator steps while the ghost downloads";
    // The game has not moved on to the track while the download is still open.
    EXPECT_EQ(Scene(), GlobalInfo::loading);
    ExpectLaidOutWell("the newer loading scene", false);
    // The later tests of this process find the newer loading scene's target as it started.
    Navigation_Loading::nextLevel = std::string("Menu_Veyra_Mobile_New");
}

}  // namespace
