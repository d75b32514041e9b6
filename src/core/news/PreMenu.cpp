/*
 * Settles the stored start-up values in OnStart, then lets OnFrame act on two flags.
 * `showNovidades` brings in the panel once and is cleared; `keepGoing` loads the next scene.
 * OnStart leaves one or the other set, and NovidadesOK sets `keepGoing` later, through the call
 * table or the Escape key. The loading picture alternates through LoadingManager::toShow, which is
 * read at the start and written inverted on leaving.
 */
#include "core/news/PreMenu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GlobalInfo.h"
#include "core/loading/LoadingManager.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kKeyNews = "novidades";
constexpr const char* kMenu = "Menu_Veyra";
constexpr const char* kLoading = "Loading _veyra";

// Recurses through the whole subtree, parent before children, so that grandchildren are switched
// too.
void SetActiveWithChildren(engine::Object& object, bool active) {
    object.SetActive(active);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetActiveWithChildren(object.Child(i), active);
}

/// "207" reads as "VERSION 2.0.7 NEW FEATURES!".
std::string NewsTitle(const std::string& version) {
    std::string dotted;
    for (size_t i = 0; i < 3 && i < version.size(); ++i) {
        if (i > 0) dotted += '.';
        dotted += version[i];
    }
    return "VERSION " + dotted + " NEW FEATURES!";
}

}  // namespace

const engine::CallTable& PreMenu::Calls() const {
    return engine::CallsOf<PreMenu>({{"NovidadesOK", &PreMenu::NovidadesOK}, {"Quit", &PreMenu::Quit}});
}

void PreMenu::OnStart() {
    keepGoing = false;
    DecideNews();
    if (!showNovidades) keepGoing = true;
    ShowLoadingPicture();
    SettleOwnedCars();
    SettleMusicVolume();
    if (planoFundo && cameraPistaFundo) {
        planoFundo->SetParent(cameraPistaFundo.Get());
        planoFundo->SetLocalPosition({0, 0, 1});
    }
    if (novidadeTitle) novidadeTitle->SetText(NewsTitle(GlobalInfo::VERSION));
}

// A missing "money" entry marks a first start. Otherwise the stored number decides: with
// `novidadesCount` 1, a stored 0 or no entry shows the news and a stored 1 skips it.
void PreMenu::DecideNews() {
    if (PlayerPrefsX::HasKey("money")) {
        showNovidades = PlayerPrefsX::GetInt(kKeyNews, 0) < novidadesCount;
    } else {
        // Nothing was ever saved: a first start sees the news of its own version.
        PlayerPrefsX::SetInt(kKeyNews, novidadesCount);
        showNovidades = true;
    }
}

void PreMenu::ShowLoadingPicture() {
    toShow = LoadingManager::toShow;
    if (tela1) SetActiveWithChildren(*tela1, !toShow);
    if (tela2) SetActiveWithChildren(*tela2, toShow);
}

// Brings `GlobalInfo::Cars` and the stored list into line. Without a list, every entry in memory
// becomes false and nothing is written. With 3 stored entries and 5 cars, the 3 overwrite the
// front, the last 2 keep their values and all 5 are stored.
void PreMenu::SettleOwnedCars() {
    std::vector<bool>& cars = GlobalInfo::Cars;
    if (!PlayerPrefsX::HasKey("Cars")) {
        cars.assign(cars.size(), false);
        return;
    }
    // An unreadable list counts as an empty one: the cars in memory are written in its place.
    const std::vector<bool> stored = PlayerPrefsX::GetBoolArray("Cars").value_or(std::vector<bool>());
    if (stored.size() < cars.size()) {
        // A list from an older version, with fewer cars: its entries first, the new cars as they are.
        std::copy(stored.begin(), stored.end(), cars.begin());
        PlayerPrefsX::SetBoolArray("Cars", cars);
    } else {
        cars = stored;
    }
}

void PreMenu::SettleMusicVolume() {
    if (PlayerPrefsX::HasKey("volumemusic")) {
        GlobalInfo::volumemusic = PlayerPrefsX::GetFloat("volumemusic");
    } else {
        GlobalInfo::volumemusic = 1;
        PlayerPrefsX::SetFloat("volumemusic", 1);
    }
}

void PreMenu::OnFrame() {
    if (showNovidades) {
        if (panelManager) panelManager->Show(PANEL_NOVIDADES, true);
        if (pistaFundo) SetActiveWithChildren(*pistaFundo, true);
        if (camera3D) SetActiveWithChildren(*camera3D, true);
        showNovidades = false;
        if (music) music->Play();
    }
    if (keepGoing) {
        LoadingManager::nextLevel = std::string(kMenu);
        // Inverts the copy taken in OnStart, not the shared flag itself, so running this again in
        // a later frame writes the same value.
        LoadingManager::toShow = !toShow;
        engine::World::Current().LoadScene(kLoading);
    }
    // This comes after the `keepGoing` test, so Escape takes effect in the next frame.
    if (engine::Input::KeyPressed(engine::Key::Escape) && panelManager &&
        panelManager->IsShown(PANEL_NOVIDADES)) {
        NovidadesOK();
    }
}

void PreMenu::NovidadesOK() {
    PlayerPrefsX::SetInt(kKeyNews, novidadesCount);
    keepGoing = true;
}

void PreMenu::Quit() {
    engine::Engine::Current().RequestQuit();
}
