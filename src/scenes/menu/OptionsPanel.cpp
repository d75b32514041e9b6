// The options panel: the race camera and the difficulty as rows of choices, the two volumes with their
// percents, the player's name, and the equipped car beside them with its name and three bars.

#include <array>

#include "content/Theme.h"
#include "engine/gui/Stack.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuPanels.h"

namespace scenes::menu {
namespace {

using engine::Object;
using kit::Px;
using kit::Vh;

constexpr float kCarShare = 0.31f;             ///< Of the panel's width, for the car and its bars.
constexpr kit::Length kCaptionWidth = Vh(19);  ///< The rows' captions.
constexpr kit::Length kRowHeight = Vh(9);      ///< A row of choices: a thumb's target.
constexpr kit::Length kBarHeight = Vh(1.8f);
/// A bar's full width, reference pixels: the bars' values lie between about 0.05 and 1.
constexpr float kBarLength = 220;

struct Choice {
    const char* label;
    const char* method;
};

/// A caption and three choices; the choices' faces are the radio's sprites.
std::array<engine::gui::Sprite*, 3> ChoiceRow(const kit::Box& column, std::string_view caption,
                                              const std::array<Choice, 3>& choices,
                                              engine::Behaviour& options) {
    const kit::Box row = ShareRow(column, caption, kRowHeight);
    RowCaption(row, caption, kCaptionWidth);
    std::array<engine::gui::Sprite*, 3> faces{};
    for (size_t i = 0; i < choices.size(); ++i) {
        SimpleButtonHelper& button = ShareButton(row, choices[i].label);
        button.Calls(options, choices[i].method);
        // "PERSPECTIVE" fits a 4:3 screen's narrower choices a little smaller than the others.
        button.Object().FindChild("Face")->FindChild("Label")->GetComponent<engine::gui::Label>()->minScale =
            0.5f;
        faces[i] = button.buttonSprites.front().Get();
    }
    return faces;
}

/// A caption, a slider the player drags and its percent at the end.
engine::gui::Slider& VolumeRow(const kit::Box& column, std::string_view caption, engine::Behaviour& options,
                               std::string_view method, engine::gui::Label*& percent) {
    const kit::Box row = ShareRow(column, caption, kRowHeight);
    RowCaption(row, caption, kCaptionWidth);
    engine::gui::Slider& slider = row.Slider("Slider", false, Vh(1.6f), theme::kButton, theme::kSelected);
    slider.interactable = true;
    slider.target = options;
    slider.method = std::string(method);
    kit::Place(slider).size = {Px(0), Px(0)};
    kit::Place(slider).flex = 1;
    // A round thumb at the value, large enough to take a thumb.
    Object& handle = Object::Create("Handle", &slider.Object());
    slider.handle = handle.AddComponent<engine::gui::Layout>().Sized(Vh(5), Vh(5));
    auto& knob = handle.AddComponent<engine::gui::Sprite>();
    knob.shape = engine::gui::Sprite::Shape::Disc;
    knob.color = theme::kText;
    knob.blocksPointer = false;
    engine::gui::Label& label = row.Text("100%", kit::TextStyle::Figure);
    label.align = engine::TextAlign::Right;
    kit::Place(label).size = {Vh(12), kRowHeight};
    percent = &label;
    return slider;
}

/// The name field: a rounded box that takes typed text, a grey line while it is empty.
engine::gui::TextField& NameRow(const kit::Box& column, engine::Behaviour& options) {
    const kit::Box row = ShareRow(column, "NAME", kRowHeight);
    RowCaption(row, "NAME", kCaptionWidth);
    const kit::Box box = row.Area("Field");
    box.Layout().size = {Px(0), Px(0)};
    box.Layout().flex = 1;
    auto& back = box.Object().AddComponent<engine::gui::Sprite>();
    back.shape = engine::gui::Sprite::Shape::Rounded;
    back.cornerRadius = kit::kRadius;
    back.color = theme::kBackgroundLow;
    auto& field = box.Object().AddComponent<engine::gui::TextField>();
    field.maxLength = 20;
    field.target = options;
    engine::gui::Label& text = box.Text("", kit::TextStyle::Body);
    text.align = engine::TextAlign::Left;
    kit::Place(text).Fill(Vh(2.5f), Px(0), Vh(2.5f), Px(0));
    field.label = text;
    engine::gui::Label& hint = box.Text("Your racing name", kit::TextStyle::Body);
    hint.align = engine::TextAlign::Left;
    hint.color = theme::kTextDim;
    kit::Place(hint).Fill(Vh(2.5f), Px(0), Vh(2.5f), Px(0));
    field.placeholder = hint;
    Object& caret = Object::Create("Caret", &box.Object());
    field.caret = caret.AddComponent<engine::gui::Layout>().Anchor({0, 0.5f}).Sized(Vh(0.4f), Vh(5));
    caret.AddComponent<engine::gui::Sprite>().color = theme::kAccent;
    return field;
}

/// A caption over a bar: a dim rail of the full length and the bar over it, from the rail's start to the
/// value, which the panel sets through the bar's anchors.
engine::gui::Layout& StatBar(const kit::Box& column, std::string_view caption) {
    const kit::Box row = column.Area(caption);
    row.Layout().size = {Px(0), Vh(6)};
    engine::gui::Label& label = row.Text(caption, kit::TextStyle::Caption);
    label.align = engine::TextAlign::Left;
    kit::Place(label).Fill(Px(0), Vh(2.4f), Px(0), Px(0));
    const float length = kBarLength / kit::kReferenceHeight * 100;
    auto rounded = [](Object& o, engine::Color color) {
        auto& sprite = o.AddComponent<engine::gui::Sprite>();
        sprite.shape = engine::gui::Sprite::Shape::Rounded;
        sprite.cornerRadius = kBarHeight * 0.5f;
        sprite.color = color;
    };
    Object& rail = Object::Create("Rail", &row.Object());
    rail.AddComponent<engine::gui::Layout>().Anchor({0, 0}).Pivot({0, 0}).Sized(Vh(length), kBarHeight);
    rounded(rail, theme::kButton);
    Object& bar = Object::Create("Bar", &rail);
    engine::gui::Layout& span = bar.AddComponent<engine::gui::Layout>().Fill();
    span.anchorMax.x = 0;
    rounded(bar, theme::kAccent);
    return span;
}

}  // namespace

OptionsPanel BuildOptionsPanel(const kit::Screen& screen, engine::Behaviour& options) {
    // Its way back saves the options first, as the options' own return does.
    const BarredPanel page =
        MakeBarredPanel(screen, "PANEL_MENU_OPTIONS", "OPTIONS", options, "CallMainMenu");
    OptionsPanel panel;
    panel.panel = &page.panel.Root();
    const kit::Length foot = kit::kTarget + kit::kGap;

    kit::Box car = page.body.Card("Car");
    car.Place().anchorMax = {kCarShare, 1};
    car.Place().size = {-kit::kGap * 0.5f, -foot};
    car.Place().position = {-kit::kGap * 0.25f, foot * 0.5f};
    kit::Box stats = car.Column("Stats", Vh(0.8f));
    stats.Layout().anchorMax.y = 0;
    stats.Layout().pivot = {0.5f, 0};
    stats.Layout().size = {Px(0), Vh(27)};
    panel.carName = &stats.Text("", kit::TextStyle::Heading);
    panel.carName->fontSize = kit::kBodyText * 1.1f;
    panel.bars = {&StatBar(stats, "ACCELERATION"), &StatBar(stats, "SPEED"), &StatBar(stats, "GRIP")};
    kit::Box hero = car.Area("Hero");
    hero.Layout().Fill(Px(0), Vh(27) + kit::kGap, Px(0), Px(0));
    panel.hero = &hero.Object();

    kit::Box column = RightOf(page.body, kCarShare, foot).Column("Settings", kit::kGap * 0.8f);
    column.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    panel.camera = ChoiceRow(column, "CAMERA",
                             {{{"TOP", "SetCameraToTop"},
                               {"RACER", "SetCameraToRacer"},
                               {"PERSPECTIVE", "SetCameraToPerspective"}}},
                             options);
    panel.difficulty = ChoiceRow(column, "DIFFICULTY",
                                 {{{"EASY", "SetDifficultyToEasy"},
                                   {"NORMAL", "SetDifficultyToNormal"},
                                   {"HARD", "SetDifficultyToHard"}}},
                                 options);
    panel.music = &VolumeRow(column, "MUSIC", options, "SetMusicPercent", panel.musicPercent);
    panel.effects = &VolumeRow(column, "EFFECTS", options, "SetSoundFXPercent", panel.effectsPercent);
    panel.name = &NameRow(column, options);

    const kit::Box actions = page.body.Actions();
    // Three narrower buttons and the main action fit a 4:3 screen's foot.
    for (const Choice& c : {Choice{"RESET", "ResetToDefault"}, Choice{"TRY SOUND", "PlaySampleSoundFX"},
                            Choice{"GARAGE", "CallCarSetup"}}) {
        SimpleButtonHelper& button = actions.Button(c.label);
        button.Calls(options, c.method);
        kit::Place(button).size.x = Vh(24);
    }
    actions.PrimaryButton("DONE").Calls(options, "CallMainMenu");
    return panel;
}

}  // namespace scenes::menu
