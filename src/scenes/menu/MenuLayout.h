#pragma once
// The layout helpers the main menu's panels share: a panel with a bar of its own (the way back top
// left), the area a panel leaves clear for a 3D hero, and rows of buttons that share a width.

#include <string_view>

#include "scenes/kit/Screen.h"

namespace scenes::menu {

/// A panel and the part of it under its bar.
struct BarredPanel {
    kit::Panel panel;
    kit::Box body;
    engine::gui::Label* title = nullptr;
};

/// A panel named `name` with a bar over it: the way back, bound to `method` of `back`, and `title`.
BarredPanel MakeBarredPanel(const kit::Screen& screen, std::string_view name, std::string_view title,
                            engine::Behaviour& back, std::string_view method);

/// The left part of `body`, up to `share` of its width, above a band of `bottom` along its foot: left
/// clear for a 3D hero. A caption can go in the band.
kit::Box HeroArea(const kit::Box& body, float share, kit::Length bottom = {});

/// The right part of `body` from `share` of its width on, above a band of `bottom`.
kit::Box RightOf(const kit::Box& body, float share, kit::Length bottom = {});

/// A row filling its box's width whose buttons share it, `height` high.
kit::Box ShareRow(const kit::Box& column, std::string_view name, kit::Length height);

/// A button that takes its share of a ShareRow, `label` shrinking to fit.
SimpleButtonHelper& ShareButton(const kit::Box& row, std::string_view label, bool primary = false);

/// A bold caption, left aligned, `width` wide at the start of a row.
engine::gui::Label& RowCaption(const kit::Box& row, std::string_view text, kit::Length width);

}  // namespace scenes::menu
