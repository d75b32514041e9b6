// The how-to-play panel: two pages, each a shot of the game beside a few lines on what the player does.
// The first page's NEXT turns to the second; the second ends with the way back to the menu.

#include "content/Theme.h"
#include "engine/gui/Stack.h"
#include "scenes/menu/HelpPictures.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuPanels.h"

namespace scenes::menu {
namespace {

using engine::Object;
using kit::Px;
using kit::Vh;

/// The pictures' height, Vh: 972 pixels of shot are never enlarged on a 2160-line screen, and the picture
/// fits a 4:3 screen's share of the width.
constexpr float kPictureHeight = 41.5f;
constexpr float kPictureAspect = 16.0f / 9;  ///< Of the shots.

struct HelpLine {
    const char* title;
    const char* line;
};

/// A page: the picture at the left, keeping its shape, and the lines at the right.
Object& Page(const kit::Box& body, std::string_view name, std::string_view picture, std::string_view heading,
             std::initializer_list<HelpLine> lines) {
    const kit::Box page = body.Area(name);
    const kit::Length foot = kit::kTarget + kit::kGap;
    const kit::Length width = Vh(kPictureHeight * kPictureAspect);
    kit::Box frame = page.Area("Picture");
    frame.Layout()
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Offset(Px(0), foot * 0.5f)
        .Sized(width, Vh(kPictureHeight));
    auto& edge = frame.Object().AddComponent<engine::gui::Sprite>();
    edge.shape = engine::gui::Sprite::Shape::Rounded;
    edge.cornerRadius = kit::kRadius;
    edge.color = theme::kHairline;
    kit::Box shot = frame.Area("Shot", Px(2));
    auto& sprite = shot.Object().AddComponent<engine::gui::Sprite>();
    // A raised face until the picture is decoded, a few frames after the menu opens.
    sprite.color = theme::kPanelRaised;
    ShowHelpPicture(sprite, picture);

    // The lines follow the picture at its right, whatever the screen's width.
    kit::Box column = page.Column("Lines", kit::kGap);
    column.Layout().Fill(width + kit::kGap * 2, foot, Px(0), Px(0));
    column.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    engine::gui::Label& title = column.Text(heading, kit::TextStyle::Heading);
    title.align = engine::TextAlign::Left;
    for (const HelpLine& line : lines) {
        engine::gui::Label& head = column.Text(line.title, kit::TextStyle::Body);
        head.style = engine::FontStyle::Bold;
        head.align = engine::TextAlign::Left;
        head.color = theme::kAccent;
        engine::gui::Label& text = column.Text(line.line, kit::TextStyle::Body, 2);
        text.align = engine::TextAlign::Left;
        text.valign = engine::gui::Label::VerticalAlign::Top;
        text.color = theme::kTextDim;
    }
    return page.Object();
}

}  // namespace

HowToPlayPanel BuildHowToPlayPanel(const kit::Screen& screen, engine::Behaviour& menu,
                                   engine::Behaviour& help) {
    const BarredPanel page =
        MakeBarredPanel(screen, "PANEL_MENU_HOW_TO_USE", "HOW TO PLAY", menu, "CallMainMenu");
    HowToPlayPanel panel;
    panel.panel = &page.panel.Root();
    panel.touchPage =
        &Page(page.body, "gameplayTouch", "touch", "1 / 2  DRIVE WITH ONE FINGER",
              {{"TOUCH OR HOLD", "Hold the screen and your car speeds up along its slot."},
               {"LET GO IN CURVES", "Too fast in a curve and it flies off: ease off before it."}});
    const kit::Box touchActions = kit::Box(*panel.touchPage).Actions();
    touchActions.PrimaryButton("NEXT").Calls(help, "ShowGameplayButton");

    panel.buttonPage = &Page(
        page.body, "gameplayButton", "controls", "2 / 2  THE THROTTLE",
        {{"ON SCREEN", "Slide the throttle at the right up: the higher, the faster."},
         {"KEYS AND GAMEPAD",
          "W or Up, or a stick pushed forward. Space or a shoulder button puts the car back in its slot."}});
    const kit::Box buttonActions = kit::Box(*panel.buttonPage).Actions();
    panel.next = &buttonActions.PrimaryButton("GOT IT");
    panel.next->Calls(menu, "CallMainMenu");
    return panel;
}

}  // namespace scenes::menu
