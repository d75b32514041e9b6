/*
 * Builds the garage screen's parts and stores each one that changes at run time in a field of
 * Navigation_CarSetup, which works the screen through those references. Control comes back through
 * buttons bound to its methods by name, as strings that must match. The private helpers make the
 * repeated shapes: regions, rows, coin amounts, tabs and stat bars. The showroom and details cards
 * split the panel at one shared fraction and leave the same strip free above them for the tabs.
 * Alternative states, such as buy, equip and equipped, are all built here, and each is handed over
 * separately.
 */
#include "scenes/garage/CarSetupPanels.h"

#include <array>
#include <cstring>

#include "content/GarageArt.h"
#include "race/garage/Navigation_CarSetup.h"

namespace scenes::carsetup {
namespace {

using engine::Object;
using engine::gui::Label;
using engine::gui::Layout;
using kit::Px;
using kit::Vh;

constexpr float kShowroomShare = 0.58f;  ///< Of the panel's width, for the showroom card.
constexpr kit::Length kStatRow = Vh(3.2f);

/// A part of a box from `min` to `max` of it, less `inset` (left, bottom, right, top).
kit::Box Region(const kit::Box& box, const char* name, engine::Vec2 min, engine::Vec2 max,
                std::array<kit::Length, 4> inset = {}) {
    kit::Box region = box.Area(name);
    // Fill comes first because it spans the whole box; the anchors set after it narrow the span,
    // and the insets then count as margins from the chosen part.
    region.Layout().Fill(inset[0], inset[1], inset[2], inset[3]);
    region.Layout().anchorMin = min;
    region.Layout().anchorMax = max;
    return region;
}

/// A row of a column, `height` high across its width.
kit::Box Line(const kit::Box& column, const char* name, kit::Length height, kit::Length spacing = kit::kGap) {
    kit::Box row = column.Row(name, spacing);
    // Left and right anchors lie on the column's edges, so a width of 0 means the full width,
    // while the height is taken as given.
    row.Layout().anchorMin = {0, 0.5f};
    row.Layout().anchorMax = {1, 0.5f};
    row.Layout().size = {Px(0), height};
    return row;
}

/// A coin and a heading-size figure after it, `width` wide: how the garage shows a price or a balance.
struct Amount {
    engine::gui::ShapeGraphic& coin;
    Label& figure;
};
// Returns both parts, so that a caller can bind the coin as well as the figure. A caller that
// wants the figure to take the rest of its row passes a width of 0 and sets Flex afterwards, as
// BuildDetails does.
Amount CoinAmount(const kit::Box& row, kit::Length coin, kit::Length width, std::string_view text = "") {
    engine::gui::ShapeGraphic& icon = row.Icon(content::Icon::Coin, coin);
    Label& figure = row.Text(text, kit::TextStyle::Figure);
    figure.fontSize = kit::kHeadingText;
    figure.align = engine::TextAlign::Left;
    kit::Place(figure).Sized(width, kit::kHeadingText * 1.2f);
    return {icon, figure};
}

engine::gui::ShapeGraphic& GarageIcon(Object& parent, content::GarageIcon icon) {
    Object& o = Object::Create("Icon", &parent);
    o.AddComponent<Layout>();
    auto& art = o.AddComponent<engine::gui::ShapeGraphic>();
    art.designBox = content::kIconBox;
    art.paint = content::GarageIconPainter(icon);
    // The icon lies on top of a button's face, so it must let the pointer through for the tab to
    // take the press.
    art.blocksPointer = false;
    return art;
}

CarSetupTab Tab(const kit::Box& row, content::GarageIcon icon, const char* text, Navigation_CarSetup& nav,
                const char* method) {
    SimpleButtonHelper& button = row.Button(text);
    // No width of its own and an equal flex share: the four tabs divide the row evenly, however
    // long their names are.
    kit::Place(button).Sized(Px(0), kit::kTarget).Flex(1);
    button.Calls(nav, method);
    // Relies on the kit's button having a child "Face" with a child "Label" inside it; both are
    // used without a check, so those names must stay in step with the kit.
    Object& face = *button.Object().FindChild("Face");
    // The icon on a white disc at the left of the face, in the tab's colour; the name beside it.
    Object& disc = Object::Create("IconDisc", &face);
    // The disc runs from 1.2 to 7.2 from the left of the face, and the name below starts at 8.5,
    // leaving 1.3 between them. The radius of 3 is half the size, which makes the rounded sprite a
    // circle.
    disc.AddComponent<Layout>().Anchor({0, 0.5f}).Sized(Vh(6), Vh(6)).Offset(Vh(1.2f), Px(0));
    auto& discSprite = disc.AddComponent<engine::gui::Sprite>();
    discSprite.shape = engine::gui::Sprite::Shape::Rounded;
    discSprite.cornerRadius = Vh(3);
    discSprite.color = theme::kText;
    discSprite.blocksPointer = false;
    engine::gui::ShapeGraphic& art = GarageIcon(disc, icon);
    art.Object().GetComponent<Layout>()->Fill(Vh(1));
    face.FindChild("Label")->GetComponent<Layout>()->Fill(Vh(8.5f), Px(0), Vh(1.5f), Px(0));
    // The mark under the tab shown: a bright bar along the foot of its face.
    Object& arrow = Object::Create("Arrow", &button.Object());
    // Hangs on the button and not on its face, shifted down past the button's lower edge. The
    // cards leave 1.6 gaps under the tab row, which gives the mark its room.
    arrow.AddComponent<Layout>().Band(0, Vh(0.8f), Vh(3)).Offset(Px(0), Vh(-1.4f));
    auto& bar = arrow.AddComponent<engine::gui::Sprite>();
    bar.shape = engine::gui::Sprite::Shape::Rounded;
    bar.cornerRadius = Vh(0.4f);
    bar.color = theme::kText;
    bar.blocksPointer = false;
    // The order must follow the members of CarSetupTab, since the values are matched by position.
    return {button, arrow, art, discSprite};
}

/// A plain rounded bar from the track's left edge; its screen sets how far it reaches.
engine::gui::Layout& Bar(Object& track, const char* name, engine::Color color) {
    Object& o = Object::Create(name, &track);
    auto& layout = o.AddComponent<Layout>().Fill();
    // Only the right anchor sets the length, as a share of the track: 0.6 would cover 60 % of it.
    // The start value leaves a sliver until the screen sets a real one. The layout is returned
    // because it is what the screen changes.
    layout.anchorMax.x = 0.01f;
    auto& sprite = o.AddComponent<engine::gui::Sprite>();
    sprite.shape = engine::gui::Sprite::Shape::Rounded;
    sprite.cornerRadius = Vh(0.9f);
    sprite.color = color;
    sprite.blocksPointer = false;
    return layout;
}

CarSetupBar StatBar(const kit::Box& column, const char* title) {
    const kit::Box row = Line(column, title, kStatRow);
    Label& label = row.Text(title, kit::TextStyle::Caption);
    label.align = engine::TextAlign::Left;
    // A fixed title width makes the tracks of all the stat bars start at the same place, so their
    // lengths can be compared down the column.
    kit::Place(label).Sized(Vh(24), kStatRow);
    Object& track = Object::Create("Track", &row.Object());
    track.AddComponent<Layout>().Sized(Px(0), Vh(1.8f)).Flex(1);
    auto& rail = track.AddComponent<engine::gui::Sprite>();
    rail.shape = engine::gui::Sprite::Shape::Rounded;
    rail.cornerRadius = Vh(0.9f);
    rail.color = theme::kText.WithAlpha(0.1f);
    // Green and red under blue: blue covers what both set-ups share.
    CarSetupBar bar;
    // Creation order is drawing order, so blue must come last. With blue at 0.5 and green at 0.7,
    // green shows only from 0.5 to 0.7, which reads as the gain; red shows a loss in the same way.
    bar.red = Bar(track, "Red", theme::kDanger);
    bar.green = Bar(track, "Green", theme::kDone);
    bar.blue = Bar(track, "Blue", theme::kSelected);
    return bar;
}

/// A chip of colour and its meaning, for the bars' legend.
void Key(const kit::Box& row, engine::Color color, const char* text) {
    Object& chip = Object::Create("Chip", &row.Object());
    chip.AddComponent<Layout>().Sized(Vh(2.4f), Vh(1.6f));
    auto& sprite = chip.AddComponent<engine::gui::Sprite>();
    sprite.shape = engine::gui::Sprite::Shape::Rounded;
    sprite.cornerRadius = Vh(0.8f);
    sprite.color = color;
    // The labels share what the chips and gaps leave, weighted by text length: "EQUIPPED" has 8
    // characters and "GAIN" and "LOSS" 4 each, so they get a half, a quarter and a quarter. The
    // count is in bytes, so accented letters would weigh more than they take up.
    Label& label = row.Text(text, kit::TextStyle::Caption);
    label.align = engine::TextAlign::Left;
    // A share of the row as long as its text: on a 4:3 screen the card is narrow for its height, and
    // widths in screen heights would run the last key past its edge.
    kit::Place(label).Sized(Px(0), kit::kCaptionText * 1.2f).Flex(static_cast<float>(std::strlen(text)));
}

}  // namespace

void BuildCoins(const kit::Screen& screen, Navigation_CarSetup& nav) {
    const kit::Box right = screen.TopRight();
    // Only the figure is bound; the coin beside it never changes. The "0" stands until the screen
    // writes the balance.
    nav.carSetup_playerCoins = CoinAmount(right, Vh(5), Vh(26), "0").figure;
}

void BuildTabs(const kit::Panel& panel, Navigation_CarSetup& nav) {
    const kit::Box row = panel.Row("Tabs", kit::kGap);
    // A strip along the panel's top edge. Its height is part of the top inset of both cards, so a
    // change here must be made there too.
    row.Layout().Band(1, kit::kTarget);
    nav.topBtn_carSetup_Car = Tab(row, content::GarageIcon::Car, "CARS", nav, "SelectCarSetupCategoryCar");
    nav.topBtn_carSetup_Engine =
        Tab(row, content::GarageIcon::Engine, "ENGINES", nav, "SelectCarSetupCategoryEngine");
    nav.topBtn_carSetup_Chassi =
        Tab(row, content::GarageIcon::Chassis, "CHASSIS", nav, "SelectCarSetupCategoryChassi");
    nav.topBtn_carSetup_Wheel =
        Tab(row, content::GarageIcon::Tyre, "TYRES", nav, "SelectCarSetupCategoryWheel");
}

Object& BuildShowroomCard(const kit::Panel& panel, Navigation_CarSetup& nav) {
    // The inset of half a gap on the right meets the same inset on the left of the details card,
    // so one full gap separates the two.
    const kit::Box region = Region(panel, "Showroom", {0, 0}, {kShowroomShare, 1},
                                   {Px(0), Px(0), kit::kGap * 0.5f, kit::kTarget + kit::kGap * 1.6f});
    const kit::Box card = region.Card("ShowroomCard");
    // The turntable fills the card above the dots, between the arrows: it is drawn over the screen.
    Object& frame = Object::Create("Turntable", &card.Object());
    // The side margins are an arrow button plus a gap, and the lower one equals the height of the
    // dots' band. Whatever lay inside this rectangle would be drawn over by the showroom's camera.
    frame.AddComponent<Layout>().Fill(kit::kTarget + kit::kGap, Vh(4), kit::kTarget + kit::kGap, Px(0));
    const kit::Box dots = card.Area("Paging");
    dots.Layout().Band(0, Vh(4));
    nav.carSetupItemsPaging = dots.PageDots(1);
    // "Down" is the left arrow and "Up" the right one: the names refer to the page number, not to
    // a direction on the screen.
    SimpleButtonHelper& down = card.IconButton(content::Icon::ArrowLeft, "PageDown");
    kit::PinTo(down, {0, 0.5f});
    down.Calls(nav, "CarSetupItemPageDown");
    SimpleButtonHelper& up = card.IconButton(content::Icon::ArrowRight, "PageUp");
    kit::PinTo(up, {1, 0.5f});
    up.Calls(nav, "CarSetupItemPageUp");
    return frame;
}

void BuildDetails(const kit::Panel& panel, Navigation_CarSetup& nav) {
    const kit::Box region = Region(panel, "Details", {kShowroomShare, 0}, {1, 1},
                                   {kit::kGap * 0.5f, Px(0), Px(0), kit::kTarget + kit::kGap * 1.6f});
    const kit::Box card = region.Card("DetailsCard");
    const kit::Box column = card.Column("Column", Vh(1.4f));
    // The bottom margin keeps the column clear of the row of action buttons at the foot of the
    // card.
    column.Layout().Fill(Px(0), kit::kTarget + kit::kGap, Px(0), Px(0));

    Label& name = column.Text("", kit::TextStyle::Title);
    name.align = engine::TextAlign::Left;
    nav.carSetupItemsName = name;
    const kit::Box price = Line(column, "Price", kit::kHeadingText * 1.2f, Vh(1));
    price.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Start;
    const Amount amount = CoinAmount(price, Vh(4.5f), Px(0));
    // Replaces the width of 0 given above with all that the coin leaves of the row, so a long
    // price has room.
    kit::Place(amount.figure).Flex(1);
    nav.carSetupItemsPriceCoin = amount.coin.Object();
    nav.carSetupItemsPrice = amount.figure;

    // A prize car's notes: won, or locked with how to win it.
    const kit::Box prize = column.Column("SpecialCar_Info", Vh(0.6f));
    // The box takes its height from the rows inside it, which is why the band below starts with a
    // height of 0.
    prize.Object().GetComponent<engine::gui::Stack>()->fitContent = true;
    prize.Layout().Band(0.5f, Px(0));
    nav.carSetup_SpecialCar_Info = prize.Object();
    const kit::Box won = Line(prize, "SpecialCar_Middle_Title", kit::kBodyText * 1.3f, Vh(1));
    won.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Start;
    won.Icon(content::Icon::Medal, Vh(4));
    Label& wonText = won.Text("PRIZE CAR: YOU WON IT", kit::TextStyle::Heading);
    wonText.fontSize = kit::kBodyText;
    wonText.color = theme::kDone;
    wonText.align = engine::TextAlign::Left;
    kit::Place(wonText).Sized(Px(0), kit::kBodyText * 1.2f).Flex(1);
    // The won and locked rows are both built in the same column and bound one by one, so the
    // screen can choose between them for the car on show.
    nav.carSetup_SpecialCar_Middle_Title = won.Object();
    const kit::Box locked = Line(prize, "SpecialCar_Middle_Locked", kit::kBodyText * 1.3f, Vh(1));
    locked.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Start;
    locked.Icon(content::Icon::Padlock, Vh(4)).color = theme::kLocked;
    Label& lockedText = locked.Text("PRIZE CAR: LOCKED", kit::TextStyle::Heading);
    lockedText.fontSize = kit::kBodyText;
    lockedText.align = engine::TextAlign::Left;
    kit::Place(lockedText).Sized(Px(0), kit::kBodyText * 1.2f).Flex(1);
    nav.carSetup_SpecialCar_Middle_Locked = locked.Object();
    // Room for two lines: at 1.2 times the caption size each they need 2.4, and the row is 2.5
    // high.
    const kit::Box how = Line(prize, "SpecialCar_Price_Info", kit::kCaptionText * 2.5f);
    Label& howText = how.Text("", kit::TextStyle::Caption, 2);
    howText.align = engine::TextAlign::Left;
    kit::Place(howText).Sized(Px(0), kit::kCaptionText * 2.4f).Flex(1);
    nav.carSetup_SpecialCar_Price_Info = how.Object();
    // Row and text are bound separately: the row for showing or hiding the note, the text for its
    // wording.
    nav.carSetup_SpecialCar_Price_Txt = howText;

    nav.carSetup_SlicedBar_Speed = StatBar(column, "SPEED");
    nav.carSetup_SlicedBar_Accel = StatBar(column, "ACCELERATION");
    nav.carSetup_SlicedBar_Grip = StatBar(column, "GRIP");
    const kit::Box legend = Line(column, "LowerCenter_Info", kit::kCaptionText * 1.3f, Vh(1));
    legend.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Start;
    Key(legend, theme::kSelected, "EQUIPPED");
    Key(legend, theme::kDone, "GAIN");
    Key(legend, theme::kDanger, "LOSS");
    nav.carSetup_LowerCenter_Info = legend.Object();
    Label& note = column.Text("Coins come from races. What you equip is what you race next.",
                              kit::TextStyle::Caption, 2);
    note.align = engine::TextAlign::Left;
    nav.carSetup_LowerLeft_Info = note.Object();

    const kit::Box actions = card.Actions();
    SimpleButtonHelper& buy = actions.PrimaryButton("BUY");
    // This button only asks for the confirmation; the purchase itself is bound to the BUY button
    // of the dialog in BuildDialogs.
    buy.Calls(nav, "CallPurchaseConfirmation");
    nav.carSetup_Btn_Buy = buy.Object();
    SimpleButtonHelper& equip = actions.PrimaryButton("EQUIP");
    equip.Calls(nav, "EquipThisItem");
    nav.carSetup_Btn_Equip = equip.Object();
    const kit::Box equipped = Line(actions, "Label_Equipped", kit::kTarget, Vh(1));
    // Line gives a width of 0 that counts on stretched anchors. In this row of buttons the mark
    // needs a real width, so it gets that of a button, and this call must come after Line.
    equipped.Layout().Sized(kit::kButtonWidth, kit::kTarget);
    equipped.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::End;
    equipped.Icon(content::Icon::Check, Vh(5)).color = theme::kDone;
    Label& equippedText = equipped.Text("EQUIPPED", kit::TextStyle::Heading);
    equippedText.color = theme::kDone;
    kit::Place(equippedText).Sized(Vh(24), kit::kHeadingText * 1.2f);
    nav.carSetup_Label_Equipped = equipped.Object();
}

// Both dialogs close through the same handler, whether by CANCEL or OK, and each one's panel is
// stored in `nav` so that the screen can open it.
void BuildDialogs(const kit::Screen& screen, Navigation_CarSetup& nav) {
    const kit::Dialog confirm = screen.Dialog("BUY THIS ITEM?");
    Label& name = confirm.Text("", kit::TextStyle::Heading);
    nav.carSetupItemsNamePopUp = name;
    const kit::Box price = Line(confirm, "Price", kit::kHeadingText * 1.2f, Vh(1));
    price.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    // A fixed width here, not a flex share as in the details card: a figure that took all the free
    // space would leave the centred row nothing to centre.
    nav.carSetupItemsPricePopUp = CoinAmount(price, Vh(4.5f), Vh(24)).figure;
    const kit::Box balance = Line(confirm, "Balance", kit::kBodyText * 1.2f, Vh(1));
    balance.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    Label& have = balance.Text("YOU HAVE", kit::TextStyle::Caption);
    have.align = engine::TextAlign::Right;
    // Caption and figure are equally wide, one aligned right and the other left, so the two texts
    // meet at the middle of the dialog whatever the number of digits.
    kit::Place(have).Sized(Vh(18), kit::kBodyText * 1.2f);
    Label& coins = balance.Text("", kit::TextStyle::Figure);
    coins.color = theme::kTextDim;
    coins.align = engine::TextAlign::Left;
    kit::Place(coins).Sized(Vh(18), kit::kBodyText * 1.2f);
    nav.carSetup_playerCoinsPopUp = coins;
    confirm.Button("CANCEL").Calls(nav, "CancelPopup");
    confirm.PrimaryButton("BUY").Calls(nav, "BuyThisItem");
    nav.PANEL_CAR_SETUP_MAIN_PURCHASE_CONFIRMATION = confirm.Panel();

    const kit::Dialog broke = screen.Dialog("NOT ENOUGH COINS");
    broke.Line("This costs more coins than you have. Win races to earn more, then come back.", 2);
    broke.PrimaryButton("OK").Calls(nav, "CancelPopup");
    nav.PANEL_CAR_SETUP_MAIN_PURCHASE_NOT_ENOUGHT_COINS = broke.Panel();
}

}  // namespace scenes::carsetup
