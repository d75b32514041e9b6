/*
 * Runs an engine under a hand-advanced clock and checks when and in what order hooks, scene loads,
 * destruction, cloning and frame steps take effect. Recorder writes its hooks into the shared
 * `events` list, and tests compare the whole list, so a missing, extra or reordered hook fails.
 * Frame advances the clock and then runs one frame, which is when deferred work such as starts,
 * loads and destruction happens. The sweep tests at the end use Stepping and Switcher, which write
 * frame steps into a list local to the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Global, so the entries of a Recorder can still be read once that Recorder is destroyed.
std::vector<std::string> events;

/// Writes each hook it gets into `events`.
class Recorder : public Behaviour {
public:
    std::string tag;
    // Counted and not logged, so the expected event lists need no entry per frame.
    int frames = 0;
    void OnCreate() override { events.push_back(tag + ".create"); }
    void OnStart() override { events.push_back(tag + ".start"); }
    void OnEnable() override { events.push_back(tag + ".enable"); }
    void OnDisable() override { events.push_back(tag + ".disable"); }
    void OnDestroy() override { events.push_back(tag + ".destroy"); }
    void OnQuit() override { events.push_back(tag + ".quit"); }
    void OnFrame() override { ++frames; }
};

// On an active object AddComponent runs OnCreate and OnEnable before it returns, so those two are
// logged with an empty tag, as ".create" and ".enable". On an inactive object both wait for the
// activation and carry the tag, as "x.create".
Recorder& AddRecorder(Object& o, std::string tag) {
    auto& r = o.AddComponent<Recorder>();
    r.tag = std::move(tag);  // after OnCreate, before OnStart: the window a creator has
    return r;
}

// gtest builds a new fixture object for each test, so the engine starts fresh, but the global
// `events` does not and has to be cleared in SetUp.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    Engine engine{std::make_unique<ManualClock>()};
    void Frame() {
        // The casts hold because the fixture itself gave the engine a ManualClock; another clock
        // type there would make them undefined. The clock moves first so that the frame sees 1/60
        // s gone by.
        static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock())).Advance(1.0 / 60);
        engine.RunFrame();
    }
};

TEST_F(LifecycleTest, CreationHooksRunBeforeAnyStartAndStartIsDeferred) {
    World::Current().RegisterScene("Two", [] {
        auto& a = Object::Create("A");
        auto& b = Object::Create("B");
        AddRecorder(a, "a");
        AddRecorder(b, "b");
    });
    World::Current().LoadScene("Two");
    Frame();  // the load happens at the end of this frame
    // No start entry yet: the scene is built after this frame's starts have had their turn, so
    // they fall to the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{".create", ".enable", ".create", ".enable"}));
    events.clear();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start"}));
}

TEST_F(LifecycleTest, DisableEnableAndDestroyHooks) {
    auto& o = Object::Create("O");
    // The recorder sits on the child while the test switches and destroys the parent, so its
    // entries show that both reach down the tree.
    auto& child = Object::Create("Child", &o);
    auto& r = AddRecorder(child, "c");
    Frame();
    EXPECT_EQ(r.frames, 1);
    events.clear();
    o.SetActive(false);
    Frame();
    EXPECT_EQ(r.frames, 1) << "an inactive object takes no steps";
    o.SetActive(true);
    r.SetEnabled(false);
    r.SetEnabled(true);
    Object::Destroy(o);
    EXPECT_TRUE(Ref<Object>(child)) << "destruction is deferred to the end of the frame";
    Frame();
    // Read in pairs: the parent switched off and on, the component switched off and on, then the
    // destruction, which disables a component that is still enabled before destroying it.
    EXPECT_EQ(events, (std::vector<std::string>{"c.disable", "c.enable", "c.disable", "c.enable", "c.disable",
                                                "c.destroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedAtFirstActivation) {
    auto& o = Object::Create("O");
    o.SetActive(false);
    AddRecorder(o, "x");
    EXPECT_TRUE(events.empty());
    // Both hooks run inside this call; the check below comes with no frame in between.
    o.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"x.create", "x.enable"}));
}

TEST_F(LifecycleTest, HandlesToDestroyedThingsTestAsAbsent) {
    auto& o = Object::Create("O");
    auto& r = o.AddComponent<Recorder>();
    Ref<Object> object(o);
    Ref<Recorder> component(r);
    Object::Destroy(r);
    Frame();
    EXPECT_TRUE(object);
    EXPECT_FALSE(component) << "removing a component leaves its object";
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    Object::DestroyNow(o);
    EXPECT_FALSE(object);
    // A handle checks on use: going through it after its object is gone throws and never reaches
    // the dead object.
    EXPECT_THROW(object->Name(), MissingReference);
}

TEST_F(LifecycleTest, SceneLoadsCoalesceAndKeptObjectsSurvive) {
    // The builders hold this array by reference, so a frame that loads either scene must run
    // before the test body ends.
    int built[2] = {0, 0};
    World::Current().RegisterScene("First", [&] {
        ++built[0];
        Object::Create("Scenery");
        Object::Create("Keeper").KeepAcrossScenes();
    });
    World::Current().RegisterScene("Second", [&] {
        ++built[1];
        EXPECT_EQ(Object::Find("Scenery"), nullptr) << "the old scene dies before the new one wakes";
    });
    World::Current().LoadScene("First");
    Frame();
    // Three requests within one frame end in a single load, that of the last. "First" is asked for
    // again here, yet its count stays at the 1 from the frame before.
    World::Current().LoadScene("Second");
    World::Current().LoadScene("First");
    World::Current().LoadScene("Second");
    Frame();
    EXPECT_EQ(built[0], 1);
    EXPECT_EQ(built[1], 1);
    EXPECT_EQ(World::Current().SceneName(), "Second");
    // The one build of "First" made the keeper and "Second" makes none, so finding it means that
    // it was carried over and not built again.
    EXPECT_NE(Object::Find("Keeper"), nullptr);
}

TEST_F(LifecycleTest, ProcessStartHooksRunOnceAfterTheFirstScene) {
    World::Current().RegisterScene("Menu", [] { events.push_back("menu built"); });
    int started = 0;
    engine.OnFirstScene([&] {
        ++started;
        events.push_back("process start");
    });
    Frame();
    EXPECT_EQ(started, 0) << "no scene yet";
    World::Current().LoadScene("Menu");
    Frame();
    World::Current().LoadScene("Menu");
    Frame();
    EXPECT_EQ(started, 1);
    // The hook's entry follows the first build, since it waits until the scene exists. The second
    // load adds a build but no further hook.
    EXPECT_EQ(events, (std::vector<std::string>{"menu built", "process start", "menu built"}));
}

TEST(Quit, TheSavesComeOnceBetweenTheComponentsQuitAndTheTeardown) {
    // A lost display asks for the saves alone and ends the process; a quit after them saves no more.
    for (const bool displayLostFirst : {false, true}) {
        // This test has no fixture to clear the list, and the second round would otherwise see the
        // entries of the first.
        events.clear();
        Engine engine{std::make_unique<ManualClock>()};
        AddRecorder(Object::Create("Garage"), "garage");
        engine.OnQuit([] { events.push_back("save"); });
        // One frame lets OnStart run, which puts "garage.start" ahead of the quit entries.
        engine.RunFrame();
        if (displayLostFirst) engine.SaveForQuit();
        engine.Shutdown();
        const std::vector<std::string> expected = {
            ".create", ".enable", "garage.start", "garage.quit", "save", "garage.disable", "garage.destroy"};
        // One list serves both rounds, so a SaveForQuit ahead of Shutdown may neither repeat the
        // quit hook or the save nor swap the two.
        EXPECT_EQ(events, expected) << displayLostFirst;
    }
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndEndsThatCallAlone) {
    /// Throws from its start hook and from its first frame step.
    struct Thrower : Behaviour {
        int frames = 0;
        void OnStart() override { throw std::runtime_error("start"); }
        void OnFrame() override {
            if (++frames == 1) throw std::runtime_error("frame");
        }
    };
    World::Current().RegisterScene("Broken", [] {
        Object::Create("Thrower").AddComponent<Thrower>();
        AddRecorder(Object::Create("After"), "after");
        // Thrown after both objects are made, so the checks can tell that a failed build leaves
        // them in the scene.
        throw std::runtime_error("builder");
    });
    // The count is shared by the whole process and may already hold errors of earlier tests, so
    // the check is on the difference.
    const int errors = Log::ErrorCount();
    // Errors still count while the log is quiet, which the check below relies on. The setting is
    // global too, so it is turned back before the test ends.
    Log::SetQuiet(true);
    World::Current().LoadScene("Broken");
    // The first frame ends with the load, where the builder throws. The second logs two errors,
    // from the start hook and the first step; the third steps without one. Both `frames` counters
    // thus reach 2, and a failed start does not keep a component from stepping.
    Frame();
    Frame();
    Frame();
    Log::SetQuiet(false);
    EXPECT_EQ(Log::ErrorCount(), errors + 3) << "the builder, the start hook and the first step";
    EXPECT_EQ(World::Current().SceneName(), "Broken") << "a builder that throws keeps what it made";
    EXPECT_EQ(Object::Find("Thrower")->GetComponent<Thrower>()->frames, 2) << "its later steps run";
    EXPECT_EQ(Object::Find("After")->GetComponent<Recorder>()->frames, 2) << "the others run on";
}

TEST_F(LifecycleTest, CloneIsDeepAndInnerHandlesPointIntoTheCopy) {
    struct Holder : Behaviour {
        // Written with its namespace because a behaviour inherits a member function Object(),
        // which hides the class name in here.
        Ref<engine::Object> inner;
        Ref<engine::Object> outer;
    };
    auto& outside = Object::Create("Outside");
    auto& original = Object::Create("Piece");
    auto& wheel = Object::Create("Wheel", &original);
    wheel.SetLocalPosition({1, 2, 3});
    auto& holder = original.AddComponent<Holder>();
    // One handle points into the tree being cloned and the other out of it. The first must be
    // redirected to the copied wheel, while the second must keep its target.
    holder.inner = wheel;
    holder.outer = outside;

    auto& copy = Object::Clone(original);
    EXPECT_EQ(copy.Name(), "Piece(Clone)");
    Object* copiedWheel = copy.FindChild("Wheel");
    ASSERT_NE(copiedWheel, nullptr);
    EXPECT_NE(copiedWheel, &wheel);
    EXPECT_EQ(copiedWheel->LocalPosition(), Vec3(1, 2, 3));
    auto* copiedHolder = copy.GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copiedHolder->inner.Get(), copiedWheel);
    EXPECT_EQ(copiedHolder->outer.Get(), &outside);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    auto& a = Object::Create("A");
    a.SetPosition({10, 0, 0});
    a.SetEulerAngles({0, 90, 0});
    auto& b = Object::Create("B");
    b.SetPosition({10, 0, 5});
    b.SetParent(&a);
    EXPECT_NEAR(glm::distance(b.Position(), Vec3(10, 0, 5)), 0, 1e-4);
    // B lies 5 along world z from A. A's quarter turn about y takes its local x axis to world -z,
    // so the same offset reads as -5 along x in A's frame.
    EXPECT_NEAR(glm::distance(b.LocalPosition(), Vec3(-5, 0, 0)), 0, 1e-4);
    EXPECT_EQ(Object::Find("/A/B"), &b);
}

}  // namespace

namespace {

/// Steps nothing itself; the class below adds a frame step.
class Quiet : public Behaviour {};
class Stepping : public Quiet {
public:
    // Must be set before the first step, as OnFrame writes through it without a null check. The
    // list has to outlive the component's last step.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    bool spawn = false;  ///< Adds a stepping component in its first frame.
    void OnFrame() override {
        log->push_back(tag);
        if (spawn) {
            spawn = false;
            auto& child = Object::Create("Spawned").AddComponent<Stepping>();
            child.log = log;
            child.tag = tag + "+";
        }
    }
};

}  // namespace

TEST_F(LifecycleTest, FrameStepsReachExactlyTheClassesThatTakeThemInCreationOrder) {
    std::vector<std::string> steps;
    Object& o = Object::Create("Mixed");
    o.AddComponent<Quiet>();
    auto& a = o.AddComponent<Stepping>();
    a.log = &steps, a.tag = "a", a.spawn = true;
    // Quiet components stand before and after "a", so passing over them must not upset the order
    // of those that step.
    o.AddComponent<Quiet>();
    auto& b = Object::Create("B").AddComponent<Stepping>();
    b.log = &steps, b.tag = "b";
    Frame();  // starts, then the first steps: the quiet ones are passed over from now on
    Frame();  // the component "a" spawned in its first step starts and steps from this frame
    auto& c = Object::Create("C").AddComponent<Stepping>();
    c.log = &steps, c.tag = "c";
    Frame();
    // By frame: a, b; then a, b, a+; then a, b, a+, c. "a+" follows "b" although "a" spawned it,
    // because creation order counts.
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "a", "b", "a+", "a", "b", "a+", "c"}));
}

/// Steps like Stepping, and in each step switches the objects in `off` off and those in `on` on.
class Switcher : public Stepping {
public:
    std::vector<engine::Object*> off, on;
    void OnFrame() override {
        // Logs first, so this component's tag stands ahead of whatever its switching lets step
        // later in the same sweep.
        Stepping::OnFrame();
        for (engine::Object* o : off) o->SetActive(false);
        for (engine::Object* o : on) o->SetActive(true);
        // Makes the next step undo this one: what was just switched off comes back on, and the
        // reverse.
        std::swap(off, on);
    }
};

TEST_F(LifecycleTest, SwitchingOnAndOffDuringASweepCountsFromTheComponentsTurn) {
    std::vector<std::string> steps;
    auto Add = [&](Object& o, const char* tag) -> Stepping& {
        auto& s = o.AddComponent<Stepping>();
        s.log = &steps, s.tag = tag;
        return s;
    };
    // The creation order of these four fixes their turns in the sweep, with one object ahead of
    // the switcher and two behind it; the expected lists rest on it.
    Object& before = Object::Create("Before");
    Add(before, "before");
    Object& switcher = Object::Create("Switcher");
    auto& sw = switcher.AddComponent<Switcher>();
    sw.log = &steps, sw.tag = "switch";
    Object& after = Object::Create("After");
    Add(after, "after");
    Object& waiting = Object::Create("Waiting");
    Add(waiting, "waiting");
    Frame();  // everything starts and steps once
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "switch", "after", "waiting"}));
    before.SetActive(false);
    waiting.SetActive(false);
    for (int i = 0; i < 3; ++i) Frame();  // long switched off, as a template waits
    steps.clear();
    sw.off = {&after};
    sw.on = {&waiting, &before};
    Frame();  // "after" goes before its turn, "waiting" comes back before its own, "before"'s has passed
    Frame();  // the other way round
    Frame();
    // By frame: switch, waiting; then before, switch, after; then switch, waiting. In the second
    // frame "before" steps ahead of being switched off, while "waiting" is switched off before its
    // turn comes.
    EXPECT_EQ(steps, (std::vector<std::string>{"switch", "waiting", "before", "switch", "after", "switch",
                                               "waiting"}));
}
