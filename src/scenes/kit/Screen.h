#pragma once
// Screen: the frame of every newer screen. Create makes the camera that clears, the canvas with the
// navy backdrop, the top bar (the way back at the top left, the title beside it, a slot at the
// right), the scene's palette and its panel manager. Panels slide under the bar; dialogs come over
// everything, on a scrim.
//
//   Screen screen = Screen::Create("GARAGE");
//   screen.Back().Calls(menu, "CallMainMenu");
//   Panel cars = screen.Panel("PANEL_CARS");
//   cars.PrimaryButton("EQUIP").Calls(menu, "EquipCar");
//   Dialog dialog = screen.Dialog("LEAVE THE GAME?");
//   dialog.Button("STAY").Calls(menu, "CancelPopup");
//   dialog.PrimaryButton("LEAVE").Calls(menu, "CallExitGame");
//   menu.PANEL_EXIT = dialog.Panel();
//
// The first panel made is the one the screen shows first; the others, and every dialog, wait out of
// view at the right until the screen's manager brings them.

#include <string_view>

#include "core/kit/SimpleButtonHelper.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "scenes/kit/Box.h"

namespace kit {

/// A panel of a screen: the box of its content. Its root is the object the manager slides.
class Panel : public Box {
public:
    Panel(engine::Object& root, engine::Object& content) : Box(content), root_(&root) {}
    /// What SimplePanelTransitionManager brings and dismisses.
    engine::Object& Root() const { return *root_; }

private:
    engine::Object* root_;
};

/// A dialog: a card in the middle of the screen with a title, lines of text and a row of buttons
/// centred along its bottom, the main one last (at the right of the row).
class Dialog : public Box {
public:
    Dialog(engine::Object& root, engine::Object& body, engine::Object& buttons)
        : Box(body), root_(&root), buttons_(&buttons) {}
    /// A line (or `lines` wrapped lines) of text in the card.
    engine::gui::Label& Line(std::string_view text, int lines = 1) const;
    /// A button in the bottom row, after those made before it.
    SimpleButtonHelper& Button(std::string_view label) const;
    /// The dialog's main action, orange, at the right end of the bottom row.
    SimpleButtonHelper& PrimaryButton(std::string_view label) const;
    /// The pop-up panel to bring: panels.BringPanel(dialog.Panel(), false).
    engine::Object& Panel() const { return *root_; }

private:
    engine::Object* root_;
    engine::Object* buttons_;
};

class Screen {
public:
    enum class Bar {
        Back,   ///< The way back and the title.
        Title,  ///< The title alone.
        None,   ///< No bar: loading and splash pictures.
    };

    /// Makes the screen's frame; `title` heads the bar and names the canvas.
    static Screen Create(std::string_view title, Bar bar = Bar::Back);
    /// The frame of a screen drawn over a 3D scene (the race's HUD): no bar, no backdrop and no camera
    /// that clears, so the scene shows through wherever no panel covers it.
    static Screen Overlay(std::string_view title);

    engine::gui::Canvas& Canvas() const { return *canvas_; }
    SimplePanelTransitionManager& Panels() const { return *panels_; }
    SimpleInterfaceManager& Palette() const { return *palette_; }
    /// The way back, top left; bind it with Calls. Only with Bar::Back.
    SimpleButtonHelper& Back() const { return *back_; }
    /// The title in the bar; none with Bar::None.
    engine::gui::Label& Title() const { return *title_; }
    /// The right end of the bar, for a coin count or a setting; a row that fills from the right.
    Box TopRight() const { return Box(*topRight_); }
    /// The whole screen clear of the bar and the edges, for screens without panels.
    Box Stage() const { return Box(*stage_); }

    /// A panel under the bar; the first one made shows first.
    kit::Panel Panel(std::string_view name) const;
    /// A dialog with its title; it waits out of view until brought as a pop-up.
    kit::Dialog Dialog(std::string_view title) const;

private:
    Screen() = default;
    static Screen Make(engine::gui::Canvas& canvas, std::string_view title, Bar bar);
    /// Where a new panel or dialog waits: the centre for the first, out of view for the rest.
    void Park(engine::Object& root, bool first) const;
    /// The content of a panel: the screen clear of the bar and the edges, following the panel.
    engine::Object& Content(engine::Object& root, Length topInset) const;

    engine::gui::Canvas* canvas_ = nullptr;
    SimplePanelTransitionManager* panels_ = nullptr;
    SimpleInterfaceManager* palette_ = nullptr;
    SimpleButtonHelper* back_ = nullptr;
    engine::gui::Label* title_ = nullptr;
    engine::Object* topRight_ = nullptr;
    engine::Object* stage_ = nullptr;
    engine::Object* panelLayer_ = nullptr;
    engine::Object* dialogLayer_ = nullptr;
    Length barHeight_;
};

}  // namespace kit
