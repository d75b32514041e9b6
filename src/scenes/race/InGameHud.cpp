// The HUD of the in-race screen: who races (name, car, slot), where (mode, difficulty and track),
// the position and laps at the top centre, the times at the top right; and the controls layer over it.

#include "content/RaceHudArt.h"
#include "content/Theme.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Sprite.h"
#include "engine/physics/Colliders.h"
#include "scenes/race/ColliderFitsLayout.h"
#include "scenes/race/InGameBuild.h"

namespace scenes::ingame {
namespace {

using engine::Object;
using engine::gui::Length2;
using kit::Px;
using kit::TextStyle;
using kit::Vh;

constexpr int kCars = 20;

/// The driver card: the car in profile, the name, the slot; all the cars' icons lie in one place.
Object& DriverCard(const kit::Box& content, std::vector<engine::Ref<Object>>& icons,
                   engine::Ref<engine::gui::Label>& name, engine::Ref<engine::gui::Label>& slot) {
    kit::Box card = content.Card("Driver");
    card.Place().Anchor({0, 1}).Offset(kit::kTarget + kit::kGap, Px(0)).Sized(Vh(35), Vh(15));
    Object& art = Spot(card.Object(), "Car Icons", {0, 0.5f}, {Px(0), Px(0)}, {Vh(11), Vh(5.5f)});
    for (int id = 0; id < kCars; ++id) {
        Object& icon = Object::Create("Car " + std::to_string(id), &art);
        icon.AddComponent<engine::gui::Layout>().Fill();
        auto& g = icon.AddComponent<engine::gui::ShapeGraphic>();
        g.designBox = content::kCarIconBox;
        g.paint = content::CarIconPainter(id);
        icon.SetActive(false);
        icons.emplace_back(icon);
    }
    const kit::Box words = card.Area("Words");
    words.Layout().Fill(Vh(12), Px(0), Px(0), Px(0));
    engine::gui::Label& n = words.Text("PLAYER", TextStyle::Heading);
    n.align = engine::TextAlign::Left;
    kit::Place(n).Offset(Px(0), Vh(2.4f));
    engine::gui::Label& s = words.Text("SLOT 1", TextStyle::Caption);
    s.align = engine::TextAlign::Left;
    kit::Place(s).Offset(Px(0), Vh(-3));
    name = n;
    slot = s;
    return card.Place().Object();
}

/// A small card of a caption over a large figure, at the top of the HUD.
engine::gui::Label& FigureCard(const kit::Box& content, std::string_view name, std::string_view caption,
                               engine::Vec2 anchor, Length2 offset, kit::Length width) {
    kit::Box card = content.Card(name);
    card.Place().Anchor(anchor).Offset(offset.x, offset.y).Sized(width, Vh(15));
    engine::gui::Label& top = card.Text(caption, TextStyle::Caption);
    kit::Place(top).Offset(Px(0), Vh(3.6f));
    engine::gui::Label& figure = card.Text("1", TextStyle::Figure);
    figure.fontSize = kit::kHeadingText * 1.25f;
    kit::Place(figure).Offset(Px(0), Vh(-1.6f)).size.y = figure.fontSize * 1.2f;
    return figure;
}

/// A low navy plate behind words that sit over the race, so that they read over grass and track.
kit::Box Plate(Object& parent, std::string_view name, engine::Vec2 anchor, Length2 offset, Length2 size) {
    Object& o = Spot(parent, name, anchor, offset, size);
    auto& back = o.AddComponent<engine::gui::Sprite>();
    back.shape = engine::gui::Sprite::Shape::Rounded;
    back.cornerRadius = kit::kRadius;
    back.color = theme::kPanel.WithAlpha(0.88f);
    back.blocksPointer = false;
    Object& words = Object::Create("Words", &o);
    words.AddComponent<engine::gui::Layout>().Fill(Vh(2), Px(0), Vh(1.5f), Px(0));
    return kit::Box(words);
}

}  // namespace

Object& Spot(Object& parent, std::string_view name, engine::Vec2 anchor, Length2 offset, Length2 size) {
    Object& o = Object::Create(name, &parent);
    o.AddComponent<engine::gui::Layout>().Anchor(anchor).Offset(offset.x, offset.y).Sized(size.x, size.y);
    return o;
}

void BuildRaceHud(const kit::Panel& panel, Navigation_InGame& screen) {
    const kit::Box& content = panel;
    Object& driver = DriverCard(content, screen.playerCarIcon, screen.playerName, screen.playerCurrentSlot);
    // Under the driver: the mode, and the difficulty with the track.
    const kit::Box where =
        Plate(content.Object(), "Where", {0, 1}, {kit::kTarget + kit::kGap, Vh(-16.5f)}, {Vh(35), Vh(9)});
    engine::gui::Label& mode = where.Text("CHAMPIONSHIP", TextStyle::Caption);
    mode.align = engine::TextAlign::Left;
    mode.color = theme::kAccent;
    kit::Place(mode).Offset(Px(0), Vh(1.9f));
    engine::gui::Label& track = where.Text("NORMAL / NOVICE TRACK 01", TextStyle::Caption);
    track.align = engine::TextAlign::Left;
    track.color = theme::kText;
    kit::Place(track).Offset(Px(0), Vh(-1.9f));
    screen.currentGameMode = mode;
    screen.currentGameDifficultyAndTrackName = track;
    (void)driver;

    // The middle of the top: the position, then the lap with its four tiles.
    engine::gui::Label& position = FigureCard(content, "Position", "POS", {0.5f, 1}, {Vh(-8), Px(0)}, Vh(14));
    screen.playerCurrentPosition = position;
    engine::gui::Label& lap = FigureCard(content, "Lap", "LAP", {0.5f, 1}, {Vh(8), Px(0)}, Vh(14));
    screen.playerCurrentLap = lap;
    Object& tiles = Spot(content.Object(), "Lap Tiles", {0.5f, 1}, {Vh(8), Vh(-16.5f)}, {Vh(13.8f), Vh(2)});
    for (int i = 0; i < 4; ++i) {
        Object& tile =
            Spot(tiles, "Tile", {0, 0.5f}, {Vh(3.6f * static_cast<float>(i)), Px(0)}, {Vh(3), Vh(1.6f)});
        auto& sprite = tile.AddComponent<engine::gui::Sprite>();
        sprite.shape = engine::gui::Sprite::Shape::Rounded;
        sprite.cornerRadius = Vh(0.8f);
        sprite.color = theme::kLocked;
        sprite.blocksPointer = false;
        screen.lapsTiles[static_cast<size_t>(i)] = sprite;
    }

    // The top right: this lap and the best one, clear of the throttle below.
    kit::Box times = content.Card("Times");
    times.Place().Anchor({1, 1}).Sized(Vh(36), Vh(15));
    for (auto [caption, y, field] : {std::tuple{"LAP TIME", 3.5f, &screen.playerTime},
                                     std::tuple{"BEST LAP", -3.5f, &screen.playerBestLap}}) {
        engine::gui::Label& c = times.Text(caption, TextStyle::Caption);
        c.align = engine::TextAlign::Left;
        kit::Place(c).Offset(Px(0), Vh(y));
        kit::Place(c).anchorMax.x = 0.45f;
        engine::gui::Label& value = times.Text("0:00.00", TextStyle::Figure);
        value.align = engine::TextAlign::Right;
        kit::Place(value).Offset(Px(0), Vh(y));
        kit::Place(value).anchorMin.x = 0.45f;
        *field = value;
    }
}

void BuildPracticeHud(const kit::Panel& panel, Navigation_InGame& screen) {
    DriverCard(panel, screen.practice_PlayerCarIcon, screen.practice_PlayerName,
               screen.practice_PlayerCurrentSlot);
    const kit::Box where =
        Plate(panel.Object(), "Where", {0, 1}, {kit::kTarget + kit::kGap, Vh(-16.5f)}, {Vh(35), Vh(5.5f)});
    engine::gui::Label& mode = where.Text("PRACTICE", TextStyle::Caption);
    mode.align = engine::TextAlign::Left;
    mode.color = theme::kAccent;
}

void BuildHudControls(const kit::Panel& panel, Navigation_InGame& screen) {
    const kit::Box& content = panel;
    kit::PinTo(content.IconButton(content::Icon::Pause, "Pause").Calls(screen, "PauseGame"), {0, 1});

    // The throttle along the right edge, under the times: the kit's slider, which the screen works (the GUI
    // only shows it), and a thumb.
    auto& slider = content.Slider("Throttle", true, Vh(3.4f), theme::kPanel.WithAlpha(0.85f), theme::kAccent);
    kit::Place(slider).Anchor({1, 0}).Offset(Px(0), Vh(2)).Sized(Vh(16), Vh(66));
    Object& bar = slider.Object();
    bar.SetTag("Slider");
    Object& thumb = Spot(bar, "Thumb", {0.5f, 0.5f}, {Px(0), Px(0)}, {Vh(14), Vh(10)});
    auto& thumbSprite = thumb.AddComponent<engine::gui::Sprite>();
    thumbSprite.shape = engine::gui::Sprite::Shape::Rounded;
    thumbSprite.color = theme::kText;
    Object& grip = Spot(thumb, "Grip", {0.5f, 0.5f}, {Px(0), Px(0)}, {Vh(7), Vh(5)});
    auto& arrow = grip.AddComponent<engine::gui::ShapeGraphic>();
    arrow.designBox = content::kIconBox;
    arrow.paint = content::IconPainter(content::Icon::ArrowRight);
    arrow.color = theme::kAccent;
    grip.SetLocalEulerAngles({0, 0, 90});
    screen.mainSlider = slider;
    screen.mainSliderBar = bar.AddComponent<engine::BoxCollider>();
    screen.mainSliderThumb = thumb.AddComponent<engine::BoxCollider>();
    screen.mainSliderBar->isTrigger = screen.mainSliderThumb->isTrigger = true;
    bar.AddComponent<ColliderFitsLayout>();
    thumb.AddComponent<ColliderFitsLayout>();

    // The bottom left: the speed gauge, whether the car runs in its slot, and the way back into it.
    kit::Box gauge = content.Card("Speed");
    gauge.Place().Anchor({0, 0}).Sized(Vh(40), Vh(9));
    engine::gui::Label& speed = gauge.Text("SPEED", TextStyle::Caption);
    speed.align = engine::TextAlign::Left;
    kit::Place(speed).Sized(Vh(12), kit::kCaptionText * 1.2f).Anchor({0, 0.5f});
    auto& velocimeter = gauge.Slider("Velocimeter", false, Vh(2.2f), theme::kBackgroundLow, theme::kSelected);
    kit::Place(velocimeter).Anchor({1, 0.5f}).Offset(Px(0), Px(0)).Sized(Vh(22), Vh(2.2f));
    screen.playerVelocimeter = velocimeter;

    for (auto [name, text, colour, field] :
         {std::tuple{"On Slot", "IN SLOT", theme::kDone, &screen.carReslotStatusOn},
          std::tuple{"Off Slot", "OFF SLOT", theme::kDanger, &screen.carReslotStatusOff}}) {
        const kit::Box status = Plate(content.Object(), name, {0, 0}, {Vh(41.5f), Px(0)}, {Vh(22), Vh(9)});
        Object& dot = Spot(status.Object(), "Lamp", {0, 0.5f}, {Px(0), Px(0)}, {Vh(2.6f), Vh(2.6f)});
        auto& lamp = dot.AddComponent<engine::gui::Sprite>();
        lamp.shape = engine::gui::Sprite::Shape::Disc;
        lamp.color = colour;
        engine::gui::Label& label = status.Text(text, TextStyle::Caption);
        label.color = colour;
        kit::Place(label).Fill(Vh(4), Px(0), Px(0), Px(0));
        *field = *status.Object().Parent();
    }
    SimpleButtonHelper& reslot = content.Button("TAP TO RESLOT");
    reslot.defaultColor = SimpleButtonHelper::ObjectColors::Red;
    reslot.SetButtonColorDefault();
    reslot.Calls(screen, "ReslotCar");
    // Over the bottom row, so that it clears the gauge and the slot plate on a 4:3 screen too.
    kit::Place(reslot).Anchor({0.5f, 0}).Offset(Px(0), Vh(11));
    screen.tapToReslot = reslot.Object();
    screen.carReslotStatusOff->SetActive(false);
    screen.tapToReslot->SetActive(false);
}

}  // namespace scenes::ingame
