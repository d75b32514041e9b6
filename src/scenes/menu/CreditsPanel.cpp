// The credits: who made the game, the libraries it is built on with their licences, and its typeface.

#include "content/Theme.h"
#include "engine/gui/ScrollArea.h"
#include "engine/gui/Stack.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuPanels.h"

namespace scenes::menu {
namespace {

using kit::Px;
using kit::Vh;

struct Credit {
    const char* what;
    const char* licence;
};
/// Every library the game and its tests are built with, and the font its screens are set in.
constexpr Credit kLibraries[] = {
    {"SDL2 - window, input, sound devices", "zlib License"},
    {"OpenGL ES 3.0 with EGL", "Khronos API, Mesa: MIT License"},
    {"Bullet Physics", "zlib License"},
    {"OpenAL Soft", "GNU LGPL 2.0 or later"},
    {"FreeType", "FreeType License"},
    {"HarfBuzz", "Old MIT License"},
    {"libpng and zlib", "PNG Reference Library License, zlib License"},
    {"libcurl", "curl License"},
    {"nlohmann/json", "MIT License"},
    {"OpenSSL", "Apache License 2.0"},
    {"libidn2", "GNU LGPL 3.0 or GPL 2.0 or later"},
    {"GLM", "MIT License"},
    {"fmt", "MIT License"},
    {"CLI11", "BSD 3-Clause License"},
    {"GoogleTest, for the tests", "BSD 3-Clause License"},
    {"cpp-httplib, for the tests' server", "MIT License"},
    {"Inter typeface by Rasmus Andersson", "SIL Open Font License 1.1"},
};

/// A line of the list: the library at the left, its licence at the right in the dim colour.
void CreditLine(const kit::Box& rows, const Credit& credit) {
    kit::Box line = rows.Area("Credit");
    line.Layout().size = {Px(0), Vh(6.5f)};
    engine::gui::Label& what = line.Text(credit.what, kit::TextStyle::Body);
    what.style = engine::FontStyle::Bold;
    what.align = engine::TextAlign::Left;
    what.minScale = 0.8f;
    kit::Place(what).anchorMax.x = 0.55f;
    engine::gui::Label& licence = line.Text(credit.licence, kit::TextStyle::Body);
    licence.align = engine::TextAlign::Right;
    licence.color = theme::kTextDim;
    licence.minScale = 0.75f;
    kit::Place(licence).anchorMin.x = 0.56f;
}

}  // namespace

engine::Object* BuildCreditsPanel(const kit::Screen& screen, engine::Behaviour& menu) {
    const BarredPanel page = MakeBarredPanel(screen, "PANEL_MENU_CREDITS", "CREDITS", menu, "CallMainMenu");
    kit::Box card = page.body.Card("Credits");
    kit::Box head = card.Area("Team");
    head.Layout().Band(1, Vh(16));
    engine::gui::Label& title = head.Text("RAVOLT", kit::TextStyle::Title);
    kit::Place(title).Band(1, Vh(9));
    engine::gui::Label& team =
        head.Text("Designed, modelled, scored and built in code by the Ravolt team.", kit::TextStyle::Body);
    team.color = theme::kTextDim;
    kit::Place(team).Band(0, Vh(5));

    kit::Box list = card.Area("Libraries");
    list.Layout().Fill(Px(0), Px(0), Px(0), Vh(16) + kit::kGap);
    const kit::RowList scroll = list.List("Lines");
    const kit::Box rows(scroll.Rows());
    for (const Credit& credit : kLibraries) CreditLine(rows, credit);
    return &page.panel.Root();
}

}  // namespace scenes::menu
