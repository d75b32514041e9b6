#include "PlayFixture.h"

#include <stdexcept>
#include <string_view>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/Object.h"

namespace {

using engine::Object;
namespace gui = engine::gui;

/// What the board's buttons call.
class Board : public engine::Behaviour {
public:
    static inline int opened = 0;
    void Open() { ++opened; }
    void Explode() { throw std::runtime_error("the board exploded"); }
    const engine::CallTable& Calls() const override {
        return engine::CallsOf<Board>({{"Open", &Board::Open}, {"Explode", &Board::Explode}});
    }
};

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
    cover.AddComponent<gui::Layout>().Anchor({0.2f, 0.5f}).Sized(gui::Vh(20), gui::Vh(20));
    cover.AddComponent<gui::Sprite>();
}

TEST_F(PlayTest, ScriptsTapByLabelOrMethodAndEndAtTheFirstFailureWithItsLine) {
    const struct {
        const char* script;
        const char* failure;  ///< What the driver writes to standard error; "" when the script passes.
        int opened;
        int errors;  ///< Errors the game logs.
    } cases[] = {
        {"tap \"OPEN\"\ntap \"Open\"\nscene\n", "", 2, 0},
        {"# a comment\n\ntap \"HIDDEN\"\ntap \"OPEN\"\n",
         "line 3: tap: \"HIDDEN\" is covered by something else\n", 0, 0},
        {"tap \"LOCKED\"\n", "line 1: tap: \"LOCKED\" is disabled\n", 0, 0},
        {"tap \"NOTHING\"\n", "line 1: tap: no control \"NOTHING\" on screen\n", 0, 0},
        {"tap \"OPEN\"\ntap \"Explode\"\ntap \"OPEN\"\n", "line 2: the game logged an error (above)\n", 1, 1},
        {"wait 0.1\nwait soon\n", "line 2: wait: \"soon\" is not a number of seconds\n", 0, 0},
        {"until text \"NEVER\" 0.5\n",
         "line 1: until text \"NEVER\": not reached in 0.5 s (scene is Board)\n", 0, 0},
        {"press 0.5\n", "line 1: press: expected 2 arguments\n", 0, 0},
        {"tap \"OPEN\n", "line 1: a quote is not closed\n", 0, 0},
        {"jump\n", "line 1: unknown command \"jump\"\n", 0, 0},
    };
    Start();
    engine::World::Current().RegisterScene("Board", BuildBoard);
    for (const auto& c : cases) {
        engine::World::Current().LoadScene("Board");
        driver->Frame();
        Board::opened = 0;
        std::istringstream in(c.script);
        std::ostringstream out, err;
        const int status = driver->RunScript(in, out, err);
        EXPECT_EQ(status, *c.failure ? 1 : 0) << c.script;
        EXPECT_EQ(err.str(), c.failure) << c.script;
        EXPECT_EQ(Board::opened, c.opened) << c.script;
        expectedErrors += c.errors;
    }
}

TEST_F(PlayTest, TheAutopilotDrivesUntilTheSceneChanges) {
    struct CountingPilot : drive::Autopilot {
        int drives = 0;
        void Drive(const std::string&) override { ++drives; }
    } pilot;
    Start();
    engine::World::Current().RegisterScene("Board", BuildBoard);
    drive::Driver::SetAutopilot(&pilot);
    Play("autopilot careful\nwait 0.5\n");
    EXPECT_EQ(pilot.drives, 30);
    engine::World::Current().LoadScene("Board");
    Play("wait 0.5\n");
    drive::Driver::SetAutopilot(nullptr);
    EXPECT_EQ(pilot.drives, 31) << "it drives in the frame that loads the scene, and no more";
}

TEST_F(PlayTest, EveryControlOfEverySceneCallsAMethodItsTargetHas) {
    Start();
    ExpectRefusedLoadsOf({"Menu_Veyra_Mobile_New"});
    for (const std::string& name : engine::World::Current().SceneNames()) {
        engine::World::Current().LoadScene(name);
        driver->Frame();
        ASSERT_EQ(Scene(), name);
        for (const auto& root : engine::World::Current().Roots()) {
            for (const std::string& problem : gui::MissingCalls(*root))
                ADD_FAILURE() << name << ": " << problem;
        }
    }
}

}  // namespace
