/*
 * Runs the play driver's scripts against the running game and checks the exit status, the text on
 * standard error and what the taps did. The script tests use a small "Board" scene, registered
 * after Start, whose buttons each have a known outcome: one counts, one throws, one is covered and
 * one is disabled. The autopilot tests install a pilot of their own and take it out again before
 * it goes out of scope. The last test loads the registered scenes in turn and looks for controls
 * whose target lacks the method they name.
 */
#include "PlayFixture.h"

#include <stdexcept>
#include <string_view>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/OnScreen.h"
#include "engine/gui/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace {

using engine::Object;
namespace gui = engine::gui;

/// What the board's buttons call.
class Board : public engine::Behaviour {
public:
    // Static, because each load of the scene makes a new Board and the tests keep no pointer to
    // it. It therefore has to be zeroed for each case.
    static inline int opened = 0;
    void Open() { ++opened; }
    // The exception does not end the test: the game logs it as an error with this text, which is
    // what the scripts expect or fail on.
    void Explode() { throw std::runtime_error("the board exploded"); }
    // Buttons name their method by a string, which is looked up in this table; a method left out
    // of it could not be called by a button.
    const engine::CallTable& Calls() const override {
        return engine::CallsOf<Board>({{"Open", &Board::Open}, {"Explode", &Board::Explode}});
    }
};

// The label serves as the object's name and as its caption. A script can tap the button by that
// label or by the name of its method, so "OPEN" and "Open" are two different ways to the same
// button.
gui::Button& AddButton(Object& canvas, Board& board, std::string_view label, std::string_view method,
                       float x) {
    auto& o = Object::Create(label, &canvas);
    o.AddComponent<gui::Layout>().Anchor({x, 0.5f}).Sized(gui::Vh(10), gui::Vh(10));
    o.AddComponent<gui::Sprite>();
    auto& button = o.AddComponent<gui::Button>();
    button.Calls(board, method);
    auto& caption = Object::Create("Caption", &o);
    caption.AddComponent<gui::Layout>().Fill();
    caption.AddComponent<gui::Label>().SetText(label);
    return button;
}

/// A row of buttons calling "Open" or "Explode": the first one under a panel, the last one disabled.
void BuildBoard() {
    auto& canvas = gui::Canvas::Create("Board Canvas").Object();
    auto& board = Object::Create("Board").AddComponent<Board>();
    AddButton(canvas, board, "HIDDEN", "Open", 0.2f);
    AddButton(canvas, board, "OPEN", "Open", 0.4f);
    AddButton(canvas, board, "BOOM", "Explode", 0.6f);
    AddButton(canvas, board, "LOCKED", "Open", 0.8f).interactable = false;
    auto& cover = Object::Create("Cover", &canvas);  // later in the tree: on top of HIDDEN
    // Centred on the same anchor as HIDDEN with twice its side length, the cover hides the whole
    // button, and a tap there must be refused.
    cover.AddComponent<gui::Layout>().Anchor({0.2f, 0.5f}).Sized(gui::Vh(20), gui::Vh(20));
    cover.AddComponent<gui::Sprite>();
}

TEST_F(PlayTest, ScriptsTapByLabelOrMethodAndEndAtTheFirstFailureWithItsLine) {
    constexpr const char* kExploded =
        "the game logged an error: Explode of (anonymous namespace)::Board on \"Board\": the board "
        "exploded";
    const struct {
        const char* script;
        std::string failure;  ///< What the driver writes to standard error; "" when the script passes.
        int opened;
        int errors;              ///< Errors the game logs.
        bool keepGoing = false;  ///< The driver goes on after an error it was not told to expect.
    } cases[] = {
        {"tap \"OPEN\"\ntap \"Open\"\nscene\n", "", 2, 0},
        {"# a comment\n\ntap \"HIDDEN\"\ntap \"OPEN\"\n",
         "line 3: tap: \"HIDDEN\" is covered by something else\n", 0, 0},
        {"tap \"LOCKED\"\n", "line 1: tap: \"LOCKED\" is disabled\n", 0, 0},
        {"tap \"NOTHING\"\n", "line 1: tap: no control \"NOTHING\" on screen\n", 0, 0},
        {"tap \"OPEN\"\ntap \"Explode\"\ntap \"OPEN\"\n", std::string("line 2: ") + kExploded + "\n", 1, 1},
        // Every wait ends: a number of seconds from 0 to the until limit, nothing else.
        {"wait 0.1\nwait soon\n", "line 2: wait: \"soon\" is not a number of seconds from 0 to 300\n", 0, 0},
        {"wait nan\n", "line 1: wait: \"nan\" is not a number of seconds from 0 to 300\n", 0, 0},
        {"wait 1e9\n", "line 1: wait: \"1e9\" is not a number of seconds from 0 to 300\n", 0, 0},
        {"wait Infinity\n", "line 1: wait: \"Infinity\" is not a number of seconds from 0 to 300\n", 0, 0},
        {"wait -1\n", "line 1: wait: \"-1\" is not a number of seconds from 0 to 300\n", 0, 0},
        {"until text \"NEVER\" nan\n", "line 1: until: \"nan\" is not a number of seconds from 0 to 300\n", 0,
         0},
        {"until scene Board 301\n", "line 1: until: \"301\" is not a number of seconds from 0 to 300\n", 0,
         0},
        {"until text \"NEVER\" 0.5\n",
         "line 1: until text \"NEVER\": not reached in 0.5 s (scene is Board)\n", 0, 0},
        {"press 0.5\n", "line 1: press: expected 2 arguments\n", 0, 0},
        {"press nan 0.5\n", "line 1: press: expected two fractions of the screen from 0 to 1\n", 0, 0},
        {"tap \"OPEN\n", "line 1: a quote is not closed\n", 0, 0},
        {"jump\n", "line 1: unknown command \"jump\"\n", 0, 0},
        // An error the script expects is no failure; one it expects and never gets is.
        {"expect log \"exploded\"\ntap \"Explode\"\ntap \"OPEN\"\n", "", 1, 1},
        {"expect log \"exploded\"\ntap \"OPEN\"\n",
         "line 1: expect log \"exploded\": no such error came by the end of the script\n", 1, 0},
        {"expect log \"exploded\"\nuntil scene Board 1\ntap \"Explode\"\n",
         "line 1: expect log \"exploded\": no such error came by the end of the until of line 2\n", 0, 0},
        {"expect log \"melted\"\ntap \"Explode\"\ntap \"OPEN\"\n", std::string("line 2: ") + kExploded + "\n",
         0, 1},
        {"expect log \"exploded\"\nexpect log \"exploded\"\ntap \"Explode\"\ntap \"Explode\"\n", "", 0, 2},
        {"expect scene \"Board\"\n", "line 1: expect: expected \"log\", got \"scene\"\n", 0, 0},
        // Going on after an error: every one is reported, and the script still fails.
        {"tap \"Explode\"\ntap \"OPEN\"\ntap \"Explode\"\n",
         std::string("line 1: ") + kExploded + "\nline 3: " + kExploded + "\n", 1, 2, true},
        {"tap \"Explode\"\ntap \"NOTHING\"\ntap \"OPEN\"\n",
         std::string("line 1: ") + kExploded + "\nline 2: tap: no control \"NOTHING\" on screen\n", 0, 1,
         true},
    };
    Start();
    engine::World::Current().RegisterScene("Board", BuildBoard);
    for (const auto& c : cases) {
        // A fresh scene for each case, so that nothing a script did to the buttons reaches the
        // next. The load is carried out by the frame below.
        engine::World::Current().LoadScene("Board");
        driver->Frame();
        Board::opened = 0;
        // Set in every pass, since the driver is shared by all cases. When it goes on after an
        // error, only logged errors are survived: a tap that finds no control still ends the
        // script.
        driver->stopOnError = !c.keepGoing;
        std::istringstream in(c.script);
        std::ostringstream out, err;
        const int status = driver->RunScript(in, out, err);
        EXPECT_EQ(status, c.failure.empty() ? 0 : 1) << c.script;
        EXPECT_EQ(err.str(), c.failure) << c.script;
        EXPECT_EQ(Board::opened, c.opened) << c.script;
        // Counts each error the game logged, also those the script was told to expect: the case
        // with two expected explosions passes and still adds 2.
        expectedErrors += c.errors;
    }
}

TEST_F(PlayTest, TheAutopilotDrivesUntilTheSceneChanges) {
    // Does nothing but count its calls, one for each frame in which the driver lets it drive.
    struct CountingPilot : drive::Autopilot {
        int drives = 0;
        void Drive(const std::string&) override { ++drives; }
    } pilot;
    Start();
    engine::World::Current().RegisterScene("Board", BuildBoard);
    drive::Driver::SetAutopilot(&pilot);
    Play("autopilot careful\nwait 0.5\n");
    // Half a second is 30 frames at 60 a second, with one call in each.
    EXPECT_EQ(pilot.drives, 30);
    // The load only takes place in the next frame, in which the pilot still drives once. The other
    // 29 frames of the second wait add nothing, so the total is 31.
    engine::World::Current().LoadScene("Board");
    Play("wait 0.5\n");
    // The pilot is a local object and the driver holds a pointer to it, so it must be taken out
    // before the test returns.
    drive::Driver::SetAutopilot(nullptr);
    EXPECT_EQ(pilot.drives, 31) << "it drives in the frame that loads the scene, and no more";
}

TEST_F(PlayTest, TheAutopilotLetsGoOfTheStickWhenSwitchedOffOrWhenTheSceneChanges) {
    // Pushes the stick as the race's autopilot does.
    struct StickPilot : drive::Autopilot {
        // The pilot pushes the axis fully and has no code to let go, so a stick back at zero must
        // be the driver's doing.
        void Drive(const std::string&) override {
            engine::Input::Feed({.kind = engine::InputEvent::Kind::GamepadAxisMotion,
                                 .value = 1,
                                 .axis = engine::GamepadAxis::LeftY});
        }
    } pilot;
    Start();
    engine::World::Current().RegisterScene("Board", BuildBoard);
    drive::Driver::SetAutopilot(&pilot);
    // Two ways to stop: switching the autopilot off, and opening another scene while it is still
    // on. Each pass starts the autopilot anew.
    for (const char* stop : {"autopilot off\n", "open Board\n"}) {
        Play("autopilot flat-out\nwait 0.5\n");
        // Without this check the zero below would prove nothing, since a stick that was never
        // pushed reads zero too.
        EXPECT_NE(engine::Input::Axis("Left Stick Vertical"), 0) << "the stick is pushed";
        Play(std::string(stop) + "wait 0.1\n");
        EXPECT_EQ(engine::Input::Axis("Left Stick Vertical"), 0) << "after " << stop;
    }
    drive::Driver::SetAutopilot(nullptr);
}

TEST_F(PlayTest, EveryControlOfEverySceneCallsAMethodItsTargetHas) {
    Start();
    ExpectRefusedLoadsOf({"Menu_Veyra_Mobile_New"});
    for (const std::string& name : engine::World::Current().SceneNames()) {
        engine::World::Current().LoadScene(name);
        driver->Frame();
        // A loading scene may hand over at once to the main menu that an earlier scene named.
        if (Scene() != name) {
            // The main menu is the one other scene accepted here. Its controls are then the ones
            // checked, and a problem is reported under the name of the scene that was asked for.
            ASSERT_EQ(Scene(), "Menu_Veyra_Mobile_New") << name;
        }
        for (const auto& root : engine::World::Current().Roots()) {
            // Each problem is added as a failure of its own without ending the test, so one run
            // lists the broken controls of all scenes it gets through.
            for (const std::string& problem : gui::MissingCalls(*root))
                ADD_FAILURE() << name << ": " << problem;
        }
    }
}

}  // namespace
