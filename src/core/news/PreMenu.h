#pragma once
// PreMenu: the news screen of the older start path. When its scene loads it settles a few stored
// values (the news version seen, the owned cars, the music volume) and either brings in the news
// panel "NOVIDADES", titled with the game's version, or leaves at once. Leaving stores the older
// main menu "Menu_Veyra" in LoadingManager::nextLevel and loads the older loading scene
// "Loading _veyra". The news shows once per news version: the one the player acknowledged is stored
// under "novidades" (in the store's table; another screen saves it).

#include "engine/audio/AudioSource.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PreMenu : public engine::Behaviour {
public:
    /// The panel the news is on.
    static inline const char* const PANEL_NOVIDADES = "NOVIDADES";

    int novidadesCount = 1;             ///< The news version of this build.
    bool showNovidades = false;         ///< The news panel comes in at the next frame.
    bool keepGoing = false;             ///< The screen is leaving.
    bool toShow = false;                ///< LoadingManager::toShow as it was when the scene loaded.
    engine::Ref<engine::Object> tela1;  ///< The first loading picture.
    engine::Ref<engine::Object> tela2;  ///< The second loading picture.
    engine::Ref<engine::gui::PanelGroup> panelManager;  ///< The screen's panels, "NOVIDADES" among them.
    engine::Ref<engine::gui::Label> novidadeTitle;      ///< The news panel's title line.
    engine::Ref<engine::Object> pistaFundo;             ///< The background track shown with the news.
    engine::Ref<engine::Object> camera3D;               ///< The 3D camera shown with the news.
    engine::Ref<engine::Object> planoFundo;             ///< A background plane, put before its camera.
    engine::Ref<engine::Object> cameraPistaFundo;       ///< The camera the plane is attached to.
    engine::Ref<engine::AudioSource> music;             ///< The screen's music.

    /// The player has read the news: stores this build's news version and leaves.
    void NovidadesOK();
    /// Ends the application.
    void Quit();

    const engine::CallTable& Calls() const override;
    void OnStart() override;
    void OnFrame() override;

private:
    void DecideNews();
    void ShowLoadingPicture();
    void SettleOwnedCars();
    void SettleMusicVolume();
};
