/*
 * Drives the PreMenu screen through whole visits: a scene built by hand stands in for the real
 * one, and stored preferences set before the visit decide whether the news panel shows or the
 * screen leaves for the older loading scene. SetUp registers both scenes, Visit loads the news
 * scene and runs it, and the tests then read the scene name, the preferences, GlobalInfo and
 * LoadingManager. Preferences have to be written before Visit, because the screen reads them as it
 * starts. Leaving is seen as a change of scene name, with the news objects gone.
 */
#include <memory>
#include <vector>

#include "SceneWorld.h"
#include "core/CoreFixture.h"
#include "core/loading/LoadingManager.h"
#include "core/news/PreMenu.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelGroup.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::World;

constexpr const char* kNews = "News";
constexpr const char* kOlderLoading = "Loading _veyra";

/// Notes, late in each frame, whether each loading picture shows, child included.
class PictureProbe : public engine::Behaviour {
public:
    // Static so that the notes outlive the probe, which ends with its scene when the screen leaves
    // in its first frame. It also carries over between visits, so a test clears it before looking
    // at the front entry.
    static inline std::vector<std::pair<bool, bool>> seen;
    engine::Ref<engine::Object> tela1, tela2;
    void OnLateFrame() override {
        // The pictures themselves are the first children, which the scene builder makes inactive;
        // true here means that the screen has switched on the child as well as its parent.
        seen.emplace_back(tela1->Child(0).ActiveInHierarchy(), tela2->Child(0).ActiveInHierarchy());
    }
};

class PreMenuTest : public CoreTest, protected SceneWorld {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A static that outlasts a test, so it is put back to a known value before the scene can
        // read it.
        LoadingManager::toShow = false;
        World& world = World::Current();
        world.RegisterScene(kOlderLoading, [] {});
        // The builder runs again at each load, so a second Visit in one test meets a fresh screen
        // while the preferences and GlobalInfo keep what the first visit left.
        world.RegisterScene(kNews, [] {
            auto& news = Object::Create("PreMenu").AddComponent<PreMenu>();
            Object& panels = Object::Create("Panels");
            news.panelManager = panels.AddComponent<engine::gui::PanelGroup>();
            // Both panels start hidden, so Showing can be true only if the running screen has
            // opened the news panel.
            Object::Create(PreMenu::PANEL_NOVIDADES, &panels).SetActive(false);
            Object::Create("OTHER", &panels).SetActive(false);
            news.novidadeTitle = Object::Create("Title").AddComponent<engine::gui::Label>();
            news.tela1 = Object::Create("tela1");
            news.tela2 = Object::Create("tela2");
            Object::Create("Art", news.tela1.Get()).SetActive(false);
            Object::Create("Art", news.tela2.Get()).SetActive(false);
            auto& probe = Object::Create("Probe").AddComponent<PictureProbe>();
            probe.tela1 = news.tela1;
            probe.tela2 = news.tela2;
        });
    }
    void TearDown() override {
        engine.Shutdown();
        CoreTest::TearDown();
    }

    /// Loads the news scene and runs its first frame; the screen, while it is still there.
    PreMenu* Visit() {
        World::Current().LoadScene(kNews);
        // One frame carries out the requested load and the next is the first that the new screen
        // lives through.
        Frames(2);
        Object* screen = Object::Find("PreMenu");
        // Null when the visit has already left, since the loading scene has an empty builder.
        return screen ? screen->GetComponent<PreMenu>() : nullptr;
    }
    static bool Showing() {
        const Object* panels = Object::Find("Panels");
        // Also false when there is no Panels object, as after leaving; tests that expect false
        // therefore check the scene name too.
        return panels && panels->GetComponent<engine::gui::PanelGroup>()->IsShown(PreMenu::PANEL_NOVIDADES);
    }
    static std::string Scene() { return World::Current().SceneName(); }
};

TEST_F(PreMenuTest, AFirstStartSeesTheNewsOfItsOwnVersion) {
    Visit();
    // With no "money" stored the version is written during the visit itself, without a press of
    // OK. The tests that store money first find the key missing until the news is acknowledged.
    EXPECT_EQ(PlayerPrefsX::GetInt("novidades"), 1);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Scene(), kNews);
}

TEST_F(PreMenuTest, TheNewsShowsOncePerVersion) {
    PlayerPrefsX::SetInt("money", 100);
    PreMenu* news = Visit();
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(Showing()) << "no acknowledged version yet";
    news->NovidadesOK();
    Frames(1);
    EXPECT_EQ(PlayerPrefsX::GetInt("novidades"), 1);
    EXPECT_EQ(Scene(), kOlderLoading);
    EXPECT_EQ(LoadingManager::nextLevel, "Menu_Veyra");
    Visit();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Scene(), kOlderLoading) << "the next visit leaves from its first frame";
}

TEST_F(PreMenuTest, AnAcknowledgedVersionAtOrAboveThisOneLeavesAtOnce) {
    // This version counts as 1, the value stored on acknowledging. An equal value, 1, and a higher
    // one, 4, both skip the news, so the test is "at least", not "equal".
    for (int seen : {1, 4}) {
        PlayerPrefsX::SetInt("money", 100);
        PlayerPrefsX::SetInt("novidades", seen);
        Visit();
        EXPECT_FALSE(Showing()) << seen;
        EXPECT_EQ(Scene(), kOlderLoading) << seen;
    }
}

TEST_F(PreMenuTest, AShorterStoredCarListIsExtendedAndALongerOneTakenWhole) {
    PlayerPrefsX::SetInt("money", 100);
    PlayerPrefsX::SetInt("novidades", 1);
    // Twenty owned cars in memory against sixteen unowned in the store: the stored values win for
    // places 0 to 15, and places 16 to 19 keep true from memory.
    GlobalInfo::Cars = std::vector<bool>(20, true);
    PlayerPrefsX::SetBoolArray("Cars", std::vector<bool>(16, false));
    Visit();
    std::vector<bool> expected(16, false);
    expected.resize(20, true);
    EXPECT_EQ(GlobalInfo::Cars, expected) << "the four newer cars keep their places";
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("Cars"), expected) << "and the whole list is stored";
    // Twenty-one stored against twenty in memory: nothing is cut off, and the list in memory grows
    // to 21 with only car 3 owned.
    std::vector<bool> longer(21, false);
    longer[3] = true;
    PlayerPrefsX::SetBoolArray("Cars", longer);
    Visit();
    EXPECT_EQ(GlobalInfo::Cars, longer);
}

TEST_F(PreMenuTest, NoStoredCarsMeansNoneOwnedAndNoStoredMusicVolumeMeansFull) {
    GlobalInfo::Cars = std::vector<bool>(20, true);
    GlobalInfo::volumemusic = 0.3f;
    Visit();
    // The list keeps its length of 20 and only its values are cleared.
    EXPECT_EQ(GlobalInfo::Cars, std::vector<bool>(20, false));
    EXPECT_EQ(GlobalInfo::volumemusic, 1.0f);
    EXPECT_EQ(PlayerPrefsX::GetFloat("volumemusic"), 1.0f);
    // 0.25 has an exact float value, so the stored volume can be compared with plain equality.
    PlayerPrefsX::SetFloat("volumemusic", 0.25f);
    Visit();
    EXPECT_EQ(GlobalInfo::volumemusic, 0.25f);
}

TEST_F(PreMenuTest, TheTitleSpellsTheVersionWithPoints) {
    Visit();
    EXPECT_EQ(Object::Find("Title")->GetComponent<engine::gui::Label>()->Text(),
              "VERSION 2.0.7 NEW FEATURES!");
}

TEST_F(PreMenuTest, TheBackKeyAcknowledgesTheNewsOnlyOnTheNewsPanel) {
    PlayerPrefsX::SetInt("money", 100);
    Visit();
    Object::Find("Panels")->GetComponent<engine::gui::PanelGroup>()->Show("OTHER", true);
    BackKey();
    EXPECT_EQ(Scene(), kNews);
    // Back on the other panel neither leaves nor stores the version; the same key on the news
    // panel below does both.
    EXPECT_FALSE(PlayerPrefsX::HasKey("novidades"));
    Object::Find("Panels")->GetComponent<engine::gui::PanelGroup>()->Show(PreMenu::PANEL_NOVIDADES, true);
    BackKey();
    EXPECT_EQ(Scene(), kOlderLoading);
    EXPECT_EQ(PlayerPrefsX::GetInt("novidades"), 1);
}

TEST_F(PreMenuTest, ThePictureMatchesTheOlderLoadingScenesAndLeavingFlipsItsTurn) {
    for (bool toShow : {false, true}) {
        PlayerPrefsX::SetInt("money", 100);
        PlayerPrefsX::SetInt("novidades", 1);
        LoadingManager::toShow = toShow;
        PictureProbe::seen.clear();
        Visit();
        ASSERT_FALSE(PictureProbe::seen.empty());
        // With toShow false the expected pair is (true, false), so tela1 shows; with true it is
        // (false, true), so tela2 shows. The front entry is the first late frame, before the
        // change of scene can hide anything.
        EXPECT_EQ(PictureProbe::seen.front(), std::make_pair(!toShow, toShow)) << toShow;
        EXPECT_EQ(LoadingManager::toShow, !toShow) << "the older loading scene shows the other picture";
    }
}

}  // namespace
