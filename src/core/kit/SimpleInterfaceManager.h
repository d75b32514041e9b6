#pragma once
// SimpleInterfaceManager: one per newer scene. It carries the scene's colour palette, which buttons
// and other screen parts take their colours from; the scene's main panel manager, for going back;
// transparency setters for texts, sprites and plain objects; and the designs of the 20 built-in
// tracks, the one table every screen that previews or lists a built-in track reads by index.
//
// The palette is scene data: a colour the scene leaves unset is transparent black.

#include <array>
#include <string>

#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Label.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

/// A scene singleton: `Instance()` is the current scene's manager, nullptr when the scene has none; it never
/// makes one.
class SimpleInterfaceManager : public engine::Behaviour,
                               public engine::SceneSingleton<SimpleInterfaceManager> {
public:
    static constexpr int TOTAL_DEFAULT_TRACKS = 20;
    static constexpr int NOVICE_START_IDX = 0;
    static constexpr int NOVICE_TOTAL_TRACKS = 6;
    static constexpr int ADVANCED_START_IDX = 6;
    static constexpr int ADVANCED_TOTAL_TRACKS = 5;
    static constexpr int PRO_START_IDX = 11;
    static constexpr int PRO_TOTAL_TRACKS = 3;
    static constexpr int EXTRA_START_IDX = 14;
    static constexpr int EXTRA_TOTAL_TRACKS = 6;

    /// Set by the prize scene after a completed championship category; the newer main menu opens the
    /// championship browser when it finds it set, and clears it.
    static inline bool showChampionshipPanel = false;
    /// The same for the extra-tracks browser.
    static inline bool showExtraTracksPanel = false;
    /// Local height of the first row inside a scrollable list's content.
    static inline float SCROLLABLE_AREA_CONTENT_OFFSET = 185;

    engine::Ref<SimplePanelTransitionManager> mainPanelManager;  ///< For GoBack.
    /// The built-in designs: entry i is the track of race scene "Pista00" + i, piece ids joined by "|".
    std::array<std::string, TOTAL_DEFAULT_TRACKS> defaultTracks = DefaultTracks();
    engine::Color color_Blue{0, 0, 0, 0};    ///< Selected.
    engine::Color color_Red{0, 0, 0, 0};     ///< Danger, and locked choices.
    engine::Color color_Orange{0, 0, 0, 0};  ///< The main action.
    engine::Color color_Green{0, 0, 0, 0};   ///< Done.
    engine::Color color_Gray{0, 0, 0, 0};    ///< Buttons at rest.
    engine::Color color_White{0, 0, 0, 0};

    /// Brings the previous panel back and sends the current one out; nothing without a main panel
    /// manager or a previous panel.
    void GoBack();
    /// Sets the alpha of a text's colour, 0 to 1, keeping red, green and blue.
    static void SetObjectTransparency(engine::gui::Label* text, float factor);
    /// Sets the alpha of a sprite's colour.
    static void SetObjectTransparency(engine::gui::Sprite* sprite, float factor);
    /// Sets the alpha of the colour of the object's renderer, on a material of the object's own.
    static void SetObjectTransparency(engine::Object* object, float factor);

    /// The 20 designs as the table holds them.
    static std::array<std::string, TOTAL_DEFAULT_TRACKS> DefaultTracks();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
};
