#pragma once
// Box: a laid-out element of a screen being built, and the things a screen puts in it. Every
// newer screen is wired from these, so that its builder reads like its picture:
//
//   Box card = panel.Card("Track");
//   card.Text("CITY LOOP", TextStyle::Heading);
//   card.Icon(content::Icon::Padlock).color = theme::kLocked;
//   card.PrimaryButton("RACE").Calls(menu, "StartRace");
//
// Sizes are shares of the screen's height (thumb-sized targets at any resolution), colours come from
// the theme, long texts shrink and then end in "…". Every button is a SimpleButtonHelper: it presses,
// clicks and calls its method by name. A leaf gets a layout that suits a stack; outside one, place it
// with Place(component) and the layout's chain.

#include <string>
#include <string_view>

#include "content/Icons.h"
#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "core/kit/SimpleProgressBar.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/Stack.h"
#include "engine/scene/Object.h"
#include "scenes/kit/Metrics.h"

namespace kit {

class RowList;

enum class TextStyle {
    Title,    ///< Black italic, the largest.
    Heading,  ///< Bold italic.
    Body,     ///< Regular.
    Caption,  ///< Small, dimmed.
    Figure,   ///< Bold with digits of equal width: times, counts, prices.
};

/// The faces a part of a screen can show in place of its content.
enum class State {
    Loading,  ///< Waiting dots.
    Empty,    ///< Nothing to show yet.
    Locked,   ///< A padlock.
    Failed,   ///< A cross, in the danger colour.
};

/// Stretches a layout over its parent less the canvas's safe margins and any notch, and `extraTop`.
engine::gui::Layout& FillSafe(engine::gui::Layout& layout, Length extraTop = {});

/// Anchors a component's object at a point of its parent ({0, 1} top left, {1, 0} bottom right) with
/// its centre as the pivot, so that a press scales it about its middle. Keeps its size.
engine::gui::Layout& PinTo(engine::Component& component, engine::Vec2 corner);

/// The layout of a component's object, to place it: Place(button).Anchor({0, 0}).Offset(...).
engine::gui::Layout& Place(engine::Component& component);

class Box {
public:
    /// Wraps an object that has (or now gets) a layout; `outer` is what places it, when that is an
    /// object around it (a card's edge around its content).
    explicit Box(engine::Object& object, engine::Object* outer = nullptr);

    engine::Object& Object() const { return *object_; }
    /// The layout of the box's content.
    engine::gui::Layout& Layout() const;
    /// The layout that places the whole box in its parent: Place().Anchor({0.5f, 0}).Sized(...).
    engine::gui::Layout& Place() const;

    // ---- Containers
    /// A child filling this box, less `inset` on every side.
    Box Area(std::string_view name, Length inset = {}) const;
    /// A child filling this box less the canvas's safe margins and any notch: the part of a full-screen
    /// box that a thumb can reach and nothing cuts off. For boxes below the canvas's children.
    Box Safe(std::string_view name, Length extraTop = {}) const;
    /// A child column: its children one under another, `spacing` apart, filling its width.
    Box Column(std::string_view name, Length spacing = kGap) const;
    /// A child row: its children left to right, `spacing` apart, centred across.
    Box Row(std::string_view name, Length spacing = kGap) const;
    /// A card: a rounded navy panel whose content sits `kMargin` inside it.
    Box Card(std::string_view name) const;
    /// A vertical list that scrolls, filling this box; rows go in with List::Row.
    RowList List(std::string_view name) const;

    // ---- Leaves
    /// A line of text across this box's width, one line high (wrapping when `lines` > 1).
    engine::gui::Label& Text(std::string_view text, TextStyle style = TextStyle::Body, int lines = 1) const;
    /// A drawn icon, `size` square.
    engine::gui::ShapeGraphic& Icon(content::Icon icon, Length size = Vh(6)) const;
    /// A button at rest in the palette's grey, `kButtonWidth` wide and a target high.
    SimpleButtonHelper& Button(std::string_view label) const;
    /// The screen's main action: the one orange button, at the bottom right of this box (or next in
    /// line when this box is a row).
    SimpleButtonHelper& PrimaryButton(std::string_view label) const;
    /// A row of buttons along the bottom of this box, filling from the right: other actions first,
    /// the main one last, so that it ends bottom right.
    Box Actions() const;
    /// A square button showing an icon (the way back, arrows, pause).
    SimpleButtonHelper& IconButton(content::Icon icon, std::string_view name) const;
    /// Page dots, centred in a row a target high; `pages` dots, the first lit.
    PagingMarker& PageDots(int pages) const;
    /// A waiting indicator of `dots` dots, lit one after another while it is active.
    PagingMarker& Waiting(int dots = 4) const;
    /// A bar of `segments` segments filling this box's width, none filled.
    SimpleProgressBar& Progress(int segments = 10) const;
    /// A slider that shows a value its screen sets and takes no pointer itself: a rounded rail
    /// `thickness` across, the slider's whole length, and a fill in `fillColor` from its start to the
    /// value. Place it with Place(slider); a thumb, when it has one, goes in its object.
    engine::gui::Slider& Slider(std::string_view name, bool vertical, Length thickness,
                                engine::Color railColor, engine::Color fillColor) const;
    /// A line of news or help that is not pressed: an icon in a disc, a bold title and a dim line.
    Box Item(content::Icon icon, std::string_view title, std::string_view line) const;
    /// A face for a state, centred: its mark, a heading and a line under it. Returns its box.
    Box Notice(State state, std::string_view heading, std::string_view line) const;

private:
    engine::Object* object_;
    engine::Object* outer_;
};

/// The bar at the top of a screen or a panel: the way back at the left (when asked for), the title
/// beside it, and a row at the right end that fills from the right.
struct TopBar {
    SimpleButtonHelper* back = nullptr;  ///< Bind it with Calls; none when not asked for.
    engine::gui::Label* title = nullptr;
    engine::Object* right = nullptr;
};
/// Makes a top bar in `parent`'s safe area (a child of a canvas) or along its top edge.
TopBar MakeTopBar(engine::Object& parent, std::string_view title, bool withBack, bool safeArea);

/// A scrolling list of rows, each a button a target high.
class RowList {
public:
    RowList(engine::Object& area, engine::Object& rows) : area_(&area), rows_(&rows) {}

    /// A row: `title` at the left (shrinking, then "…"), `value` at the right in figures. The row is
    /// a button; bind it with Calls.
    SimpleButtonHelper& Row(std::string_view title, std::string_view value = {}) const;
    /// A row with an icon before its title, and a mark at its right end (a padlock, a medal) when set.
    SimpleButtonHelper& Row(content::Icon icon, std::string_view title, std::string_view value) const;

    engine::Object& Area() const { return *area_; }
    engine::Object& Rows() const { return *rows_; }

private:
    engine::Object* area_;
    engine::Object* rows_;
};

}  // namespace kit
